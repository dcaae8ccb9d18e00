// Delivers touches and keys to listeners. Scene-graph listeners are asked in reverse drawing
// order across the running scene (the node drawn on top first; listeners of one node in order of
// registration); fixed-priority listeners after them, lowest value first.
// Listeners removed during a dispatch are not called again; listeners added during one take part
// from the next touch or key on.
// A listener is asked whatever its node's visibility: visibility rules
// belong to the listener (a Menu checks its own). Listeners of a node removed with cleanup go away.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"

namespace rt {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener is retained; it is asked only while its node is running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    // Listeners of the node (and, with `recursive`, its children) are skipped while paused.
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    std::vector<EventListener*> listenersForTarget(const Node* node) const;

    // Input from the backend or the harness, in design coordinates.
    void dispatchTouchBegan(int id, const Vec2& location);
    void dispatchTouchMoved(int id, const Vec2& location);
    void dispatchTouchEnded(int id, const Vec2& location);
    void dispatchTouchCancelled(int id, const Vec2& location);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);
    // Touches claimed and not yet ended or cancelled.
    size_t activeTouchCount() const { return activeTouches_.size(); }

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<EventListener*> claimants;  // retained while the touch lasts
    };
    // Scene-graph listeners in reverse drawing order of their nodes, then fixed ones by priority.
    std::vector<EventListener*> orderedListeners() const;
    bool isAskable(const EventListener* listener) const;
    template <class Call>
    void dispatchToClaimants(int id, const Vec2& location, bool finish, Call call);
    void forEachTarget(Node* node, bool recursive, const std::function<void(EventListener*)>& action);

    std::vector<EventListener*> listeners_;  // in order of registration, each retained
    std::unordered_map<const Node*, size_t> listenersPerNode_;
    std::map<int, ActiveTouch> activeTouches_;
};

}  // namespace rt
