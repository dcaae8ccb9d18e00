/*
 * Builds the sprites, buttons, menus, labels and scroll views of the hub's popups at the places
 * the callers give. picture, menuOn, place and listView attach the node only when a parent is
 * given, so a caller passing null has to add the result itself. A button comes back unattached and
 * goes into a menu, as bottomBarWithClose does with its two. itemPicture stands apart and only
 * maps an id to a file path.
 */
#include "hub/PopupParts.h"

#include "content/TextFormatter.h"
#include "hub/HubListGeometry.h"
#include "hub/UIManager.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"

namespace popup_parts {

namespace {
constexpr int kListViewZ = 7;
}

rt::Sprite* picture(rt::Node* parent, const std::string& file, const rt::Vec2& at, int z, const rt::Vec2& anchor) {
    rt::Sprite* sprite = rt::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

rt::MenuItemImage* button(const std::string& file, const rt::Vec2& at, const rt::Vec2& anchor,
                          const std::function<void()>& pressed) {
    // The callback holds its own copy of `pressed`, so the caller's function may go out of scope.
    // An empty one gives a button whose press does nothing.
    rt::MenuItemImage* item = rt::MenuItemImage::create(file, file, [pressed](rt::Ref*) {
        if (pressed) pressed();
    });
    item->setAnchorPoint(anchor);
    item->setPosition(at);
    return item;
}

rt::Menu* menuOn(rt::Node* parent, int z) {
    rt::Menu* menu = rt::Menu::create();
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    if (parent) parent->addChild(menu, z);
    return menu;
}

rt::Label* place(rt::Label* label, rt::Node* parent, const rt::Vec2& at, int z, const rt::Color3B& colour,
                 const rt::Vec2& anchor) {
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    if (parent) parent->addChild(label, z);
    return label;
}

void outline(rt::Label* label) { label->enableOutline(rt::Color4B(0, 0, 0, 255), 1); }

rt::ScrollView* listView(rt::Node* host, rt::Node* container, float width, float viewHeight, float contentHeight,
                         rt::ScrollViewDelegate* delegate) {
    // Sized before the view is made, because the view's content size is read back from it below.
    container->setContentSize(rt::Size(width, contentHeight));
    rt::ScrollView* view = rt::ScrollView::create(rt::Size(width, viewHeight), container);
    view->setDirection(rt::ScrollView::Direction::VERTICAL);
    view->setContentSize(container->getContentSize());
    view->setPosition(rt::Vec2(0.0f, hub_lists::kViewY));
    view->setDelegate(delegate);
    view->setBounceable(true);
    if (host) host->addChild(view, kListViewZ);
    return view;
}

void dropListView(rt::WeakPtr<rt::ScrollView>& view) {
    // The view may already have gone with its scene, which leaves the weak reference empty; then
    // only the reset runs, and a second call changes nothing.
    if (view && view->getParent()) view->removeFromParentAndCleanup(true);
    view.reset();
}

rt::MenuItemImage* bottomBarWithClose(UIManager& ui, rt::Node* layer) {
    // Both callbacks keep this raw pointer, so the UIManager must outlive the buttons.
    UIManager* target = &ui;
    rt::Menu* bar = menuOn(layer, 0);
    bar->addChild(button(kBottomBarPicture, rt::Vec2(ui.w / 2.0f, 0.0f), kBottomCentre, [target] { target->Empty(); }));
    rt::Menu* closeMenu = menuOn(layer, 1);
    rt::MenuItemImage* close = button(kCloseButtonPicture, rt::Vec2(ui.w / 2.0f, 9.0f), kBottomCentre,
                                      [target] { target->doBackButton(); });
    ui.addCaption(close, ui.labelText(kCloseRow), 0);
    closeMenu->addChild(close);
    return close;
}

std::string itemPicture(int itemId) {
    // Each later range restarts its file numbers at 1 by taking off the last id of the range
    // before: id 45 gives 45 - 39 = 6, itemsword6.png, and id 128 gives itemetc20.png. Zero,
    // negative ids and ids above 128 fall through to the empty string.
    if (itemId >= 1 && itemId <= 39) return formatText("item/material/item%d.png", {itemId});
    if (itemId >= 40 && itemId <= 62) return formatText("item/sword/itemsword%d.png", {itemId - 39});
    if (itemId >= 63 && itemId <= 85) return formatText("item/armor/itemarmor%d.png", {itemId - 62});
    if (itemId >= 86 && itemId <= 108) return formatText("item/helmet/itemhelmet%d.png", {itemId - 85});
    if (itemId >= 109 && itemId <= 128) return formatText("item/etc/itemetc%d.png", {itemId - 108});
    return "";
}

}  // namespace popup_parts
