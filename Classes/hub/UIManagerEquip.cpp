// The equipment popup: the knight's stats on the left, her owned pieces of one kind on the right,
// and an Equip button that dresses her at once. Closing it returns to the talk menu, where she
// comments on whether her equipment changed.
#include "hub/UIManager.h"

#include "application/ItemInfoManager.h"
#include "application/ScrollMenu.h"
#include "application/SoundManager.h"
#include "content/TextFormatter.h"
#include "hub/HubListGeometry.h"
#include "hub/PopupParts.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"

using namespace popup_parts;

namespace {
constexpr const char* kInfoPicture = "info/infobg.png";
constexpr const char* kListPanelPicture = "option/option_long_bg.png";
constexpr const char* kStatsPanelPicture = "gear/stamina_bg.png";
constexpr const char* kStatBars[5] = {"gear/bar_hp.png", "gear/bar_atk.png", "gear/bar_def.png", "gear/bar_spd.png",
                                      "gear/bar_cri.png"};
// HP, ATK, DEF, SPD, CRI: tags name the bubble's label rows.
constexpr int kStatTags[5] = {199, 201, 203, 205, 243};
// The love figure follows the same scheme: its tap shows row 197 as the title and row 198 as the
// text.
constexpr int kLoveTag = 197;
const rt::Color3B kStatColours[5] = {{167, 0, 89}, {109, 22, 223}, {217, 145, 8}, {70, 212, 40}, {56, 222, 255}};
const rt::Color3B kLoveColour{254, 127, 127};
const rt::Color3B kInfoTitleColour{255, 204, 0};
constexpr float kBubbleIn = 0.25f;
constexpr float kBubbleStay = 1.0f;
// closeEquip applies this as a relative move, so each close adds 70 to wherever the knight layer
// stands at that moment.
constexpr float kKnightShift = 70.0f;

const char* const kTabPictures[3][3] = {
    // Weapon, Armor and Helmet tabs for kinds 1, 2, 3 (the Weapon tab wears the helmet-named pictures).
    {"gear/button_helmeton.png", "gear/button_armoroff.png", "gear/button_weaponoff.png"},
    {"gear/button_helmetoff.png", "gear/button_armoron.png", "gear/button_weaponoff.png"},
    {"gear/button_helmetoff.png", "gear/button_armoroff.png", "gear/button_weaponon.png"},
};
constexpr int kTabCaptionRows[3] = {155, 156, 157};
constexpr float kTabXOffsets[3] = {20.0f, 141.0f, 262.0f};
constexpr float kTabCaptionShift[3] = {10.0f, 0.0f, -9.0f};
constexpr float kTabY = 965.0f;
constexpr int kTabTag = 1310;  // the tabs and their captions, redrawn by each tab tap
constexpr float kTabCaptionY = 976.0f;
const rt::Color3B kChosenTabColour{255, 255, 255};
const rt::Color3B kOtherTabColour{93, 93, 93};

// The row is the kind minus 1; the first icon stands beside statA and the second beside statB, so
// kind 3 shows HP above CRI.
const char* const kStatIcons[3][2] = {
    {"gear/stat_atk.png", "gear/stat_spd.png"},
    {"gear/stat_def.png", "gear/stat_hp.png"},
    {"gear/stat_hp.png", "gear/stat_cri.png"},
};
// The rows' figures stand on a dark chip with SPD's green: ATK's violet is its light tint there.
const rt::Color3B kPurple{176, 130, 255};
const rt::Color3B kGreen{70, 212, 40};
constexpr float kRowPictureScale = 0.55f;

// Per EquipKind: the piece's number from its InvenIndex, the log line and the figure's re-picture.
struct EquipKindFacts {
    // Added to an entry's invenIndex to get its number within its own kind, counted from 1. The
    // kinds start at indexes 0, 23 and 46: 0 + 1, 23 - 22 and 46 - 45 all give piece 1.
    int numberOffset;
    const char* changeLog;
    // These methods take the number from the knight record, not from a parameter, so the record
    // must hold the new piece before the call.
    void (UIManager::*rePicture)();
};
// Indexed by equipKind minus 1. doEquip reads it only after equipListOf has returned a list, which
// proves the kind is 1 to 3.
const EquipKindFacts kEquipKinds[3] = {
    {1, "CHANGE WEAPON : %d[%d]", &UIManager::changeSword},
    {-22, "CHANGE ARMOR : %d[%d]", &UIManager::changeArmor},
    {-45, "CHANGE HELMET : %d[%d]", &UIManager::changeHelmet},
};

// Returns the data manager's own list, not a copy. A kind outside 1 to 3 gives null, which callers
// have to test.
std::vector<stEquipMent*>* equipListOf(DataManager& dm, int kind) {
    switch (kind) {
        case 1: return &dm.swordList;
        case 2: return &dm.armorList;
        case 3: return &dm.helmetList;
        default: return nullptr;
    }
}

// The cast drops the fraction instead of rounding: 12.9 is shown as 12.
std::string statText(float value) { return formatText("%d", {static_cast<int>(value)}); }

// The five numbers in the order HP, ATK, DEF, SPD, CRI.
void knightStats(const stKnightInfo& k, float out[5]) {
    // The slot number is also the index into kStatTags, kStatColours, kStatBars and
    // equipStatLabels, so a new order here has to be made in all of them.
    out[0] = k.maxHp;
    out[1] = k.atk;
    out[2] = k.def;
    out[3] = k.spd;
    out[4] = k.cri;
}
}  // namespace

namespace {
// The number whose listener is answering now: each number gets its own listener, and the bubble
// must know which one the finger lifted on.
rt::Node* answeringNumber = nullptr;

void listenOnNumber(rt::Node* number) {
    UIManager* ui = UIManager::getInstance();
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [ui](rt::Touch* t, rt::Event* e) { return ui->EquipStatTouchBegan(t, e); };
    listener->onTouchEnded = [ui, number](rt::Touch* t, rt::Event* e) {
        // EquipStatTouchEnded receives only a touch and an event, so the node travels through this
        // variable. It is set for the length of the call alone; a null makes that method return at
        // once.
        answeringNumber = number;
        ui->EquipStatTouchEnded(t, e);
        answeringNumber = nullptr;
    };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, number);
}
}  // namespace

// Needs the data manager and both equipment layers, and does nothing without them. Without a
// knight the popup still opens, with zeros for the five stats.
void UIManager::createEquip() {
    if (!data || !equipLayer || !equipTopLayer) return;
    if (talkMenu) talkMenu->setEnabled(false);
    equipLayer->removeAllChildren();
    equipTopLayer->removeAllChildren();

    infoBubble = picture(bubbleLayer, kInfoPicture, rt::Vec2(w / 2.0f, h / 2.0f + 430.0f), 1);
    const rt::Size bubble = infoBubble->getContentSize();
    infoLine1 = place(makeLabel("", 0), infoBubble, rt::Vec2(bubble.width / 2, bubble.height - 15), 0,
                      kInfoTitleColour, kTopCentre);
    infoLine2 = place(makeLabel("", 3), infoBubble, rt::Vec2(bubble.width / 2, bubble.height - 45), 0,
                      rt::Color3B(255, 255, 255), kTopCentre);
    infoLine2->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    // The bubble hangs on bubbleLayer, which is not among the layers faded in below, so it and its
    // two lines stay invisible until a tap on a figure runs their own fade.
    infoBubble->setOpacity(0);
    infoLine1->setOpacity(0);
    infoLine2->setOpacity(0);


    const rt::Vec2 p(w / 2.0f - 177.0f, h / 2.0f + 388.0f);
    picture(equipLayer, kListPanelPicture, rt::Vec2(w / 2.0f + 142.0f, h / 2.0f - 39.0f), 1);
    picture(equipLayer, kStatsPanelPicture, p, 1);
    rt::Label* love = place(makeLabel(statusLove, 0), equipLayer, rt::Vec2(p.x - 75, p.y - 36), 2, kLoveColour);
    love->setTag(kLoveTag);
    listenOnNumber(love);
    float stats[5] = {};
    if (data->knight) knightStats(*data->knight, stats);
    // Rows go down in steps of 40: the figures sit at p.y + 82, 42, 2, -38 and -78, and each bar
    // 17 below its figure's height.
    for (int k = 0; k < 5; ++k) {
        equipStatLabels[k] = place(makeLabel(statText(stats[k]), 0), equipLayer,
                                   rt::Vec2(p.x + 112, p.y + 82 - 40 * k), 2, kStatColours[k], kRightMiddle);
        equipStatLabels[k]->setTag(kStatTags[k]);
        listenOnNumber(equipStatLabels[k]);
        picture(equipLayer, kStatBars[k], rt::Vec2(p.x - 30, p.y + 65 - 40 * k), 2, kLeftMiddle);
    }

    // Opens on the kind last chosen. This call creates scrollContainer, so it has to come before
    // the container's fade.
    createEquipScroll(equipKind);

    bottomBarWithClose(*this, equipTopLayer);

    // fadeInChildren reaches only children already present, so anything added after these calls
    // would appear without a fade.
    fadeInChildren(equipLayer);
    fadeInChildren(equipTopLayer);
    fadeInChildren(scrollContainer);
}

void UIManager::closeEquip() {
    SoundManager::PlaySound(kButtonSound);
    if (data && data->tutorialStep == 14 && tutorialLayer) tutorialLayer->removeAllChildren();
    if (talkBG) talkBG->setOpacity(255);
    createTalkBox();
    fadeOutChildren(equipLayer);
    fadeOutChildren(equipTopLayer);
    fadeOutChildren(scrollContainer);
    dropListView(listScrollView);
    // With the pointer cleared, a later createEquipScrollUI returns early instead of filling a
    // closed popup.
    scrollContainer = nullptr;
    if (knightLayer) knightLayer->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(kKnightShift, 0)));
    // The labels and tabs stay in their layer until the fade ends; dropping the references now
    // keeps other methods from writing to them meanwhile.
    for (rt::WeakPtr<rt::Label>& label : equipStatLabels) label.reset();
    for (rt::WeakPtr<rt::Sprite>& tab : equipTabs) tab.reset();
    if (!data || !data->knight || !talk) return;
    const stKnightInfo& k = *data->knight;
    // Only the outfit at closing counts. Changing sword 3 to 5 and back to 3 leaves all six values
    // equal and gives event 7; leaving with sword 5 gives event 8. A different grade of the same
    // piece is a change too.
    const int now[6] = {k.sword, k.armor, k.helmet, k.swordGrade, k.armorGrade, k.helmetGrade};
    bool same = true;
    for (int i = 0; i < 6; ++i) same = same && talk->equipSnapshot[i] == now[i];
    doTalkEvent(same ? 7 : 8);
    // The outfit just judged becomes the basis for the next close, so this copy must follow the
    // comparison.
    for (int i = 0; i < 6; ++i) talk->equipSnapshot[i] = now[i];
}

void UIManager::doEquip(int row) {
    SoundManager::PlaySound(kButtonSound);
    if (!data || !data->knight) return;
    std::vector<stEquipMent*>* list = equipListOf(*data, equipKind);
    if (!list || row < 0 || row >= static_cast<int>(list->size())) {
        rt::warn("UIManager: no equipment row %d of kind %d", row, equipKind);
        return;
    }
    const stEquipMent& entry = *(*list)[row];
    // Grade and number are taken from the entry before the inventory is reloaded, and nothing
    // after that reads the entry again.
    const int grade = entry.grade;
    // SaveEquip writes the two keys of the kind and the knight record's two fields.
    const EquipKindFacts& facts = kEquipKinds[equipKind - 1];
    // An armour entry with invenIndex 30 becomes piece 30 - 22 = 8.
    const int n = entry.invenIndex + facts.numberOffset;
    rt::log(facts.changeLog, n, grade);
    data->SaveEquip(equipKind, n, grade);
    (this->*facts.rePicture)();
    if (equipKind == 2 && data->tutorialStep == 13) doTutorial(13, w / 2.0f, h / 2.0f - 414.0f);
    // The labels are refilled only after this call, so they show the figures it leaves in the
    // record.
    data->SettingKnight();
    float stats[5] = {};
    if (data->knight) knightStats(*data->knight, stats);
    for (int i = 0; i < 5; ++i)
        if (equipStatLabels[i]) equipStatLabels[i]->setString(statText(stats[i]));
    // createEquipScrollUI sets the view to the saved offset, so the present one is stored first;
    // otherwise the list would jump after an Equip tap.
    if (listScrollView && equipKind >= 1 && equipKind <= 3)
        equipOffsets[equipKind - 1] = listScrollView->getContentOffset().y;
    data->SettingItemInfo();
    data->SettingInven();
    data->LoadInven();
    createEquipScrollUI();
}

// Accepts each touch wherever it lands; whether the figure was hit is decided when the finger
// lifts.
bool UIManager::EquipStatTouchBegan(rt::Touch*, rt::Event*) { return true; }

void UIManager::EquipStatTouchEnded(rt::Touch* touch, rt::Event*) {
    rt::Node* number = answeringNumber;
    if (!number || !touch) return;
    // In the figure's own space its box runs from 0,0 to its content size, so the test works
    // wherever the label stands. A lift outside is dropped even if the touch began inside.
    const rt::Vec2 at = number->convertToNodeSpace(touch->getLocation());
    const rt::Size size = number->getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) return;
    if (talk && talk->TalkState != 0) return;
    const int tag = number->getTag();
    if (tag >= 40 && tag <= 108) {  // a gear picture: nothing in this popup carries one
        if (itemInfo) itemInfo->CreateItmeInfoPop(equipTopLayer, 5, tag);
        return;
    }
    if (!infoBubble || !infoLine1 || !infoLine2) return;
    // The tag is the title's row and the next row is the text: a tap on ATK, tag 201, reads rows
    // 201 and 202.
    infoText1 = labelText(tag);
    infoText2 = labelText(tag + 1);
    infoLine1->setString(infoText1);
    infoLine2->setString(infoText2);
    // Each of the three nodes runs its own sequence, lasting 0.25 + 1.0 + 0.25 = 1.5 seconds.
    for (rt::Node* node : {static_cast<rt::Node*>(infoBubble), static_cast<rt::Node*>(infoLine2),
                           static_cast<rt::Node*>(infoLine1)})
        node->runAction(rt::Sequence::create(rt::FadeIn::create(kBubbleIn), rt::DelayTime::create(kBubbleStay),
                                             rt::FadeOut::create(kBubbleIn)));
}

// Switches to one kind with new tabs, a new container and a new list view. doEquip calls only
// createEquipScrollUI, so there the view stays and just its rows are replaced.
void UIManager::createEquipScroll(int kind) {
    if (!data || !equipLayer) return;
    // An unknown kind falls back to 1, which keeps the later kind - 1 indexes within 0 to 2.
    if (kind < 1 || kind > 3) kind = 1;
    equipKind = kind;
    scrollContainer = rt::Layer::create();
    data->LoadInven();
    // A tab tap redraws the tabs: the previous ones and their captions go first.
    while (rt::Node* old = equipLayer->getChildByTag(kTabTag)) old->removeFromParent();
    for (int t = 0; t < 3; ++t) {
        const rt::Vec2 at(w / 2.0f + kTabXOffsets[t], kTabY);
        equipTabs[t] = picture(equipLayer, kTabPictures[kind - 1][t], at, 2, kBottomCentre);
        equipTabs[t]->setTag(kTabTag);
        place(makeLabel(labelText(kTabCaptionRows[t]), 3), equipLayer,
              rt::Vec2(at.x + kTabCaptionShift[t], kTabCaptionY), 3,
              t == kind - 1 ? kChosenTabColour : kOtherTabColour, kBottomCentre)
            ->setTag(kTabTag);
    }
    std::vector<stEquipMent*>* list = equipListOf(*data, kind);
    equipListLength = list ? static_cast<int>(list->size()) : 0;
    listScrollView = listView(hostLayer, scrollContainer, w, hub_lists::kEquipViewHeight,
                              equipListLength * hub_lists::kEquipRowPitch, this);
    // All three offsets are set from this list's length, so a scroll position is not kept across a
    // change of tab.
    for (float& offset : equipOffsets) offset = hub_lists::equipStartOffset(equipListLength);
    if (data->tutorialStep == 11) doTutorial(11, equipTabs[1]->getPositionX(), h / 2.0f + 342.0f);
    createEquipScrollUI();
}

void UIManager::createEquipScrollUI() {
    if (!data || !scrollContainer) return;
    scrollContainer->removeAllChildren();
    data->createEquip(equipKind);
    std::vector<stEquipMent*>* list = equipListOf(*data, equipKind);
    if (!list) return;
    // Counted again after data->createEquip, because each row's height is worked out from the
    // length as well as the index.
    equipListLength = static_cast<int>(list->size());
    ScrollMenu* rows = ScrollMenu::nullcreate(rt::Vec2(0.0f, hub_lists::kViewY), rt::Size(w, hub_lists::kEquipViewHeight));
    rows->setPosition(rt::Vec2(0.0f, 0.0f));
    scrollContainer->addChild(rows, 1);
    if (listScrollView) listScrollView->setContentOffset(rt::Vec2(0.0f, equipOffsets[equipKind - 1]), false);
    const int kind = equipKind - 1;
    for (int i = 0; i < equipListLength; ++i) {
        const stEquipMent& e = *(*list)[i];
        const rt::Vec2 r(w / 2.0f + 141.0f, hub_lists::equipRowY(equipListLength, i));
        // A worn piece gets a plain plate instead of a button, so it cannot be put on a second
        // time.
        const bool worn = e.equipped != 0;
        picture(scrollContainer, worn ? "gear/weapon_bg_use.png" : "gear/weapon_bg.png", r, 0);
        place(makeLabel(e.name, 3), scrollContainer, rt::Vec2(r.x, r.y + 91), 1,
              worn ? rt::Color3B(255, 255, 255) : rt::Color3B(0, 0, 0));
        if (worn) {
            rt::Sprite* plate = picture(scrollContainer, "gear/button_useon.png", rt::Vec2(r.x, r.y - 80), 1);
            rt::Label* caption = addCaption(plate, labelText(53), 3);
            caption->setPositionY(27.0f);
        } else {
            // The button keeps the row index, not the entry, so the rows must be rebuilt whenever
            // the list changes order or length.
            rt::MenuItemImage* equip =
                button("gear/button_use.png", rt::Vec2(r.x, r.y - 80), kCentre, [this, i] { doEquip(i); });
            rt::Label* caption = addCaption(equip, labelText(52), 3);
            caption->setPositionY(27.0f);
            rows->addChild(equip);
            if (equipKind == 2 && data->tutorialStep == 12) {
                // The pointer goes where the button stands on screen, whatever the list's length.
                const rt::Vec2 onScreen = scrollContainer->convertToWorldSpace(equip->getPosition());
                doTutorial(12, onScreen.x, onScreen.y);
            }
        }
        rt::Sprite* frame = picture(scrollContainer, e.frame, rt::Vec2(r.x - 79, r.y + 6), 2);
        frame->setScale(kRowPictureScale);
        rt::Sprite* icon = picture(scrollContainer, e.icon, rt::Vec2(r.x - 79, r.y + 6), 1);
        icon->setScale(kRowPictureScale);
        // Indexes 0 to 68 give tags 40 to 108, the range EquipStatTouchEnded tests for.
        icon->setTag(e.invenIndex + 40);
        // These offsets are fixed numbers and do not follow kRowPictureScale; a new scale needs
        // them adjusted by hand.
        rt::Sprite* tier = picture(scrollContainer, e.gradePicture, rt::Vec2(r.x - 79 - 20.9f, r.y + 6 + 41.25f), 3);
        tier->setScale(kRowPictureScale);
        const rt::Size f = frame->getContentSize();
        // The count sits on the frame's lower left corner. Content size ignores the scale, so it
        // is multiplied in: a frame 200 wide puts the corner 200 * 0.55 / 2 = 55 left of its
        // centre.
        rt::Label* count = place(makeLabel(formatText("X%d", {e.count}), 0), scrollContainer,
                                 rt::Vec2(r.x - 79 - f.width * kRowPictureScale / 2,
                                          r.y + 6 - f.height * kRowPictureScale / 2),
                                 3, rt::Color3B(255, 255, 255), kBottomLeft);
        outline(count);
        picture(scrollContainer, kStatIcons[kind][0], rt::Vec2(r.x + 12, r.y + 28), 1);
        picture(scrollContainer, kStatIcons[kind][1], rt::Vec2(r.x + 12, r.y - 17), 1);
        place(makeLabel(formatText("%d", {e.statA}), 0), scrollContainer, rt::Vec2(r.x + 36, r.y + 28), 1, kPurple,
              kLeftMiddle);
        // Only weapons have SPD as their second figure, hence green for kind 1 alone.
        place(makeLabel(formatText("%d", {e.statB}), 0), scrollContainer, rt::Vec2(r.x + 36, r.y - 17), 1,
              equipKind == 1 ? kGreen : kPurple, kLeftMiddle);
    }
}
