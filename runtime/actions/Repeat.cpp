/*
 * Plays an inner action round after round, a fixed number of times or without end. Each round is
 * completed at its full duration, stopped and started afresh, and time left over flows into the
 * next round. The inner action may stop the whole repeat while it runs, so the target is checked
 * after a completed round before going on.
 */
#include "runtime/actions/Repeat.h"

#include <cmath>

#include "runtime/actions/RepeatForever.h"
#include "runtime/platform/Log.h"

namespace rt {

namespace {
// A very long frame completes at most this many rounds of a RepeatForever; the rest is dropped.
constexpr int kMaxRoundsPerStep = 100;
}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        warn("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    inner_->retain();
    times_ = times;
    // Zero times gives a zero duration, and the inner action is then never started.
    setDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    return true;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const {
    Repeat* copy = create(inner_->clone(), times_);
    copy->copyBaseFrom(*this);
    return copy;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    if (!r) {
        warn("Repeat::reverse: the repeated action has no reverse");
        return nullptr;
    }
    return create(r, times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round the inner action is already stopped, so it is only stopped here while
    // rounds remain.
    if (round_ < times_) inner_->stop();
    // Marks all rounds as done, so a second stop does not reach the inner action again.
    round_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    updateAtTime(static_cast<double>(t) * duration_);
}

void Repeat::updateAtTime(double seconds) {
    // At the end all remaining rounds are completed, so rounding in the total duration cannot
    // leave the last one open.
    const bool atEnd = reachesEnd(seconds);
    const double d = inner_->getDuration();
    while (round_ < times_ && target_) {
        const double roundEnd = d * (round_ + 1);
        // With rounds of 0.5 s, a first update at 1.2 s completes two rounds and puts the third at
        // 0.2 s.
        if (atEnd || seconds + TIME_EPSILON >= roundEnd) {
            inner_->updateAtTime(d);
            if (!target_) return;
            inner_->stop();
            ++round_;
            if (round_ < times_) inner_->startWithTarget(target_);  // a clean restart
            continue;
        }
        inner_->updateAtTime(seconds - d * round_);
        return;
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        warn("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    inner_->retain();
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const {
    RepeatForever* copy = create(inner_->clone());
    copy->copyBaseFrom(*this);
    return copy;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) {
        warn("RepeatForever::reverse: the repeated action has no reverse");
        return nullptr;
    }
    return create(r);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerElapsed_ = 0.0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    // A zero or negative step adds no time, but the inner action is still updated below.
    if (dt > 0.0f) {
        elapsed_ += dt;
        innerElapsed_ += dt;
    }
    const double d = inner_->getDuration();
    if (d <= TIME_EPSILON) {
        // A round that takes no time: one per frame, never an endless loop.
        inner_->updateAtTime(d);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    int rounds = 0;
    while (innerElapsed_ + TIME_EPSILON >= d) {
        inner_->updateAtTime(d);
        if (!target_) return;
        inner_->stop();
        // Subtracts rather than resets, so the rhythm does not drift: with 0.5 s rounds, 0.55 s
        // elapsed starts the next round at 0.05 s.
        innerElapsed_ -= d;
        inner_->startWithTarget(target_);
        if (++rounds >= kMaxRoundsPerStep) {
            // Drops whole rounds but keeps the place within one: with 0.01 s rounds, 1.505 s left
            // becomes 0.005 s.
            innerElapsed_ = std::fmod(innerElapsed_, d);
            break;
        }
    }
    // The tolerance lets a round complete slightly early, which can leave a tiny negative
    // remainder.
    if (innerElapsed_ < 0.0) innerElapsed_ = 0.0;
    inner_->updateAtTime(innerElapsed_);
}

}  // namespace rt
