/*
 * Moves a node along a straight line while keeping position changes made by others. Each update
 * compares the node's position with the one written last and shifts the start by any difference.
 * MoveTo reuses this by turning its end point into an offset at start.
 */
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/MoveTo.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Node.h"

namespace rt {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    initWithDuration(duration);
    delta_ = delta;
    return true;
}

MoveBy* MoveBy::clone() const {
    MoveBy* copy = create(duration_, delta_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* MoveBy::reverse() const {
    return MoveBy::create(duration_, Vec2(-delta_.x, -delta_.y));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) startPosition_ = previousPosition_ = target->getPosition();
    shifted_ = false;
}

void MoveBy::update(float t) {
    if (!target_) return;
    Vec2 current = target_->getPosition();
    if (current != previousPosition_) {
        // With an offset of 100, the node stands at 50 at t = 0.5; if someone adds 10, the start
        // becomes 10 and t = 0.6 writes 70.
        startPosition_ += current - previousPosition_;
        shifted_ = true;
    }
    Vec2 next = t >= 1.0f ? startPosition_ + delta_ : startPosition_ + delta_ * t;
    target_->setPosition(next);
    previousPosition_ = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    initWithDuration(duration);
    endPosition_ = position;
    return true;
}

MoveTo* MoveTo::clone() const {
    MoveTo* copy = create(duration_, endPosition_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* MoveTo::reverse() const {
    warn("MoveTo::reverse: a move to a point has no reverse");
    return nullptr;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start position that MoveBy::startWithTarget has just recorded, so the order
    // matters.
    delta_ = endPosition_ - startPosition_;
}

void MoveTo::update(float t) {
    MoveBy::update(t);
    // Lands exactly on the point unless another move shifted the path.
    if (t >= 1.0f && !shifted_ && target_) {
        target_->setPosition(endPosition_);
        // Keeps the record equal to the node, or a further update would take this correction for
        // someone else's move.
        previousPosition_ = endPosition_;
    }
}

}  // namespace rt
