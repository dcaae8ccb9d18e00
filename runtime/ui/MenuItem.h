// A button inside a Menu: enabled flag, selected (pressed) state and a callback run on
// activation. Items pass their opacity and colour on to their children (pictures and captions).
#pragma once

#include <functional>

#include "runtime/scene/Node.h"

namespace rt {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(const Callback& callback = nullptr);
    bool init() override;
    bool init(const Callback& callback);

    // Runs the callback with this item, when enabled.
    virtual void activate();
    // The finger is on the item / has left it.
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(const Callback& callback) { callback_ = callback; }

    // The area that takes touches: the bounding box in the menu's (the parent's) space.
    Rect rect() const { return getBoundingBox(); }

    const char* kindName() const override { return "MenuItem"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    MenuItem() = default;

    bool enabled_ = true;
    bool selected_ = false;
    Callback callback_;
};

}  // namespace rt
