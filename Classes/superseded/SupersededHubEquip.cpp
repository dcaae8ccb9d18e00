// The earlier equipment and gift popups, opened from a talk-box choice.
#include "superseded/SupersededHub.h"

#include "content/TextFormatter.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"
#include "superseded/SupersededFades.h"

using namespace old_fades;

namespace {
const rt::Vec2 kBottom(0.5f, 0.0f);
// For numbers that must line up on their right edge, whatever their length.
const rt::Vec2 kBottomRight(1.0f, 0.0f);
// Both popups place their list layer at this depth among the hub's children.
constexpr int kListLayerZ = 5;
}  // namespace

// Replaces the layer a slot refers to. The new layer is added to the hub first, which keeps it
// alive; the slot is a weak pointer and would not. The result is valid until the slot is filled
// again or the layer is removed.
rt::Layer* SupersededHub::freshLayer(rt::WeakPtr<rt::Layer>& slot, int z) {
    if (rt::Layer* previous = slot.get()) previous->removeFromParent();
    rt::Layer* layer = rt::Layer::create();
    addChild(layer, z);
    slot = layer;
    return layer;
}

// Shared way out of the talk choice. The knight moves 70 to the left, and doClosePop moves it back
// by the same amount, so each call needs one matching close.
void SupersededHub::leaveTalkPanel() {
    if (rt::Sprite* dimmer = m_Dimmer.get()) dimmer->setOpacity(0);
    if (rt::Layer* knight = m_KnightLayer.get()) knight->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(-70, 0)));
    fadeOut(m_MainLayer.get(), m_KnightAway == 1);
    fadeOut(m_TalkLayer.get(), false);
}

// The item is returned so that callers can store it; doClosePop disables it through that reference
// while the list fades. A press closes whatever m_PopupState names at that moment, not a fixed
// popup.
rt::MenuItemImage* SupersededHub::addCloseButton(rt::Node* parent) {
    rt::MenuItemImage* close = rt::MenuItemImage::create("option/button_mainmenu.png", "option/button_mainmenu.png",
                                                         [this](rt::Ref*) { doClosePop(); });
    close->setAnchorPoint(kBottom);
    close->setPosition(rt::Vec2(m_VisibleSize.width / 2, 9));
    rt::Menu* menu = rt::Menu::create(close);
    // With the menu at the origin, the item's position is read in the parent's coordinates.
    menu->setPosition(rt::Vec2(0, 0));
    parent->addChild(menu, 1);
    return close;
}

void SupersededHub::doChangeEquip() {
    // Opens from the talk choice alone. The state changes on the next line, so a second tap during
    // the fade does nothing and the knight is not shifted twice.
    if (m_PopupState != kOldTalkChoice) return;
    m_PopupState = kOldEquip;
    // Each opening starts with the swords; doEquipType reads 2 as armour and 3 as helmets.
    m_EquipKind = 1;
    leaveTalkPanel();
    createEquip();
    createScroll();
    // The scroll layer is made transparent after it is built, so that the reveal below has
    // something to fade in. The other two layers are made transparent inside createEquip.
    old_fades::setOpacity(m_ScrollLayer.get(), true, 0);
    reveal(m_EquipLayer.get(), false);
    reveal(m_ScrollLayer.get(), true);
    reveal(m_EquipListLayer.get(), false);
}

// Follows the same order as doChangeEquip: state first, then the talk panel out, then build, hide
// and reveal.
void SupersededHub::doGift() {
    if (m_PopupState != kOldTalkChoice) return;
    m_PopupState = kOldGift;
    leaveTalkPanel();
    createGift();
    createScroll();
    reveal(m_GiftLayer.get(), false);
    reveal(m_GiftListLayer.get(), false);
    old_fades::setOpacity(m_ScrollLayer.get(), true, 0);
    reveal(m_ScrollLayer.get(), true);
}

namespace {

// Returns the sprite so that a caller can go on to flip it or keep it.
rt::Sprite* put(rt::Node* parent, const char* file, const rt::Vec2& at, int z, const rt::Vec2& anchor = kBottom) {
    rt::Sprite* s = rt::Sprite::create(file);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

// Anchored at the lower right corner, so at points 63 left of the centre the numbers end on one
// line whether they have two digits or four.
rt::Label* value(rt::Node* parent, const std::string& text, const std::string& font, const rt::Vec2& at,
                 const rt::Color3B& colour) {
    rt::Label* l = rt::Label::createWithTTF(text, font, 30);
    l->setAnchorPoint(kBottomRight);
    l->setPosition(at);
    l->setColor(colour);
    parent->addChild(l, 2);
    return l;
}

}  // namespace

// Refills the existing equipment layer but makes a new list layer. It needs m_EquipLayer to exist
// already and does nothing without it; a missing knight is drawn with zeros.
void SupersededHub::createEquip() {
    rt::Layer* layer = m_EquipLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    // The previous list layer goes with its close item, so no stale close can fire later.
    rt::Layer* list = freshLayer(m_EquipListLayer, kListLayerZ);
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    const std::string font = m_DataManager->getFont();
    const stKnightInfo* k = m_DataManager->knight.get();
    // The bottom bar's picture, turned upside down and hung from the top edge by its upper anchor.
    put(list, kBarPicture, rt::Vec2(W / 2, H), 0, rt::Vec2(0.5f, 1.0f))->setFlippedY(true);
    put(layer, "main/gift&weapon/long_bg.png", rt::Vec2(W / 2 + 141, 0), 1);
    put(layer, "main/gift&weapon/stamina_bg.png", rt::Vec2(W / 2 - 178, 823), 1);
    value(layer, m_Text[2], font, rt::Vec2(W / 2 - 218, 873), rt::Color3B(255, 140, 130));
    // The three number labels are kept so that doEquipType can update them in place. The cast
    // drops any fraction.
    m_EquipHpLabel = value(layer, formatText("%d", {k ? static_cast<int>(k->maxHp) : 0}), font,
                           rt::Vec2(W / 2 - 63, 970), rt::Color3B(167, 0, 89));
    m_EquipAtkLabel = value(layer, formatText("%d", {k ? static_cast<int>(k->atk) : 0}), font,
                            rt::Vec2(W / 2 - 63, 929), rt::Color3B(109, 22, 223));
    m_EquipDefLabel = value(layer, formatText("%d", {k ? static_cast<int>(k->def) : 0}), font,
                            rt::Vec2(W / 2 - 63, 888), rt::Color3B(255, 183, 58));
    const char* tabs[3] = {"main/gift&weapon/button_helmeton.png", "main/gift&weapon/button_armoroff.png",
                           "main/gift&weapon/button_weaponoff.png"};
    const char* captions[3] = {"\xeb\xac\xb4\xea\xb8\xb0", "\xea\xb0\x91\xec\x98\xb7", "\xed\x97\xac\xeb\xa9\xa7"};
    const float tabX[3] = {36, 141, 247}, captionX[3] = {51, 141, 232};
    for (int i = 0; i < 3; ++i) {
        // The tabs are kept by index.
        m_EquipTab[i] = put(layer, tabs[i], rt::Vec2(W / 2 + tabX[i], 935), 2);
        rt::Label* c = rt::Label::createWithTTF(captions[i], font, 30);
        c->setAnchorPoint(kBottom);
        c->setPosition(rt::Vec2(W / 2 + captionX[i], 950));
        layer->addChild(c, 3);
    }
    put(list, kBarPicture, rt::Vec2(W / 2, 0), 0);
    m_EquipCloseItem = addCloseButton(list);
    // Both layers start transparent; doChangeEquip fades them in once the scroll list is ready as
    // well.
    old_fades::setOpacity(layer, false, 0);
    old_fades::setOpacity(list, false, 0);
}

// Works like createEquip, but the numbers come from the hub's own fields instead of the knight's
// record, and their labels are not kept.
void SupersededHub::createGift() {
    rt::Layer* layer = m_GiftLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    rt::Layer* list = freshLayer(m_GiftListLayer, kListLayerZ);
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    const std::string font = m_DataManager->getFont();
    // Here the top bar belongs to the gift layer; in the equipment popup it belongs to the list
    // layer.
    put(layer, kBarPicture, rt::Vec2(W / 2, H), 0, rt::Vec2(0.5f, 1.0f))->setFlippedY(true);
    put(layer, "main/gift&weapon/long_bg.png", rt::Vec2(W / 2 + 141, 0), 1);
    put(layer, "main/gift&weapon/stamina_bg.png", rt::Vec2(W / 2 - 178, 823), 1);
    value(layer, m_Text[2], font, rt::Vec2(W / 2 - 218, 873), rt::Color3B(255, 140, 130));
    value(layer, formatText("%d", {m_GiftHpValue}), font, rt::Vec2(W / 2 - 63, 970), rt::Color3B(167, 0, 89));
    value(layer, formatText("%d", {m_SwordAtk}), font, rt::Vec2(W / 2 - 63, 929), rt::Color3B(109, 22, 223));
    value(layer, formatText("%d", {m_ArmorDef}), font, rt::Vec2(W / 2 - 63, 888), rt::Color3B(255, 183, 58));
    put(list, kBarPicture, rt::Vec2(W / 2, 0), 0);
    m_GiftCloseItem = addCloseButton(list);
    old_fades::setOpacity(layer, false, 0);
    old_fades::setOpacity(list, false, 0);
}

// Puts on the piece in the given row of the current list, then refreshes the numbers and the list.
// Rows count from 0.
void SupersededHub::doEquipType(int position) {
    DataManager* d = m_DataManager;
    if (!d) return;
    // A kind outside 1 to 3 gives no list, so nothing is equipped and no warning is logged.
    const std::vector<stEquipMent*>* list =
        m_EquipKind == 1 ? &d->swordList : m_EquipKind == 2 ? &d->armorList : m_EquipKind == 3 ? &d->helmetList : nullptr;
    // A row already worn is not put on again, yet the refresh below still runs.
    if (list && position >= 0 && position < static_cast<int>(list->size()) && (*list)[position]->equipped != 1) {
        const stEquipMent& e = *(*list)[position];
        const char* gradeKey = m_EquipKind == 1 ? "SwordGrade" : m_EquipKind == 2 ? "ArmorGrade" : "HelmetGrade";
        rt::KeyValueStore::getInstance().setIntegerForKey(gradeKey, e.grade);
        // invenIndex counts from 0 and the change methods are given a number from 1, so index 4 is
        // passed as 5.
        const int running = e.invenIndex + 1;
        if (m_EquipKind == 1) ChangeSword(running);
        if (m_EquipKind == 2) ChangeArmor(running);
        if (m_EquipKind == 3) ChangeHelmet(running);
    } else if (list && (position < 0 || position >= static_cast<int>(list->size()))) {
        rt::warn("SupersededHub: no equipment row %d", position);
    }
    // Read after the change, so the labels show the figures with the new piece.
    if (const stKnightInfo* k = d->knight.get()) {
        if (rt::Label* l = m_EquipAtkLabel.get()) l->setString(formatText("%d", {static_cast<int>(k->atk)}));
        if (rt::Label* l = m_EquipHpLabel.get()) l->setString(formatText("%d", {static_cast<int>(k->maxHp)}));
        if (rt::Label* l = m_EquipDefLabel.get()) l->setString(formatText("%d", {static_cast<int>(k->def)}));
    }
    // The offset is saved before the list is drawn again, in a separate place for each kind:
    // armour, kind 2, uses index 1.
    if (rt::ScrollView* view = m_ScrollView.get())
        if (m_EquipKind >= 1 && m_EquipKind <= 3) m_EquipScrollY[m_EquipKind - 1] = view->getContentOffset().y;
    createScrollUI();
}

// Uses the gift in the given row. A missing data manager and a row outside the list both end in
// the warning, with nothing used.
void SupersededHub::doGiftType(int position) {
    DataManager* d = m_DataManager;
    if (!d || position < 0 || position >= static_cast<int>(d->giftList.size())) {
        rt::warn("SupersededHub: no gift row %d", position);
        return;
    }
    if (rt::ScrollView* view = m_ScrollView.get()) m_GiftScrollY = view->getContentOffset().y;
    // Logged before UseGift, while the row still refers to the gift that was chosen.
    rt::log("%d", d->giftList[position]->statA);
    d->UseGift(position);
    // Stays set until the popup closes, where doClosePop picks the talk event by it and clears it.
    // Several gifts in one visit therefore lead to one reaction.
    if (m_TalkManager) m_TalkManager->giftGiven = 1;
    // Built again after the gift is used, so the list is drawn from the current giftList.
    createScroll();
}
