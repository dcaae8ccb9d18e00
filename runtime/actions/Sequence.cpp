/*
 * Plays its child actions on one timeline measured in seconds. The list and the start offsets are
 * laid out once by init; a start rewinds the cursor, and updateAtTime moves it forward, starting,
 * finishing and stopping children as their spans pass. update converts its fraction to seconds and
 * takes the same path. Between starts the cursor never moves back.
 */
#include "runtime/actions/Sequence.h"

#include "runtime/actions/RepeatForever.h"
#include "runtime/platform/Log.h"

namespace rt {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            warn("Sequence: a null action was skipped");
            continue;
        }
        if (dynamic_cast<RepeatForever*>(a)) warn("Sequence: a RepeatForever inside a sequence never runs");
        a->retain();
        actions_.push_back(a);
        // Each offset is the sum of the durations before it: children of 1, 0 and 2 seconds start
        // at 0, 1 and 1, and the total is 3.
        starts_.push_back(total);
        total += a->getDuration();
    }
    setDuration(static_cast<float>(total));
    return true;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    Sequence* copy = create(copies);
    copy->copyBaseFrom(*this);
    return copy;
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) {
            warn("Sequence::reverse: a step has no reverse");
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Children before the cursor were stopped when they finished and later ones have not started,
    // so one child at most needs stopping.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    updateAtTime(static_cast<double>(t) * duration_);
}

void Sequence::updateAtTime(double seconds) {
    const bool atEnd = reachesEnd(seconds);
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* a = actions_[current_];
        const double start = starts_[current_];
        if (!currentStarted_) {
            // Starting a child only when its turn comes lets it read the node as its predecessors
            // left it.
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double end = start + a->getDuration();
        // With children of 1 and 2 seconds, a call at 1.5 updates the first at 1, stops it, then
        // starts the second and updates it at 0.5.
        if (atEnd || seconds + TIME_EPSILON >= end) {
            a->updateAtTime(a->getDuration());
            if (!target_) return;  // stopped from inside the step (a callback, a removal)
            a->stop();
            currentStarted_ = false;
            ++current_;
            continue;  // the rest of the frame's time goes to the next step
        }
        a->updateAtTime(seconds - start);
        return;
    }
}

}  // namespace rt
