/*
 * Filters the standard menu's touches by a window and by finger travel. A touch is admitted and
 * its start noted when it begins, and its travel is judged when it ends, leading either to a
 * cancel or to the base menu's activation. The touch that activates an item is noted in two static
 * fields shared by all ScrollMenus, so one tap is remembered at a time, until takeTap or forgetTap
 * clears it.
 */
#include "application/ScrollMenu.h"

#include "runtime/app/Director.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/MenuItem.h"

const rt::Touch* ScrollMenu::tappedTouch_ = nullptr;
int ScrollMenu::tappedTouchId_ = -1;

bool ScrollMenu::takeTap(const rt::Touch* touch) {
    // The stored pointer is only compared, not followed, since the touch may be gone by now. The
    // id is compared as well because a later touch could reuse the address.
    const bool tapped = touch && touch == tappedTouch_ && touch->getId() == tappedTouchId_;
    forgetTap();
    return tapped;
}

void ScrollMenu::forgetTap() {
    tappedTouch_ = nullptr;
    tappedTouchId_ = -1;
}

ScrollMenu* ScrollMenu::nullcreate(const rt::Vec2& origin, const rt::Size& size) {
    return createWithArray(origin, size, {});
}

// The first null ends the list: a, null, b gives a menu of a alone, and a null first item gives an
// empty menu.
ScrollMenu* ScrollMenu::createWithItems(const rt::Vec2& origin, const rt::Size& size, rt::MenuItem* item,
                                        const std::vector<rt::MenuItem*>& rest) {
    std::vector<rt::MenuItem*> items;
    if (item) {
        items.push_back(item);
        for (rt::MenuItem* more : rest) {
            if (!more) break;
            items.push_back(more);
        }
    }
    return createWithArray(origin, size, items);
}

ScrollMenu* ScrollMenu::createWithArray(const rt::Vec2& origin, const rt::Size& size,
                                        const std::vector<rt::MenuItem*>& items) {
    ScrollMenu* menu = new ScrollMenu();
    // The window is set before the initialisation, which registers nothing that reads it.
    menu->setScrollView(origin, size);
    if (!menu->initWithArray(items)) {
        // A plain delete is right here because the menu has not yet been handed to the autorelease
        // pool.
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool ScrollMenu::initWithArray(const std::vector<rt::MenuItem*>& items) {
    if (!rt::Menu::initWithArray(items)) return false;
    const rt::Size window = rt::Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(rt::Vec2(0.5f, 0.5f));
    setContentSize(window);
    setPosition(rt::Vec2(window.width / 2.0f, window.height / 2.0f));
    // Shared with the scroll view beneath, so that a drag on a row scrolls the list.
    setSwallowTouches(false);
    return true;
}

void ScrollMenu::setScrollView(const rt::Vec2& origin, const rt::Size& size) {
    if (size.width > 0.0f && size.height > 0.0f) {
        visibleArea_ = rt::Rect(origin, size);
        return;
    }
    rt::warn("Assert failed: %s", "ScrollMenu::setScrollView is fail !!!");
    rt::warn("%s:%d: %s: assertion report: the window needs a width and a height above 0", "ScrollMenu.cpp",
             __LINE__, "setScrollView");
}

bool ScrollMenu::isTouchInside(const rt::Touch* touch) const {
    return touch && visibleArea_.containsPoint(touch->getLocation());
}

bool ScrollMenu::onTouchBegan(rt::Touch* touch, rt::Event* event) {
    // Refusing the touch here also means that no move or end for it reaches this menu, so
    // touchStart_ belongs to an accepted touch.
    if (!isTouchInside(touch) || !isEnabled() || !isVisible()) return false;
    touchStart_ = touch->getLocation();
    return rt::Menu::onTouchBegan(touch, event);
}

void ScrollMenu::onTouchMoved(rt::Touch* touch, rt::Event* event) {
    rt::Menu::onTouchMoved(touch, event);
}

void ScrollMenu::onTouchEnded(rt::Touch* touch, rt::Event* event) {
    touchEnd_ = touch->getLocation();
    const rt::Vec2 travel = touchEnd_ - touchStart_;
    // Each axis is judged alone and only start and end count: 20 units is still a tap, 21 on one
    // axis is a drag, and (15, 15) is a tap.
    if (travel.x > kDragDistance || travel.x < -kDragDistance || travel.y > kDragDistance ||
        travel.y < -kDragDistance) {
        rt::Menu::onTouchCancelled(touch, event);
        return;
    }
    // Marked before the button acts: its callback may take this menu away.
    if (getState() == State::TRACKING_TOUCH && getSelectedItem()) {
        tappedTouch_ = touch;
        tappedTouchId_ = touch->getId();
    }
    // This must stay the last statement, as the menu may no longer exist when it returns.
    rt::Menu::onTouchEnded(touch, event);
}
