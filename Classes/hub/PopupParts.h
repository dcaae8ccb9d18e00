// Small builders the hub's popups share: a picture at a place, a picture button in a menu, a
// coloured label, and a list's scroll view. They only build nodes; every position is the caller's.
#pragma once

#include <functional>
#include <string>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"

namespace rt {
class Label;
class Menu;
class MenuItemImage;
class Node;
class ScrollView;
class ScrollViewDelegate;
class Sprite;
}  // namespace rt

class UIManager;

namespace popup_parts {

// Anchors the popups use.
const rt::Vec2 kCentre{0.5f, 0.5f};
const rt::Vec2 kBottomCentre{0.5f, 0.0f};
const rt::Vec2 kTopCentre{0.5f, 1.0f};
const rt::Vec2 kLeftMiddle{0.0f, 0.5f};
const rt::Vec2 kRightMiddle{1.0f, 0.5f};
const rt::Vec2 kBottomLeft{0.0f, 0.0f};

constexpr const char* kButtonSound = "sound/button1.wav";
constexpr const char* kRefusedSound = "sound/button2.wav";
constexpr const char* kBackdropPicture = "main/talk/talk_bg_black.png";
constexpr const char* kBottomBarPicture = "option/button_mainmenu_bg.png";
constexpr const char* kCloseButtonPicture = "blacksmith/button_mainmenu.png";
constexpr int kCloseRow = 21;

// A sprite of `file` added to `parent` at z with the anchor and position given.
rt::Sprite* picture(rt::Node* parent, const std::string& file, const rt::Vec2& at, int z,
                    const rt::Vec2& anchor = kCentre);

// A picture button (the same picture pressed) at a place, not yet in a menu.
rt::MenuItemImage* button(const std::string& file, const rt::Vec2& at, const rt::Vec2& anchor,
                          const std::function<void()>& pressed);

// An empty menu at (0, 0) on `parent` at z.
rt::Menu* menuOn(rt::Node* parent, int z);

// Places a label: anchor, position, colour, and adds it to `parent` at z.
rt::Label* place(rt::Label* label, rt::Node* parent, const rt::Vec2& at, int z, const rt::Color3B& colour,
                 const rt::Vec2& anchor = kCentre);

// A one-pixel black outline, as the count labels have.
void outline(rt::Label* label);

// A vertical, bouncing list view of `viewHeight` at (0, 120) showing `container`, whose content
// size becomes (width, contentHeight); added to `host` at z 7 with the interface layer as delegate.
rt::ScrollView* listView(rt::Node* host, rt::Node* container, float width, float viewHeight, float contentHeight,
                         rt::ScrollViewDelegate* delegate);

// Removes the list view from its parent, if any, and clears the reference.
void dropListView(rt::WeakPtr<rt::ScrollView>& view);

// The bottom bar as a button that swallows taps (its own menu, z 0) and the Close button calling
// the on-screen back (a second menu, z 1), on `layer`.
rt::MenuItemImage* bottomBarWithClose(UIManager& ui, rt::Node* layer);

// The picture of an item by its ItemId (materials, swords, armour, helmets, other items); "" out of range.
std::string itemPicture(int itemId);

}  // namespace popup_parts
