/*
 * Builds a popup out of three nodes placed side by side on the caller's layer: a backdrop menu, a
 * panel and a close menu. Opening checks the state and the id, reads the shared texts, then hands
 * over to the material or the gear layout; both read their tables and put their labels on the
 * panel that createFrame makes. The backdrop and the Close button both lead to CloseItemInfoPop,
 * which removes the three nodes and clears the pointers. The ready flag and the weak panel pointer
 * together tell whether a popup is open.
 */
#include "application/ItemInfoManager.h"

#include "application/SlotLabel.h"
#include "application/SoundManager.h"
#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace {

constexpr int kCloseRow = 21;
constexpr int kDropAreaRow = 152;
constexpr int kMonsterRow = 153;
constexpr int kCountRow = 154;
// Offsets of the Close button from the middle of the screen, one for each layout, since the
// button's menu stands on the host layer and not on the panel.
constexpr float kMaterialCloseY = -387.0f;
constexpr float kGearCloseY = -305.0f;
const rt::Color4B kBlack(0, 0, 0, 255);
const rt::Color4B kParchment(232, 212, 179, 255);
const rt::Color4B kCaptionBrown(196, 129, 79, 255);
const rt::Color4B kCountRed(231, 11, 72, 255);

struct KindRange {
    int firstId, lastId, kind;
};
// Both ends are inclusive and the ranges join without a gap, so each id from 40 to 128 finds a
// kind: 62 is a sword and 63 is armor.
constexpr KindRange kKinds[] = {
    {40, 62, ItemInfoManager::kSword},   {63, 85, ItemInfoManager::kArmor},
    {86, 108, ItemInfoManager::kHelmet}, {109, 118, ItemInfoManager::kEtc},
    {119, 128, ItemInfoManager::kGift},
};

int gearKind(int itemId) {
    for (const KindRange& k : kKinds)
        if (itemId >= k.firstId && itemId <= k.lastId) return k.kind;
    return ItemInfoManager::kNone;
}

// Subtracting one less than a kind's first id starts its pictures at 1: 40 gives itemsword1 and 63
// gives itemarmor1. Gifts share the etc pictures and carry on their numbering, so 118 gives
// itemetc10 and 119 gives itemetc11.
std::string gearPicture(int kind, int itemId) {
    switch (kind) {
        case ItemInfoManager::kSword:
            return formatText("item/sword/itemsword%d.png", {itemId - 39});
        case ItemInfoManager::kArmor:
            return formatText("item/armor/itemarmor%d.png", {itemId - 62});
        case ItemInfoManager::kHelmet:
            return formatText("item/helmet/itemhelmet%d.png", {itemId - 85});
        default:
            return formatText("item/etc/itemetc%d.png", {itemId - 108});
    }
}

// The stat icons left and right of the ranges; "" is an empty sprite.
void statIcons(int kind, const char*& first, const char*& second) {
    switch (kind) {
        case ItemInfoManager::kSword:
            first = "gear/stat_atk.png", second = "gear/stat_spd.png";
            return;
        case ItemInfoManager::kArmor:
            first = "gear/stat_def.png", second = "gear/stat_hp.png";
            return;
        case ItemInfoManager::kHelmet:
            first = "gear/stat_hp.png", second = "gear/stat_cri.png";
            return;
        case ItemInfoManager::kEtc:
            first = "gear/stat_gold.png", second = "";
            return;
        default:
            first = "", second = "gear/stat_love.png";
            return;
    }
}

rt::Sprite* pictureOrEmpty(const char* file) {
    return *file ? rt::Sprite::create(file) : rt::Sprite::create();
}

void addAt(rt::Node* parent, rt::Node* child, float x, float y, int z) {
    child->setPosition(rt::Vec2(x, y));
    parent->addChild(child, z);
}

std::string range(int value) {
    return formatText("%d-%d", {GameData::ItemStat(value, 0), GameData::ItemStat(value, 4)});
}

}  // namespace

ItemInfoManager* ItemInfoManager::instance = nullptr;

ItemInfoManager* ItemInfoManager::getInstane() {
    if (!instance) instance = new ItemInfoManager();
    return instance;
}

void ItemInfoManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

ItemInfoManager::ItemInfoManager() {
    const rt::Size visible = rt::Director::getInstance()->getVisibleSize();
    width = visible.width;
    height = visible.height;
    dataManager = DataManager::get_instance();
    sound = SoundManager::getInstance();
}

// The flag alone is not enough: when the host goes away with its scene, the panel pointer turns
// null while ready is still 0.
bool ItemInfoManager::isOpen() const {
    return ready != 1 && panel;
}

void ItemInfoManager::CreateItmeInfoPop(rt::Node* parentLayer, int z, int itemId) {
    // A popup whose parent went with its scene is closed, whatever the flag says.
    if (ready != 1 && !panel) letGo();
    if (panel || ready != 1 || !parentLayer) return;
    // The id is checked before any table is read: the item table has no rows past 128.
    if (itemId < kFirstItemId || itemId > kLastItemId) {
        rt::log("not info");
        return;
    }
    parent.reset(parentLayer);
    // The game state may have been made anew since (a reset, a reload): read the one there is now.
    dataManager = DataManager::get_instance();
    // Must come before either layout, as both draw the name, description and tableGrade that are
    // filled here.
    readItemTexts(itemId);
    // Ids 1 to 39 are materials; 40 is the first id in the gear ranges.
    if (itemId < 40)
        createMaterialPop(z, itemId);
    else
        createGearPop(z, itemId);
}

void ItemInfoManager::readItemTexts(int itemId) {
    const int lang = dataManager->language;
    // Ids start at 1 and table rows at 0, so item 1 is read from row 0.
    name = g_ItemData.text(itemId - 1, 1, lang);
    description = g_ItemData.text(itemId - 1, 8, lang);
    tableGrade = g_ItemData.number(itemId - 1, 7);
}

rt::Sprite* ItemInfoManager::createFrame(int z, const char* panelPicture, float closeButtonY) {
    rt::Node* host = parent.get();
    rt::MenuItemImage* back = rt::MenuItemImage::create(kBackdropPicture, kBackdropPicture,
                                                        [this](rt::Ref*) { CloseItemInfoPop(); });
    back->setPosition(rt::Vec2(width / 2.0f, height / 2.0f));
    rt::Menu* backMenu = rt::Menu::create(back);
    backMenu->setPosition(rt::Vec2(0.0f, 0.0f));
    host->addChild(backMenu, z);

    rt::Sprite* frame = rt::Sprite::create(panelPicture);
    addAt(host, frame, width / 2.0f, height / 2.0f, z + 1);

    rt::MenuItemImage* close = rt::MenuItemImage::create(kCloseButtonPicture, kCloseButtonPicture,
                                                         [this](rt::Ref*) { CloseItemInfoPop(); });
    close->setPosition(rt::Vec2(width / 2.0f, height / 2.0f + closeButtonY));
    rt::Label* caption = slotLabel(g_LabelData.text(kCloseRow, 0, dataManager->language), 0);
    addAt(close, caption, 95.0f, 33.0f, 1);
    rt::Menu* menu = rt::Menu::create(close);
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    host->addChild(menu, z + 2);

    backdrop.reset(back);
    backdropMenu.reset(backMenu);
    panel.reset(frame);
    closeButton.reset(close);
    closeMenu.reset(menu);
    return frame;
}

void ItemInfoManager::createMaterialPop(int z, int itemId) {
    const int lang = dataManager->language;
    ownedCount = dataManager->itemInfo[itemId - 1].count;
    for (int q = 0; q < 4; ++q) {
        // Columns 2 to 5 name up to four stages and columns 6 to 9 up to four monsters, counted
        // from 1; a value below 1 leaves the line blank. A stage of 3 reads row 2 of g_StageData.
        const int stage = g_MonsterItemData.number(itemId - 1, 2 + q);
        dropAreas[q] = stage >= 1 ? g_StageData.text(stage - 1, 1, lang) : "";
        const int monster = g_MonsterItemData.number(itemId - 1, 6 + q);
        dropMonsters[q] = monster >= 1 ? g_MonsterData.text(monster - 1, 0, lang) : "";
    }
    ready = 0;
    itemKind = kNone;

    rt::Sprite* p = createFrame(z, kMaterialPanelPicture, kMaterialCloseY);
    const float cx = p->getContentSize().width / 2.0f;
    const float cy = p->getContentSize().height / 2.0f;
    addAt(p, slotLabelLines(name, 8, rt::TextHAlignment::CENTER, kBlack), cx, cy + 323.0f, 1);
    // Picture and grade frame share one centre; z 2 puts the frame over the picture at z 1.
    addAt(p, rt::Sprite::create(formatText("info/item_line%d.png", {tableGrade})), cx, cy + 188.0f, 2);
    addAt(p, rt::Sprite::create(formatText("item/material/item%d.png", {itemId})), cx, cy + 188.0f, 1);
    addAt(p, slotLabelLines(description, 3, rt::TextHAlignment::CENTER, kParchment), cx, cy + 55.0f, 1);

    rt::Label* areaCaption =
        slotLabelLines(g_LabelData.text(kDropAreaRow, 0, lang), 6, rt::TextHAlignment::CENTER, kCaptionBrown);
    areaCaption->enableOutline(kBlack, 1);
    addAt(p, areaCaption, cx, cy - 1.0f, 1);
    // The four lines step down 27 units at a time, from cy - 33 to cy - 114, which leaves room for
    // the next caption at cy - 149.
    for (int q = 0; q < 4; ++q)
        addAt(p, slotLabel(dropAreas[q], 6, kParchment), cx, cy - 33.0f - 27.0f * q, 1);

    rt::Label* monsterCaption =
        slotLabelLines(g_LabelData.text(kMonsterRow, 0, lang), 6, rt::TextHAlignment::CENTER, kCaptionBrown);
    monsterCaption->enableOutline(kBlack, 1);
    addAt(p, monsterCaption, cx, cy - 149.0f, 1);
    for (int q = 0; q < 4; ++q)
        addAt(p, slotLabel(dropMonsters[q], 6, kParchment), cx, cy - 182.0f - 27.0f * q, 1);

    rt::Label* countCaption =
        slotLabelLines(g_LabelData.text(kCountRow, 0, lang), 0, rt::TextHAlignment::LEFT, kCountRed);
    countCaption->enableOutline(kBlack, 1);
    // The caption grows rightwards from 140 units left of the centre and the count grows leftwards
    // from 140 units right of it, so a longer number keeps its right edge.
    countCaption->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
    addAt(p, countCaption, cx - 140.0f, cy - 297.0f, 1);
    rt::Label* count =
        slotLabelLines(formatText("%d", {ownedCount}), 0, rt::TextHAlignment::RIGHT, kParchment);
    count->enableOutline(kBlack, 1);
    count->setAnchorPoint(rt::Vec2(1.0f, 0.5f));
    addAt(p, count, cx + 140.0f, cy - 297.0f, 1);
}

void ItemInfoManager::createGearPop(int z, int itemId) {
    ready = 0;
    itemKind = gearKind(itemId);
    // Each gear table starts at the first id of its kind, so sword 40, armor 63 and helmet 86 each
    // read row 0.
    switch (itemKind) {
        case kSword:
            firstStat = g_WeaponData.number(itemId - 40, 1), secondStat = g_WeaponData.number(itemId - 40, 2);
            break;
        case kArmor:
            firstStat = g_ArmorData.number(itemId - 63, 1), secondStat = g_ArmorData.number(itemId - 63, 2);
            break;
        case kHelmet:
            firstStat = g_HelmetData.number(itemId - 86, 1), secondStat = g_HelmetData.number(itemId - 86, 2);
            break;
        case kEtc:
            // Etc items have one value. It goes into both members, but only secondStat is drawn,
            // as the first range is left out for kinds past kHelmet.
            firstStat = secondStat = g_EtcItemData.number(itemId - 109, 2);
            break;
        default:
            // Gifts follow the etc items in the same table, so gift 119 reads row 10; secondStat,
            // the one drawn, comes from column 1 here.
            firstStat = g_EtcItemData.number(itemId - 109, 2),
            secondStat = g_EtcItemData.number(itemId - 109, 1);
            break;
    }

    rt::Sprite* p = createFrame(z, kGearPanelPicture, kGearCloseY);
    const float cx = p->getContentSize().width / 2.0f;
    const float cy = p->getContentSize().height / 2.0f;
    addAt(p, slotLabelLines(name, 8, rt::TextHAlignment::CENTER, kBlack), cx, cy + 236.0f, 1);
    addAt(p, rt::Sprite::create(formatText("info/item_line%d.png", {tableGrade})), cx, cy + 98.0f, 2);
    addAt(p, rt::Sprite::create(gearPicture(itemKind, itemId)), cx, cy + 98.0f, 1);
    addAt(p, slotLabelLines(description, 1, rt::TextHAlignment::CENTER, kParchment), cx, cy - 74.0f, 1);

    const char* firstIcon = "";
    const char* secondIcon = "";
    statIcons(itemKind, firstIcon, secondIcon);
    addAt(p, pictureOrEmpty(firstIcon), cx - 90.0f, cy - 190.0f, 1);
    if (itemKind <= kHelmet) addAt(p, slotLabel(range(firstStat), 1), cx - 36.0f, cy - 190.0f, 1);
    addAt(p, pictureOrEmpty(secondIcon), cx + 20.0f, cy - 190.0f, 1);
    addAt(p, slotLabel(range(secondStat), 1), cx + 72.0f, cy - 190.0f, 1);
}

void ItemInfoManager::CloseItemInfoPop() {
    // Returns only when flag and panel agree that nothing is open; a popup whose panel has gone
    // still gets its leftovers cleared.
    if (ready == 1 && !panel) return;
    ready = 1;
    SoundManager::PlaySound("sound/button1.wav");
    // The menus are siblings of the panel, not its children, so each of the three is removed by
    // itself.
    if (rt::Sprite* p = panel.get()) p->removeFromParentAndCleanup(true);
    if (rt::Menu* m = backdropMenu.get()) m->removeFromParentAndCleanup(true);
    if (rt::Menu* m = closeMenu.get()) m->removeFromParentAndCleanup(true);
    letGo();
}

// Drops the pointers without taking any node off its parent, so a caller that wants the popup off
// the screen must remove the nodes first, as CloseItemInfoPop does.
void ItemInfoManager::letGo() {
    parent.reset();
    panel.reset();
    closeButton.reset();
    closeMenu.reset();
    backdrop.reset();
    backdropMenu.reset();
    ready = 1;
}
