// A picture menu for the rows of a scrolling list: it shares every touch with the scroll view
// beneath (so dragging scrolls the list), takes a touch only when it begins inside the list's
// visible window (so rows scrolled out of sight cannot be pressed), and treats a finger that
// travelled more than 20 units as a drag, which cancels the press. A press that does activate a
// row's button keeps its touch: the screen beneath asks takeTap and leaves that touch alone.
#pragma once

#include <vector>

#include "runtime/base/Types.h"
#include "runtime/ui/Menu.h"

namespace rt {
class MenuItem;
class Touch;
}  // namespace rt

class ScrollMenu : public rt::Menu {
  public:
    // A travel beyond this many units in either direction is a drag.
    static constexpr float kDragDistance = 20.0f;

    // An empty menu whose window is the rectangle (origin, size) in screen coordinates; the caller
    // adds its items afterwards.
    static ScrollMenu* nullcreate(const rt::Vec2& origin, const rt::Size& size);
    // A menu of the items given (null items end the list, as with the standard menu).
    template <class... More>
    static ScrollMenu* create(const rt::Vec2& origin, const rt::Size& size, rt::MenuItem* item,
                              More... more) {
        return createWithItems(origin, size, item,
                               std::vector<rt::MenuItem*>{static_cast<rt::MenuItem*>(more)...});
    }
    static ScrollMenu* createWithItems(const rt::Vec2& origin, const rt::Size& size, rt::MenuItem* item,
                                       const std::vector<rt::MenuItem*>& rest);
    // Nullptr when the menu cannot be initialised.
    static ScrollMenu* createWithArray(const rt::Vec2& origin, const rt::Size& size,
                                       const std::vector<rt::MenuItem*>& items);

    // The standard menu's set-up, centred on the window with the window's size, with touches shared.
    bool initWithArray(const std::vector<rt::MenuItem*>& items) override;
    // Sets the window when both sides are above 0; otherwise logs an assertion and keeps the old one.
    void setScrollView(const rt::Vec2& origin, const rt::Size& size);
    const rt::Rect& getScrollView() const { return visibleArea_; }
    // Whether the touch's screen location lies in the window, edges included.
    bool isTouchInside(const rt::Touch* touch) const;

    bool onTouchBegan(rt::Touch* touch, rt::Event* event) override;
    void onTouchMoved(rt::Touch* touch, rt::Event* event) override;
    void onTouchEnded(rt::Touch* touch, rt::Event* event) override;

    // Whether the touch ending now activated a button of a list (asked once: the answer is
    // forgotten). The scroll view beneath still hears the touch end, so the list stays free to
    // scroll; the screen's own handler asks this and lets the button have the tap.
    static bool takeTap(const rt::Touch* touch);
    // Forgets a tap nobody asked about (a new touch begins on the screen).
    static void forgetTap();

    const char* kindName() const override { return "ScrollMenu"; }

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    ScrollMenu() = default;

  private:
    rt::Vec2 touchStart_;
    rt::Vec2 touchEnd_;
    rt::Rect visibleArea_;
    static const rt::Touch* tappedTouch_;
    static int tappedTouchId_;
};
