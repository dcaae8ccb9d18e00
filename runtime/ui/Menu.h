// A container of menu items that answers touches. A menu takes a touch only when it is enabled
// and visible (with every ancestor) and a visible, enabled item lies under the finger; it then
// swallows the touch, shows the item pressed while the finger is on it (leaving unselects,
// coming back reselects) and activates it on release over it. One touch is tracked at a time.
//
// A menu covers the visible area with its corner at its position, which is (0, 0) by default:
// items are placed in the coordinates of the menu's parent, as every screen of the game does.
// Menus pass their opacity and colour on to their items.
#pragma once

#include <vector>

#include "runtime/scene/Layer.h"

namespace rt {

class EventListenerTouchOneByOne;
class MenuItem;

class Menu : public Layer {
  public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // Null items are skipped.
    template <class... More>
    static Menu* create(MenuItem* item, More*... more) {
        return createWithArray(std::vector<MenuItem*>{item, more...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);

    bool init() override;
    // Adds the items at z-orders 0, 1, 2, ... in order.
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Swallowing is on for a standard menu; a menu that shares touches (one inside a scroll list)
    // turns it off.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    // The menu's own touch handling; a subclass may override these and call them.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // Entering registers the touch listener (again after a clean-up); leaving drops any press.
    void onEnter() override;
    void onExit() override;

    const char* kindName() const override { return "Menu"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    Menu() = default;

    // The top-most visible, enabled item whose area contains the touch, or nullptr.
    MenuItem* getItemForTouch(const Touch* touch) const;

    State state_ = State::WAITING;
    WeakPtr<MenuItem> selectedItem_;
    bool enabled_ = true;
    bool swallowTouches_ = true;
    WeakPtr<EventListenerTouchOneByOne> touchListener_;
};

}  // namespace rt
