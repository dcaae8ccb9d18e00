/*
 * Drives its child actions from one shared clock. A start clears the finished flags and starts the
 * children together; updateAtTime then passes the same seconds to those still running and retires
 * each at its own duration. The flags run parallel to the action list and ensure that a child is
 * stopped once per start, whether it ends by itself or through stop.
 */
#include "runtime/actions/Spawn.h"

#include <algorithm>

#include "runtime/platform/Log.h"

namespace rt {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            warn("Spawn: a null action was skipped");
            continue;
        }
        a->retain();
        actions_.push_back(a);
        // Children of 1 and 3 seconds give a duration of 3; an empty list gives 0.
        longest = std::max(longest, a->getDuration());
    }
    finished_.assign(actions_.size(), false);
    setDuration(longest);
    return true;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    Spawn* copy = create(copies);
    copy->copyBaseFrom(*this);
    return copy;
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) {
            warn("Spawn::reverse: an action has no reverse");
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    // All children are started before the first update, so none of them sees a sibling's animated
    // progress in its starting values.
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) {
            // The flag is set before the call, so a nested stop does not stop this child again.
            finished_[i] = true;
            actions_[i]->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    updateAtTime(static_cast<double>(t) * duration_);
}

void Spawn::updateAtTime(double seconds) {
    const bool atEnd = reachesEnd(seconds);
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        // With children of 1 and 3 seconds, a call at 2 finishes the first at exactly 1 and
        // updates the second at 2.
        if (atEnd || seconds + TIME_EPSILON >= a->getDuration()) {
            a->updateAtTime(a->getDuration());
            // The child's update may have stopped the whole spawn, which has then already stopped
            // the children.
            if (!target_) return;
            finished_[i] = true;
            a->stop();
        } else {
            a->updateAtTime(seconds);
        }
    }
}

}  // namespace rt
