#include "runtime/ui/Menu.h"

#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/Touch.h"
#include "runtime/ui/MenuItem.h"

namespace rt {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(Vec2(0.0f, 0.0f));
    enabled_ = true;
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    selectedItem_.reset();
    state_ = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Menu::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (EventListenerTouchOneByOne* listener = touchListener_.get()) listener->setSwallowTouches(swallow);
}

void Menu::onEnter() {
    Layer::onEnter();
    EventListenerTouchOneByOne* current = touchListener_.get();
    if (current && current->isRegistered()) return;
    EventListenerTouchOneByOne* listener = addTouchListener(swallowTouches_);
    touchListener_.reset(listener);
}

void Menu::onExit() {
    if (state_ == State::TRACKING_TOUCH) {
        if (MenuItem* item = selectedItem_.get()) item->unselected();
        selectedItem_.reset();
        state_ = State::WAITING;
    }
    Layer::onExit();
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const {
    const Vec2 location = touch->getLocation();
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size size = item->getContentSize();
        if (Rect(0.0f, 0.0f, size.width, size.height).containsPoint(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event* event) {
    if (state_ != State::WAITING || !isVisible() || !enabled_) return false;
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (!ancestor->isVisible()) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    selectedItem_.reset(item);
    item->selected();
    state_ = State::TRACKING_TOUCH;
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* event) {
    if (state_ != State::TRACKING_TOUCH) return;
    MenuItem* under = getItemForTouch(touch);
    MenuItem* current = selectedItem_.get();
    if (under == current) return;
    if (current) current->unselected();
    selectedItem_.reset(under);
    if (under) under->selected();
}

void Menu::onTouchEnded(Touch* touch, Event* event) {
    if (state_ != State::TRACKING_TOUCH) return;
    MenuItem* item = selectedItem_.get();
    selectedItem_.reset();
    state_ = State::WAITING;
    if (!item) return;
    // The item's callback may remove this menu; hold it for the length of the call.
    retain();
    item->unselected();
    item->activate();
    release();
}

void Menu::onTouchCancelled(Touch* touch, Event* event) {
    if (state_ != State::TRACKING_TOUCH) return;
    if (MenuItem* item = selectedItem_.get()) item->unselected();
    selectedItem_.reset();
    state_ = State::WAITING;
}

}  // namespace rt
