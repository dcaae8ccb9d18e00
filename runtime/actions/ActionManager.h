// Runs the actions of every node, in the order they were added (so among actions on one node that
// finish in the same frame, the first added finishes first, and for the same property the later one
// wins each frame).
//
// Actions of a paused target get no time. An action added or resumed during a frame gets time from
// the next frame on. Stopping actions, even from inside one of them, is safe: stopped actions are
// released after the frame's pass.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rt {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on the target. An action already running is refused (logged).
    void addAction(Action* action, Node* target, bool paused);
    // Stops the action (its `stop()` runs) and forgets it.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    // The first running action of the target with the tag, in order of addition; nullptr when none.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Opens a new frame: what is added from here on waits for the next frame.
    void beginFrame();
    void update(float dt);

  private:
    struct Entry {
        Action* action;
        Node* target;
        unsigned long long stamp;
        bool dead;
    };
    void kill(size_t index);
    void compact();

    std::vector<Entry> entries_;
    std::unordered_set<const Node*> pausedTargets_;
    std::unordered_map<const Node*, size_t> liveCount_;
    unsigned long long frame_ = 0;
    bool frameOpen_ = false;
    bool updating_ = false;
};

}  // namespace rt
