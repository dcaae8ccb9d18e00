/*
 * Animates scale, rotation and colour by reading the node's value at the start and writing a blend
 * of start and end on later updates. The "To" actions keep a fixed goal, while the "By" actions
 * derive theirs from the starting value, so they can be reversed without knowing it. Updates
 * overwrite the property rather than add to it, so rounding does not build up from frame to frame,
 * but two actions on the same property override one another. Reading the start anew each time lets
 * one action object be run repeatedly.
 */
#include <cmath>

#include "runtime/actions/RotateBy.h"
#include "runtime/actions/RotateTo.h"
#include "runtime/actions/ScaleBy.h"
#include "runtime/actions/ScaleTo.h"
#include "runtime/actions/TintTo.h"
#include "runtime/actions/Tween.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Node.h"

namespace rt {

// --- ScaleTo / ScaleBy ---

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    endScaleX_ = scaleX;
    endScaleY_ = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const {
    ScaleTo* copy = create(duration_, endScaleX_, endScaleY_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* ScaleTo::reverse() const {
    warn("ScaleTo::reverse: a scale to a value has no reverse");
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // The start is read here and not in init, because the node may change between creation and
    // running.
    startScaleX_ = target->getScaleX();
    startScaleY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_)
        target_->setScale(tween::lerp(startScaleX_, endScaleX_, t), tween::lerp(startScaleY_, endScaleY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    // The factors stored as end scales here are placeholders until startWithTarget replaces them
    // with products.
    ScaleTo::init(duration, factorX, factorY);
    factorX_ = factorX;
    factorY_ = factorY;
    return true;
}

ScaleBy* ScaleBy::clone() const {
    // Copies from the factors, since the inherited end scales hold results for one particular node
    // once the action has started.
    ScaleBy* copy = create(duration_, factorX_, factorY_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* ScaleBy::reverse() const {
    // One zero factor is enough to refuse, as its inverse would be a division by zero.
    if (factorX_ == 0.0f || factorY_ == 0.0f) {
        warn("ScaleBy::reverse: a scale by 0 has no reverse");
        return nullptr;
    }
    // Factors 2 and 4 become 0.5 and 0.25, which brings a scale of 3 by 4, grown to 6 by 16, back
    // to 3 by 4.
    return ScaleBy::create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base call must come first because it reads the starting scale. From 1.5 a factor of 2
    // ends at 3; run again from there, it ends at 6. The inherited update then blends towards
    // these values.
    endScaleX_ = startScaleX_ * factorX_;
    endScaleY_ = startScaleY_ * factorY_;
}

// --- RotateTo / RotateBy ---

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    initWithDuration(duration);
    endAngle_ = degrees;
    return true;
}

RotateTo* RotateTo::clone() const {
    RotateTo* copy = create(duration_, endAngle_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* RotateTo::reverse() const {
    warn("RotateTo::reverse: a turn to an angle has no reverse");
    return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // The start is brought into (-360, 360) and the turn takes the shorter way.
    startAngle_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = std::fmod(endAngle_, 360.0f) - startAngle_;
    // From 350 to 10 the raw difference is -340, which becomes 20, a short clockwise turn. A
    // difference of exactly 180 or -180 is left alone and keeps its direction.
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
}

void RotateTo::update(float t) {
    // The final rotation is the start plus the turn, so it can differ from the requested angle by
    // a full circle: 350 to 10 ends at 370. Values of t above 1 hold that end.
    if (target_) target_->setRotation(t >= 1.0f ? startAngle_ + diff_ : startAngle_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    initWithDuration(duration);
    angle_ = degrees;
    return true;
}

RotateBy* RotateBy::clone() const {
    RotateBy* copy = create(duration_, angle_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* RotateBy::reverse() const {
    return RotateBy::create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Neither the start nor the angle is reduced to one circle, so a turn by 720 makes two full
    // rounds and leaves the node's rotation 720 higher.
    if (target) startAngle_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(t >= 1.0f ? startAngle_ + angle_ : startAngle_ + angle_ * t);
}

// --- TintTo ---

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    initWithDuration(duration);
    to_ = color;
    return true;
}

TintTo* TintTo::clone() const {
    TintTo* copy = create(duration_, to_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* TintTo::reverse() const {
    warn("TintTo::reverse: a tint to a colour has no reverse");
    return nullptr;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    // Channels are blended separately and cut to whole numbers: 0 to 255 at t = 0.5 gives 127.
    if (target_) target_->setColor(tween::lerpColor(from_, to_, t));
}

}  // namespace rt
