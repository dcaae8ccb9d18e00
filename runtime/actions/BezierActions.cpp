/*
 * Moves a node along a cubic curve held as offsets from its start position. Starting records that
 * position, and each update adds the curve's offset to it. The variant with an absolute end only
 * converts its points to offsets at each start, then shares the same update.
 */
#include "runtime/actions/BezierBy.h"
#include "runtime/actions/BezierTo.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Node.h"

namespace rt {

namespace {

// Cubic curve from 0 through the two control points to `d`.
float bezierAt(float b, float c, float d, float t) {
    float u = 1.0f - t;
    // The start point is 0, so its term drops out. At t = 0.5 the weights are 0.375, 0.375 and
    // 0.125.
    return 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    initWithDuration(duration);
    config_ = config;
    return true;
}

BezierBy* BezierBy::clone() const {
    BezierBy* copy = create(duration_, config_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* BezierBy::reverse() const {
    BezierConfig r;
    // The control points swap and are measured from the old end: with an end of (100, 0), a second
    // point of (80, 50) becomes a first point of (-20, 50).
    r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
    r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
    r.endPosition = Vec2(-config_.endPosition.x, -config_.endPosition.y);
    return BezierBy::create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) startPosition_ = previousPosition_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    Vec2 offset =
        t >= 1.0f
            ? config_.endPosition
            : Vec2(bezierAt(config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t),
                   bezierAt(config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t));
    Vec2 current = target_->getPosition();
    // Movement by others since the last update shifts the start, so this action adds to theirs
    // instead of overwriting it.
    startPosition_ += current - previousPosition_;
    Vec2 next = startPosition_ + offset;
    target_->setPosition(next);
    previousPosition_ = next;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    BezierBy::init(duration, config);
    absolute_ = config;
    return true;
}

BezierTo* BezierTo::clone() const {
    // Copies the absolute points, since config_ holds offsets from this node's start once the
    // action has run.
    BezierTo* copy = create(duration_, absolute_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* BezierTo::reverse() const {
    warn("BezierTo::reverse: a curve to a point has no reverse");
    return nullptr;
}

void BezierTo::startWithTarget(Node* target) {
    // The base must run first: it reads the start position subtracted below.
    BezierBy::startWithTarget(target);
    config_.controlPoint_1 = absolute_.controlPoint_1 - startPosition_;
    config_.controlPoint_2 = absolute_.controlPoint_2 - startPosition_;
    config_.endPosition = absolute_.endPosition - startPosition_;
}

}  // namespace rt
