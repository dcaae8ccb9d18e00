// Delivers touches and keys to listeners. Scene-graph listeners are asked in reverse drawing
// order (the node drawn on top first); fixed-priority listeners after them, lowest value first.
// A listener is asked whatever its node's visibility: visibility rules
// belong to the listener (a Menu checks its own). Listeners of a node removed with cleanup go away.
#pragma once

#include <map>
#include <vector>

#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"

namespace rt {

class Node;

class EventDispatcher {
public:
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

private:
    struct Registration {
        EventListener* listener;
        bool paused;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<EventListener*> claimants;  // retained while the touch lasts
    };
    std::vector<EventListener*> orderedListeners() const;

    std::vector<Registration> listeners_;
    std::map<int, ActiveTouch> activeTouches_;
};

}  // namespace rt
