// The item-information popup: one item's picture in the frame of its table grade, its name and
// description, and, by kind, where a material drops and how many are owned, or the range of a gear
// item's two stats, or the value of an etc item or gift. Every screen with item icons opens it on
// its own layer; only one can be open at a time.
#pragma once

#include <string>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"

class DataManager;
class SoundManager;
namespace rt {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace rt

class ItemInfoManager {
  public:
    static constexpr const char* kBackdropPicture = "main/talk/talk_bg_black.png";
    static constexpr const char* kMaterialPanelPicture = "info/hunting_popup_item.png";
    static constexpr const char* kGearPanelPicture = "info/gearinfo.png";
    static constexpr const char* kCloseButtonPicture = "hunting/button_hunting_close.png";
    static constexpr int kFirstItemId = 1;
    static constexpr int kLastItemId = 128;

    // Item kinds of the gear layout (0 before any popup, and for materials).
    enum ItemKind { kNone = 0, kSword = 1, kArmor = 2, kHelmet = 3, kEtc = 4, kGift = 5 };

    // The singleton, created on first use (the spelling is the game's).
    static ItemInfoManager* getInstane();
    // Deletes the instance; the next getInstane makes a new one. Nothing in play calls it.
    static void releaseInstance();

    // Opens the popup of `itemId` on `parent` with its backdrop at `z`, its panel at z + 1 and its
    // Close button at z + 2. Ignored while a popup is open; an id outside 1..128 logs "not info"
    // and opens nothing.
    void CreateItmeInfoPop(rt::Node* parent, int z, int itemId);
    // Closes the open popup with the button sound; nothing when none is open.
    void CloseItemInfoPop();
    // Forgets the popup's nodes and marks it closed without a sound: the host scene is going away.
    void letGo();
    // Whether a popup is open now (its panel still stands on a live parent).
    bool isOpen() const;

    // ---- Members, in the game's order ----

    rt::WeakPtr<rt::Node> parent;
    DataManager* dataManager = nullptr;
    SoundManager* sound = nullptr;
    float width = 0.0f;  // visible size
    float height = 0.0f;
    // Held weakly: the parent layer owns them and a scene change can take them away.
    rt::WeakPtr<rt::Sprite> panel;
    rt::WeakPtr<rt::MenuItem> closeButton;
    rt::WeakPtr<rt::Menu> closeMenu;
    rt::WeakPtr<rt::MenuItem> backdrop;
    rt::WeakPtr<rt::Menu> backdropMenu;
    int ready = 1;  // 1 while no popup is open
    int tableGrade = 0;
    int ownedCount = 0;
    int firstStat = 0;
    int secondStat = 0;
    int itemKind = kNone;
    std::string description;
    std::string name;
    std::string dropAreas[4];
    std::string dropMonsters[4];

  private:
    ItemInfoManager();
    static ItemInfoManager* instance;

    void readItemTexts(int itemId);
    void createMaterialPop(int z, int itemId);
    void createGearPop(int z, int itemId);
    // The backdrop, the panel and the Close button, which every layout shares; returns the panel.
    rt::Sprite* createFrame(int z, const char* panelPicture, float closeButtonY);
};
