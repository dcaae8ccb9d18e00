/*
 * Reshapes the progress of another action: an easing action wraps an inner action of the same
 * duration and drives it with a bent version of its own fraction. That fraction goes through
 * update into ease, and the result is handed to the inner action's update. Start and stop are
 * forwarded too, so the inner action follows the wrapper's life. Clones wrap a clone of the inner
 * action; reversals wrap its reverse and give nullptr when it has none.
 */
#include <cmath>

#include "runtime/actions/ActionEase.h"
#include "runtime/actions/EaseBackIn.h"
#include "runtime/actions/EaseBackOut.h"
#include "runtime/actions/EaseExponentialIn.h"
#include "runtime/actions/EaseExponentialInOut.h"
#include "runtime/actions/EaseExponentialOut.h"
#include "runtime/actions/EaseIn.h"
#include "runtime/actions/EaseInOut.h"
#include "runtime/actions/EaseOut.h"
#include "runtime/actions/EaseSineIn.h"
#include "runtime/actions/EaseSineInOut.h"
#include "runtime/actions/EaseSineOut.h"
#include "runtime/platform/Log.h"

namespace rt {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;
// Sets how far the back curves leave the range: with this value EaseBackIn dips to about -0.1 near
// t = 0.42.
constexpr float kBackOvershoot = 1.70158f;

// The inner action's reverse, or nullptr (logged) when it has none.
ActionInterval* reversedInner(const ActionInterval* inner) {
    ActionInterval* r = inner->reverse();
    if (!r) warn("Ease::reverse: the eased action has no reverse");
    return r;
}

}  // namespace

// --- ActionEase ---

ActionEase::~ActionEase() {
    // Guarded because initWithAction can fail before it sets inner_.
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        warn("Ease: no action to ease");
        return false;
    }
    inner_ = action;
    // Balanced by the release in the destructor, so the inner action lives at least as long as its
    // wrapper.
    inner_->retain();
    initWithDuration(action->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // An inner action without a target is skipped, so one that has already ended is not stopped a
    // second time.
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The eased value is passed on unclamped and may leave 0..1: at t = 0.5 the back curves give
    // about -0.088 and 1.088.
    inner_->update(ease(t));
}

// --- rate easings ---

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}
bool EaseIn::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}
EaseIn* EaseIn::clone() const {
    // The inner action is cloned as well, because it holds running state such as its target, which
    // two wrappers must not share.
    EaseIn* copy = create(inner_->clone(), rate_);
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseIn::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    // Rate 2 becomes 0.5, so reversing twice brings the first rate back. The rate must not be
    // zero.
    return r ? EaseIn::create(r, 1.0f / rate_) : nullptr;
}
float EaseIn::ease(float t) const {
    // With rate 2, t = 0.5 gives 0.25. Rates above 1 lag behind linear progress, rates between 0
    // and 1 run ahead of it.
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}
bool EaseOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}
EaseOut* EaseOut::clone() const {
    EaseOut* copy = create(inner_->clone(), rate_);
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? EaseOut::create(r, 1.0f / rate_) : nullptr;
}
float EaseOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.5. The rate is a divisor here, so it must not be zero.
    return std::pow(t, 1.0f / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}
bool EaseInOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}
EaseInOut* EaseInOut::clone() const {
    EaseInOut* copy = create(inner_->clone(), rate_);
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseInOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    // The rate is kept because the curve is symmetric about its midpoint: mirrored in time it is
    // the same curve.
    return r ? EaseInOut::create(r, rate_) : nullptr;
}
float EaseInOut::ease(float t) const {
    // Above 1 the second half would give pow a negative base, which yields NaN for a fractional
    // rate.
    if (t >= 1.0f) return 1.0f;
    float u = t * 2.0f;
    // Two half-height power curves meet at 0.5. With rate 2, t = 0.25 gives u = 0.5 and 0.125,
    // while t = 0.75 gives u = 1.5 and 0.875.
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

// --- sine ---

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return createAutoreleased<EaseSineIn>(action);
}
EaseSineIn* EaseSineIn::clone() const {
    EaseSineIn* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseSineIn::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    // The curve type changes because 1 - ease(1 - t) of this curve is exactly sin(t * pi / 2), the
    // one EaseSineOut uses.
    return r ? static_cast<ActionInterval*>(EaseSineOut::create(r)) : nullptr;
}
float EaseSineIn::ease(float t) const {
    // At t = 0.5 this gives about 0.293. The end is pinned so that it does not depend on a rounded
    // cosine.
    return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kHalfPi);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return createAutoreleased<EaseSineOut>(action);
}
EaseSineOut* EaseSineOut::clone() const {
    EaseSineOut* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseSineOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? static_cast<ActionInterval*>(EaseSineIn::create(r)) : nullptr;
}
float EaseSineOut::ease(float t) const {
    // At t = 0.5 this gives about 0.707. Past t = 1 the sine would turn back down, hence the pin.
    return t >= 1.0f ? 1.0f : std::sin(t * kHalfPi);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseSineInOut>(action);
}
EaseSineInOut* EaseSineInOut::clone() const {
    EaseSineInOut* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseSineInOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? EaseSineInOut::create(r) : nullptr;
}
float EaseSineInOut::ease(float t) const {
    // The cosine falls from 1 to -1, so the result climbs from 0 to 1: t = 0.25 gives about 0.146
    // and t = 0.75 about 0.854.
    return t >= 1.0f ? 1.0f : -0.5f * (std::cos(kPi * t) - 1.0f);
}

// --- exponential ---

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialIn>(action);
}
EaseExponentialIn* EaseExponentialIn::clone() const {
    EaseExponentialIn* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseExponentialIn::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? static_cast<ActionInterval*>(EaseExponentialOut::create(r)) : nullptr;
}
float EaseExponentialIn::ease(float t) const {
    // The formula alone gives 2^-10, about 0.001, at t = 0, so the inner action would not begin
    // exactly at its start.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialOut>(action);
}
EaseExponentialOut* EaseExponentialOut::clone() const {
    EaseExponentialOut* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseExponentialOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? static_cast<ActionInterval*>(EaseExponentialIn::create(r)) : nullptr;
}
float EaseExponentialOut::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    // The formula only reaches 1 - 2^-10, about 0.999, at t = 1; without this the inner action
    // would end just short.
    if (t >= 1.0f) return 1.0f;
    return 1.0f - std::pow(2.0f, -10.0f * t);
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialInOut>(action);
}
EaseExponentialInOut* EaseExponentialInOut::clone() const {
    EaseExponentialInOut* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseExponentialInOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? EaseExponentialInOut::create(r) : nullptr;
}
float EaseExponentialInOut::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float u = t * 2.0f;
    // At t = 0.25, u = 0.5 gives 0.015625; at t = 0.75 the other half gives 0.984375.
    if (u < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
}

// --- back ---

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBackIn>(action);
}
EaseBackIn* EaseBackIn::clone() const {
    EaseBackIn* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseBackIn::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? static_cast<ActionInterval*>(EaseBackOut::create(r)) : nullptr;
}
float EaseBackIn::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Negative until t reaches about 0.63 (1.70158 / 2.70158), which makes the pull back.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackOut>(action);
}
EaseBackOut* EaseBackOut::clone() const {
    EaseBackOut* copy = create(inner_->clone());
    if (copy) copy->copyBaseFrom(*this);
    return copy;
}
ActionInterval* EaseBackOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? static_cast<ActionInterval*>(EaseBackIn::create(r)) : nullptr;
}
float EaseBackOut::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float u = t - 1.0f;
    // EaseBackIn mirrored, with u running from -1 to 0: t = 0.5 gives 0.25 * 0.35079 + 1, about
    // 1.088.
    return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

}  // namespace rt
