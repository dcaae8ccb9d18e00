// The gift popup: the gifts the smith owns, one row per gift and grade, beside the knight's love and
// stats. Giving one adds its love, uses the piece up and starts her thank-you conversation.
#include "hub/UIManager.h"

#include "application/ScrollMenu.h"
#include "application/SoundManager.h"
#include "content/TextFormatter.h"
#include "hub/HubListGeometry.h"
#include "hub/PopupParts.h"
#include "runtime/actions/MoveBy.h"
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
constexpr const char* kStatBars[5] = {"gear/bar_hp.png", "gear/bar_atk.png", "gear/bar_def.png", "gear/bar_spd.png",
                                      "gear/bar_cri.png"};
const rt::Color3B kStatColours[5] = {{167, 0, 89}, {109, 22, 223}, {217, 145, 8}, {70, 212, 40}, {56, 222, 255}};
const rt::Color3B kLoveColour{254, 127, 127};
constexpr int kGiveGiftRow = 75;
constexpr float kKnightShift = 70.0f;
}  // namespace

// Lays out the same panel as the equipment popup, but its figures get no touch listeners. The list
// is built before the fades, since createGiftScroll creates the container that the last fade works
// on.
void UIManager::createGift() {
    if (!data || !giftLayer || !giftTopLayer) return;
    if (talkMenu) talkMenu->setEnabled(false);
    giftLayer->removeAllChildren();
    giftTopLayer->removeAllChildren();
    const rt::Vec2 p(w / 2.0f - 177.0f, h / 2.0f + 388.0f);
    picture(giftLayer, "option/option_long_bg.png", rt::Vec2(w / 2.0f + 142.0f, h / 2.0f - 39.0f), 1);
    picture(giftLayer, "gear/stamina_bg.png", p, 1);
    // Kept in a member so that doUseGift can write the new love value into it.
    giftLoveLabel = place(makeLabel(statusLove, 0), giftLayer, rt::Vec2(p.x - 75, p.y - 36), 2, kLoveColour);
    const stKnightInfo* k = data->knight.get();
    // A missing knight gives five zeros. The order is HP, ATK, DEF, SPD, CRI, matching kStatBars
    // and kStatColours by index.
    const float stats[5] = {k ? k->maxHp : 0, k ? k->atk : 0, k ? k->def : 0, k ? k->spd : 0, k ? k->cri : 0};
    for (int i = 0; i < 5; ++i) {
        picture(giftLayer, kStatBars[i], rt::Vec2(p.x - 30, p.y + 65 - 40 * i), 2, kLeftMiddle);
        giftStatLabels[i] = place(makeLabel(formatText("%d", {static_cast<int>(stats[i])}), 0), giftLayer,
                                  rt::Vec2(p.x + 112, p.y + 82 - 40 * i), 2, kStatColours[i], kRightMiddle);
    }
    createGiftScroll();
    bottomBarWithClose(*this, giftTopLayer);
    fadeInChildren(giftLayer);
    fadeInChildren(giftTopLayer);
    fadeInChildren(scrollContainer);
}

// Loads the inventory, makes a new container and list view, and leaves the rows to
// createGiftScrollUI. It overwrites listScrollView, so a list that is still open has to be dropped
// first, as doUseGift does.
void UIManager::createGiftScroll() {
    if (!data) return;
    scrollContainer = rt::Layer::create();
    data->LoadInven();
    giftRowCount = static_cast<int>(data->giftList.size());
    // The content is one pitch per gift plus 53, so even an empty list has a height of 53.
    listScrollView = listView(hostLayer, scrollContainer, w, hub_lists::kGiftViewHeight,
                              giftRowCount * hub_lists::kGiftRowPitch + 53.0f, this);
    giftStartOffset = hub_lists::giftStartOffset(giftRowCount);
    createGiftScrollUI();
}

void UIManager::createGiftScrollUI() {
    if (!data || !scrollContainer) return;
    scrollContainer->removeAllChildren();
    data->createGift();
    ScrollMenu* rows = ScrollMenu::nullcreate(rt::Vec2(0.0f, hub_lists::kViewY), rt::Size(w, hub_lists::kGiftViewHeight));
    rows->setPosition(rt::Vec2(0.0f, 0.0f));
    scrollContainer->addChild(rows, 1);
    if (listScrollView) listScrollView->setContentOffset(rt::Vec2(0.0f, giftStartOffset), false);
    // Read after data->createGift rather than taken from giftRowCount, so the loop and the row
    // heights match the list as it is now.
    const int n = static_cast<int>(data->giftList.size());
    for (int i = 0; i < n; ++i) {
        const stEquipMent& e = *data->giftList[i];
        const rt::Vec2 c(w / 2.0f + 141.0f, hub_lists::giftRowY(n, i));
        picture(scrollContainer, "gear/gift_bg.png", c, 0);
        // The button remembers the row's index in giftList, so it is valid only as long as that
        // list keeps its order; doUseGift checks the range again.
        rt::MenuItemImage* give =
            button("gear/button_use.png", rt::Vec2(c.x, c.y - 80), kCentre, [this, i] { doUseGift(i); });
        addCaption(give, labelText(kGiveGiftRow), 3);
        rows->addChild(give);
        place(makeLabel(e.name, 3), scrollContainer, rt::Vec2(c.x, c.y + 91), 1, rt::Color3B(0, 0, 0));
        picture(scrollContainer, e.icon, rt::Vec2(c.x - 79, c.y + 6), 1)->setScale(0.64f);
        rt::Sprite* frame = picture(scrollContainer, e.frame, rt::Vec2(c.x - 79, c.y + 6), 2);
        frame->setScale(0.6f);
        picture(scrollContainer, e.gradePicture, rt::Vec2(c.x - 101.8f, c.y + 51), 3)->setScale(0.6f);
        const rt::Size f = frame->getContentSize();
        // The frame is drawn at 0.6, so 0.3 of its content size is half its drawn size: a frame
        // 100 wide has its left edge 30 from the centre. Changing the frame's scale means changing
        // both factors.
        rt::Label* count = place(makeLabel(formatText("X%d", {e.count}), 0), scrollContainer,
                                 rt::Vec2(c.x - 79 - 0.3f * f.width, c.y + 6 - 0.3f * f.height), 3,
                                 rt::Color3B(255, 255, 255), kBottomLeft);
        outline(count);
        place(makeLabel(formatText("+%d", {e.statA}), 0), scrollContainer, rt::Vec2(c.x + 36, c.y + 10.5f), 1,
              kLoveColour, kLeftMiddle);
    }
}

// Gives one piece away and ends the popup: the love text is refreshed, the list rebuilt, the popup
// closed and event 10 started. A row outside the list is logged and leaves everything as it was.
void UIManager::doUseGift(int row) {
    SoundManager::PlaySound(kButtonSound);
    if (!data || row < 0 || row >= static_cast<int>(data->giftList.size())) {
        rt::warn("UIManager: no gift row %d", row);
        return;
    }
    // This refers into giftList, so it is read for the log before UseGift changes the gifts and
    // not used afterwards.
    const stEquipMent& e = *data->giftList[row];
    rt::log("USE GIFT : %d[%d][+%d]", e.invenIndex, e.grade, e.statA);
    data->UseGift(row);
    // Must be set before closeGift, which starts event 9 when it finds 0 here; event 10 would then
    // come on top of it.
    if (talk) talk->giftGiven = 1;
    // createGift and createEquip print this same string, so the new value also shows when either
    // popup is next opened.
    statusLove = formatText("%d/%d", {data->love, data->maxLove});
    if (giftLoveLabel) giftLoveLabel->setString(statusLove);
    // The old list goes before a new one is made, and closeGift then fades out the refreshed rows.
    dropListView(listScrollView);
    createGiftScroll();
    closeGift();
    doTalkEvent(10);
}

void UIManager::closeGift() {
    if (talkBG) talkBG->setOpacity(255);
    createTalkBox();
    fadeOutChildren(giftLayer);
    fadeOutChildren(giftTopLayer);
    fadeOutChildren(scrollContainer);
    dropListView(listScrollView);
    scrollContainer = nullptr;
    giftLoveLabel = nullptr;
    // The labels live on until their fade ends, but no method can reach them through these members
    // any more.
    for (rt::WeakPtr<rt::Label>& label : giftStatLabels) label.reset();
    if (knightLayer) knightLayer->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(kKnightShift, 0)));
    // Event 9 is for leaving without a gift; after a gift doUseGift starts its own event.
    if (talk && talk->giftGiven == 0) doTalkEvent(9);
}
