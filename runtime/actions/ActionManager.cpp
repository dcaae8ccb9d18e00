#include "runtime/actions/ActionManager.h"

#include <algorithm>

#include "runtime/actions/Action.h"
#include "runtime/platform/Log.h"

namespace rt {

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        warn("ActionManager: an action needs both an action and a target");
        return;
    }
    for (const Entry& e : entries_) {
        if (!e.dead && e.action == action) {
            warn("ActionManager: this action is already running; run a clone of it instead");
            return;
        }
    }
    if (paused) pausedTargets_.insert(target);
    action->retain();
    entries_.push_back(Entry{action, target, frame_, false});
    ++liveCount_[target];
    action->startWithTarget(target);
}

void ActionManager::kill(size_t index) {
    Entry& e = entries_[index];
    if (e.dead) return;
    e.dead = true;
    auto it = liveCount_.find(e.target);
    if (it != liveCount_.end() && --it->second == 0) liveCount_.erase(it);
    // stop() clears the action's target, so an action stopped in the middle of its own step (from a
    // callback it runs) touches nothing more.
    e.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead && entries_[i].action == action) {
            kill(i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (liveCount_.count(target)) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].target == target) kill(i);
        compact();
    }
    pausedTargets_.erase(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            kill(i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < entries_.size(); ++i) kill(i);
    pausedTargets_.clear();
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = liveCount_.find(target);
    return it == liveCount_.end() ? 0 : it->second;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& kv : liveCount_) n += kv.second;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    pausedTargets_.insert(target);
}

void ActionManager::resumeTarget(Node* target) {
    if (pausedTargets_.erase(target) == 0) return;
    for (Entry& e : entries_)
        if (e.target == target) e.stamp = frame_;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return pausedTargets_.count(target) != 0;
}

void ActionManager::beginFrame() {
    ++frame_;
    frameOpen_ = true;
}

void ActionManager::update(float dt) {
    if (!frameOpen_) beginFrame();
    updating_ = true;
    // Entries added during the pass lie past `n` and wait for the next frame; the vector may grow,
    // so entries are read by index, never held by reference across a step.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        if (entries_[i].dead || entries_[i].stamp == frame_ || pausedTargets_.count(entries_[i].target))
            continue;
        Action* action = entries_[i].action;  // retained by the entry until compaction
        action->step(dt);
        if (entries_[i].dead) continue;
        if (action->isDone()) kill(i);
    }
    updating_ = false;
    frameOpen_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) return;
    std::vector<Action*> finished;
    auto out = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->dead)
            finished.push_back(it->action);
        else
            *out++ = *it;
    }
    entries_.erase(out, entries_.end());
    // Released after the list is consistent: a destructor may run code that adds or stops actions.
    for (Action* a : finished) a->release();
}

}  // namespace rt
