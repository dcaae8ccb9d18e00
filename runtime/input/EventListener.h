// Touch and key listeners. A one-by-one touch listener claims a touch by returning true from
// `onTouchBegan`; only a claimed touch gets moved, ended and cancelled. A claiming listener that
// swallows stops the touch there; swallowing is off unless set.
#pragma once

#include <functional>

#include "runtime/base/Ref.h"

namespace rt {

class Node;
class Touch;

class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

// Key codes delivered to key listeners. The device back key (Escape on a desktop) is 6.
enum class KeyCode : int { BACK = 6, MENU = 15 };

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused by EventDispatcher::pauseEventListenersForTarget.
    bool isPaused() const { return paused_; }
    // The node whose place in the drawing order decides the listener's priority; null for fixed.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    virtual EventListener* clone() const = 0;

protected:
    friend class EventDispatcher;
    EventListener() = default;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    EventListener* clone() const override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool swallowTouches_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }
    EventListener* clone() const override;

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace rt
