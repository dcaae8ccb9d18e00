#include "runtime/ui/MenuItem.h"

namespace rt {

MenuItem* MenuItem::create(const Callback& callback) {
    return createAutoreleased<MenuItem>(callback);
}

bool MenuItem::init() {
    return init(nullptr);
}

bool MenuItem::init(const Callback& callback) {
    if (!Node::init()) return false;
    callback_ = callback;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item (or its menu); keep it alive until the call returns.
    retain();
    Callback callback = callback_;
    callback(this);
    release();
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

}  // namespace rt
