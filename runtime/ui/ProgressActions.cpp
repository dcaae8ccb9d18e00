/*
 * Drives a progress bar's percentage over time. Starting an action looks up the bar and, for
 * ProgressTo, its current percentage; each update then sets a value between the two ends. On
 * another kind of node the bar pointer stays null and updates do nothing.
 */
#include "runtime/ui/ProgressActions.h"

#include "runtime/actions/Tween.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/ProgressBar.h"

namespace rt {

namespace {
// A null target gives null without a warning.
ProgressBar* barOf(Node* target) {
    auto* bar = dynamic_cast<ProgressBar*>(target);
    if (!bar && target)
        warnOnce("progress-target", "a progress action was run on a node that is not a progress bar");
    return bar;
}
}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createAutoreleased<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
    to_ = percent;
    return initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const {
    ProgressTo* copy = create(duration_, to_);
    copy->copyBaseFrom(*this);
    return copy;
}

ProgressTo* ProgressTo::reverse() const {
    rt::warn("ProgressTo has no reverse");
    return nullptr;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bar_ = barOf(target);
    // The start is read here and not at creation, so running the action again begins from wherever
    // the bar stands then.
    from_ = bar_ ? bar_->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    // From 20 to 80, t = 0.5 sets 50. The bar pointer holds no reference, so the action must also
    // still have a target.
    if (bar_ && getTarget()) bar_->setPercentage(tween::lerp(from_, to_, t));
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    ProgressFromTo* copy = create(duration_, from_, to_);
    copy->copyBaseFrom(*this);
    return copy;
}

// Both ends are known from creation, so swapping them is enough: 20 to 80 becomes 80 to 20.
ProgressFromTo* ProgressFromTo::reverse() const {
    ProgressFromTo* back = create(duration_, to_, from_);
    back->copyBaseFrom(*this);
    return back;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bar_ = barOf(target);
}

void ProgressFromTo::update(float t) {
    if (bar_ && getTarget()) bar_->setPercentage(tween::lerp(from_, to_, t));
}

}  // namespace rt
