/*
 * Keeps the time of interval actions and turns it into progress for update(), and lets instant
 * actions take effect once per start.
 */
#include "runtime/actions/Action.h"

#include <algorithm>

namespace rt {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    // originalTarget_ is kept, so it still tells which node the action ran on.
    target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

bool ActionInterval::isDone() const {
    return reachesEnd(elapsed_);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    // A zero or negative dt leaves the time alone, but the current progress is still applied.
    if (dt > 0.0f) elapsed_ += dt;
    updateAtTime(elapsed_);
}

float ActionInterval::progressAt(double seconds) const {
    // Testing the duration first avoids dividing by zero, and the end yields exactly 1.
    if (duration_ <= 0.0f || reachesEnd(seconds)) return 1.0f;
    return static_cast<float>(std::clamp(seconds / duration_, 0.0, 1.0));
}

void ActionInterval::updateAtTime(double seconds) {
    update(progressAt(seconds));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::perform() {
    if (done_) return;
    done_ = true;  // before the effect, which may stop or restart this action
    update(1.0f);
}

void ActionInstant::step(float dt) {
    perform();
}

void ActionInstant::updateAtTime(double seconds) {
    perform();
}

}  // namespace rt
