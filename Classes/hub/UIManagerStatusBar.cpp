// The knight's status bar: name, level with the EXP bar and numbers, gold, and love out of the
// maximum. Rebuilt, not updated: every build takes the current values.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "hub/UIManager.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressActions.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"

namespace {
const rt::Color3B kPaleText(207, 200, 186);
const rt::Color3B kGoldText(255, 183, 58);
const rt::Color3B kLoveText(255, 0, 0);
}  // namespace

// The division drops the fraction: 50 of 120 gives 41. The result is not held to 100, so 150 of
// 100 gives 150, and a needed EXP of 0 or less gives 0 instead of a division by zero.
int UIManager::expPercent(int exp, int expNeeded) {
    if (expNeeded <= 0) return 0;
    // In 64 bits: a stored EXP can be large enough for exp * 100 to leave int.
    return static_cast<int>(std::clamp<int64_t>(int64_t{exp} * 100 / expNeeded, INT_MIN, INT_MAX));
}

// Draws from the status strings as they stand, so a caller that wants current values must call
// refreshStatusTexts first. nameSlot is used for the name's label alone; the other texts use slot
// 0. The label and bar members are overwritten by each build, so KnightInfoRefrash writes to the
// bar built last.
void UIManager::buildStatusBar(rt::Layer* layer, int nameSlot) {
    if (!layer) return;
    const float cx = w / 2.0f;
    auto plate = [&](const char* picture, float x, float y) {
        rt::Sprite* sprite = rt::Sprite::create(picture);
        sprite->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        sprite->setPosition(rt::Vec2(x, y));
        layer->addChild(sprite, 0);
        return sprite;
    };
    auto text = [&](const std::string& value, int slot, const rt::Vec2& anchor, float x, float y, int z,
                    const rt::Color3B& colour) {
        rt::Label* label = makeLabel(value, slot);
        label->setAnchorPoint(anchor);
        label->setPosition(rt::Vec2(x, y));
        label->setColor(colour);
        layer->addChild(label, z);
        return label;
    };
    const rt::Vec2 leftMiddle(0.0f, 0.5f);
    const rt::Vec2 rightMiddle(1.0f, 0.5f);

    plate("main/bar_main_name.png", cx - 11.0f, 1044.0f);
    text(statusName, nameSlot, rt::Vec2(0.5f, 0.5f), cx, 1085.0f, 1, kPaleText);
    rt::Sprite* frame = plate("main/bar_exp1.png", cx, 997.0f);
    expBar = rt::ProgressBar::create(rt::Sprite::create("main/bar_exp2.png"));
    // With the midpoint on the left edge and change along x only, the bar grows from left to
    // right.
    expBar->setMidpoint(rt::Vec2(0.0f, 0.5f));
    expBar->setBarChangeRate(rt::Vec2(1.0f, 0.0f));
    expBar->setAnchorPoint(rt::Vec2(0.0f, 0.0f));
    // The frame is centred on cx while the bar is placed by its left edge, so half the frame's
    // width is taken off and 17 added for the inset: a frame 600 wide puts the bar at cx - 283.
    expBar->setPosition(rt::Vec2(cx - frame->getContentSize().width / 2.0f + 17.0f, 997.0f));
    layer->addChild(expBar, 1);
    levelLabel = text(statusLevel, 0, leftMiddle, cx - 276.0f, 1018.0f, 2, kPaleText);
    expLabel = text(statusExp, 0, rightMiddle, cx + 270.0f, 1018.0f, 2, kPaleText);
    plate("main/bar_main_money.png", cx - 208.0f, 948.0f);
    goldLabel = text(statusGold, 0, rightMiddle, cx - 135.0f, 969.0f, 1, kGoldText);
    plate("main/bar_main_heart.png", cx + 9.0f, 948.0f);
    loveLabel = text(statusLove, 0, rightMiddle, cx + 73.0f, 969.0f, 1, kLoveText);
}

// With no data or no knight the bar reads as empty.
int UIManager::currentExpPercent() const {
    if (!data || !data->knight) return 0;
    return expPercent(data->knight->exp, data->knight->maxExp);
}

// Refreshes the strings before building, because the labels take their text at creation, and sets
// the bar to its value at once.
void UIManager::createKnightInfo2(rt::Layer* layer) {
    refreshStatusTexts();
    buildStatusBar(layer, 0);
    if (expBar) expBar->setPercentage(static_cast<float>(currentExpPercent()));
}

// Builds with the strings as they are, without a refresh, and lets the bar run up from 0 to its
// value in a tenth of a second.
void UIManager::createKnightInfo() {
    buildStatusBar(menuBarLayer, 2);
    // buildStatusBar returns early without a layer, so there may be no bar to animate.
    if (!expBar) return;
    expBar->setPercentage(0.0f);
    expBar->runAction(rt::ProgressTo::create(0.1f, static_cast<float>(currentExpPercent())));
}

void UIManager::KnightInfoRefrash() {
    // The name is held back over the refresh and restored, so this call changes the numbers and
    // never the name; the name's label is not touched either.
    const std::string name = statusName;
    refreshStatusTexts();
    statusName = name;
    if (levelLabel) levelLabel->setString(statusLevel);
    if (goldLabel) goldLabel->setString(statusGold);
    if (loveLabel) loveLabel->setString(statusLove);
    if (expLabel) expLabel->setString(statusExp);
    // Runs from whatever the bar shows now, not from 0 as on a fresh build.
    if (expBar) expBar->runAction(rt::ProgressTo::create(0.1f, static_cast<float>(currentExpPercent())));
}

void UIManager::KnightInfoShow() {
    // menuBarLayer also holds the tab bar from createMainButton, so the fade is run on a layer
    // that both share.
    if (menuBarLayer) menuBarLayer->runAction(rt::FadeIn::create(kFadeSeconds));
}

void UIManager::KnightInfoHide() {
    if (menuBarLayer) menuBarLayer->runAction(rt::FadeOut::create(kFadeSeconds));
}
