/*
 * Creates touch and key listeners and clones them.
 */
#include "runtime/input/EventListener.h"

namespace rt {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListener* EventListenerTouchOneByOne::clone() const {
    // The copy takes the handlers and switches but not the registration, node, priority or pause,
    // so it can be added to a dispatcher while the original is still registered there.
    EventListenerTouchOneByOne* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallowTouches_ = swallowTouches_;
    copy->enabled_ = enabled_;
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createAutoreleased<EventListenerKeyboard>();
}

EventListener* EventListenerKeyboard::clone() const {
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copy->enabled_ = enabled_;
    return copy;
}

}  // namespace rt
