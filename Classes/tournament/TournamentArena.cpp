// The title card (waiting room, names, FIGHT) and the arena with its top bar and life bars.
#include "content/LabelTable.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/EaseExponentialIn.h"
#include "runtime/actions/EaseExponentialOut.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/MoveTo.h"
#include "runtime/actions/ScaleTo.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressActions.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "tournament/TourText.h"
#include "tournament/TournamentScene.h"

namespace {

constexpr int kFightCaptionRow = 38;
constexpr float kFighterNameY = 1026.0f;  // the fighters' names, inside the top bar
const rt::Color3B kWaitingLevelColour(255, 64, 40);

// The label is already attached to its parent when returned, so callers only colour or animate it.
// `position` is in the parent's own coordinates, which matters when the parent is a button.
rt::Label* textAt(rt::Node* parent, const std::string& text, const std::string& font, int size,
                  const rt::Vec2& anchor, const rt::Vec2& position, int z) {
    rt::Label* label = rt::Label::createWithTTF(text, font, static_cast<float>(size));
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label, z);
    return label;
}

rt::Sprite* pictureAt(rt::Node* parent, const std::string& picture, const rt::Vec2& anchor,
                      const rt::Vec2& position, int z) {
    rt::Sprite* sprite = rt::Sprite::create(picture);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

std::string levelText(int level) {
    return tour_text::numbered("Lv.%d", level);
}

using tour_text::numbered;

// Transparent, then after `wait` fades in over 0.5 s.
void fadeInAfter(rt::Node* node, float wait, float fade) {
    // Hidden at once rather than by the action, or the node would show during the wait. The fade
    // lasts `fade` seconds: 0.25 on the title card, 0.5 in the arena.
    node->setOpacity(0);
    node->runAction(rt::Sequence::create(rt::DelayTime::create(wait), rt::FadeIn::create(fade)));
}

}  // namespace

void TournamentScene::createBG() {
    pictureAt(bgLayer_, "tournament/fight/fight1_bg.png", rt::Vec2(0.5f, 0.0f),
              rt::Vec2(visibleSize_.width / 2.0f, 0.0f), 0);
    createChara(0);
    // Runs createChara at most once, for the opponent's slot if it lies within 1..13. setLeague
    // sets it to 1, 9 or 13 for rounds 0, 1 and 2.
    for (int slot = 1; slot <= 13; ++slot)
        if (slot == tourManager_->opponentSlot) createChara(slot);
}

// Lays out the title card around the centre line, the knight on the left and her opponent on the
// right. The texts are read from the manager's slots now, so the round must already be built by
// setLeague.
void TournamentScene::createUI() {
    const float cx = visibleSize_.width / 2.0f;
    const int league = tourManager_->currentLeague;
    const std::string font = fontPath();
    const TourManager::s_Chara& knight = tourManager_->chara[0];
    const TourManager::s_Chara& rival = opponent();

    pictureAt(uiLayer_, "option/button_mainmenu_bg.png", rt::Vec2(0.5f, 0.0f), rt::Vec2(cx, 0.0f), 0);
    pictureAt(uiLayer_, numbered("tournament/fight/logo_tournament%d.png", league), rt::Vec2(0.5f, 0.0f),
              rt::Vec2(cx, 894.0f), 1);
    // After a reset the league is 0, which would index the names at -1; the title then stays
    // blank.
    const std::string leagueName = league >= 1 && league <= 6 ? tourManager_->leagueName[league - 1] : "";
    textAt(uiLayer_, leagueName, font, fontSize(1), rt::Vec2(0.5f, 0.5f), rt::Vec2(cx, 968.0f), 2);
    textAt(uiLayer_, tourManager_->roundTitle, font, fontSize(1), rt::Vec2(0.5f, 0.5f), rt::Vec2(cx, 916.0f),
           2)
        ->setColor(rt::Color3B(238, 11, 73));

    // Half the height is added because the picture is placed by its middle: one 100 high stands at
    // 457, with its foot at 407.
    rt::Sprite* versus = rt::Sprite::create("tournament/fight/vs.png");
    versus->setPosition(rt::Vec2(cx, 407.0f + versus->getContentSize().height / 2.0f));
    uiLayer_->addChild(versus, 1);
    // Narrows to no width and widens again, like a card turning over, in 0.5 s altogether.
    versus->runAction(
        rt::Sequence::create(rt::ScaleTo::create(0.25f, 0.0f, 1.0f), rt::ScaleTo::create(0.25f, 1.0f)));

    // One picture serves both sides, mirrored for the knight. The inner edges stand 5 to each side
    // of the centre, leaving a gap of 10.
    pictureAt(uiLayer_, "tournament/fight/namebox_fight.png", rt::Vec2(1.0f, 0.0f),
              rt::Vec2(cx - 5.0f, 120.0f), 1)
        ->setFlippedX(true);
    pictureAt(uiLayer_, "tournament/fight/namebox_fight.png", rt::Vec2(0.0f, 0.0f),
              rt::Vec2(cx + 5.0f, 120.0f), 1);

    // These come to 31 left and 31 right of the centre; with a width of 640, x is 289 and 351.
    // Each text is anchored at its inner edge, so a long name grows outwards and does not cross
    // into the other fighter's half.
    const float leftX = cx - 85.0f + 54.0f, rightX = cx + 85.0f - 54.0f;
    rt::Label* knightName =
        textAt(uiLayer_, knight.name, font, fontSize(9), rt::Vec2(1.0f, 0.5f), rt::Vec2(leftX, 214.0f), 2);
    rt::log("Name Pos : %f", knightName->getPositionX());
    rt::Label* knightLevel = textAt(uiLayer_, levelText(knight.level), font, fontSize(1),
                                    rt::Vec2(1.0f, 0.5f), rt::Vec2(leftX, 168.0f), 2);
    rt::Label* rivalName =
        textAt(uiLayer_, rival.name, font, fontSize(9), rt::Vec2(0.0f, 0.5f), rt::Vec2(rightX, 214.0f), 2);
    rt::Label* rivalLevel = textAt(uiLayer_, levelText(rival.level), font, fontSize(1), rt::Vec2(0.0f, 0.5f),
                                   rt::Vec2(rightX, 168.0f), 2);
    // A brighter red than (207, 29, 0), which reads at 3.8:1 at most, even on black.
    knightLevel->setColor(kWaitingLevelColour);
    rivalLevel->setColor(kWaitingLevelColour);
    // The names appear from 0.25 to 0.5 s, while the versus picture widens again, so both finish
    // together.
    for (rt::Node* text : {knightName, knightLevel, rivalName, rivalLevel}) fadeInAfter(text, 0.25f, 0.25f);

    // The callback holds a bare `this`, so the button must not outlive the scene.
    rt::MenuItemImage* fight =
        rt::MenuItemImage::create("tournament/fight/button_fight.png", "tournament/fight/button_fight.png",
                                  [this](rt::Ref*) { doFight(); });
    fight->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    fight->setPosition(rt::Vec2(cx, 22.0f));
    const rt::Size button = fight->getContentSize();
    // A child of the button, so it moves along with it and its centre is half the button's size:
    // (100, 40) on a picture of 200 by 80.
    rt::Label* caption =
        textAt(fight, g_LabelData.text(kFightCaptionRow, 0, dataManager_->language), font, fontSize(3),
               rt::Vec2(0.5f, 0.5f), rt::Vec2(button.width / 2.0f, button.height / 2.0f), 0);
    caption->setColor(rt::Color3B(0, 0, 0));
    rt::Menu* menu = rt::Menu::create(fight);
    // With the menu at the origin, the button's position above reads as a position in the layer.
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    uiLayer_->addChild(menu, 1);
}

// Plays the change from title card to arena on one clock. From 0 to 1 s the arena drops over the
// waiting room; from 1 s the flag drops for a second and the fence slides in for half a second.
// Between 1 and 1.5 s the top bar, texts and life bars fade in while the life bars fill, and at
// 1.5 s the fighters are created and createReady runs. The delays are separate literals, so
// changing one means checking the others.
void TournamentScene::createMap() {
    const float cx = visibleSize_.width / 2.0f;
    const float h = visibleSize_.height;
    const int league = tourManager_->currentLeague;
    const std::string font = fontPath();
    const TourManager::s_Chara& knight = tourManager_->chara[0];
    const TourManager::s_Chara& rival = opponent();

    // Starts with its foot at the top edge, out of view, and at depth 1 covers the waiting room
    // picture at depth 0 as it comes down.
    arena_ = pictureAt(bgLayer_, "tournament/fight/fight3_bg.png", rt::Vec2(0.5f, 0.0f), rt::Vec2(cx, h), 1);
    arena_->runAction(rt::EaseExponentialIn::create(rt::MoveTo::create(1.0f, rt::Vec2(cx, 0.0f))));
    flag_ = pictureAt(bgLayer_, numbered("tournament/fight/flag%d.png", league), rt::Vec2(0.5f, 0.0f),
                      rt::Vec2(cx, h), 2);
    flag_->runAction(
        rt::Sequence::create(rt::DelayTime::create(1.0f),
                             rt::EaseExponentialOut::create(rt::MoveTo::create(1.0f, rt::Vec2(cx, 465.0f)))));
    fence_ = rt::Sprite::create("tournament/fight/fence.png");
    fence_->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    // Starts wholly off the left side: with cx 320 and a fence 640 wide, its middle is at -640 and
    // its right edge at -320.
    fence_->setPosition(rt::Vec2(-cx - fence_->getContentSize().width / 2.0f, 0.0f));
    uiLayer_->addChild(fence_, 1);
    fence_->runAction(
        rt::Sequence::create(rt::DelayTime::create(1.0f),
                             rt::EaseExponentialOut::create(rt::MoveTo::create(0.5f, rt::Vec2(cx, 0.0f)))));

    rt::Node* topBar = pictureAt(uiLayer_, "tournament/fight/fight_life_bg.png", rt::Vec2(0.5f, 0.0f),
                                 rt::Vec2(cx, 987.0f), 1);
    // Depth 3 puts the emblem over the life bars and texts at 2, which in turn stand over the top
    // bar at 1.
    rt::Node* emblem = pictureAt(uiLayer_, "tournament/fight/logo_icon_bg.png", rt::Vec2(0.5f, 0.0f),
                                 rt::Vec2(cx, 967.0f), 3);
    const rt::Color3B knightTint(255, 185, 185), rivalTint(185, 240, 255);
    // Here the texts are anchored at their outer edges, 282 from the centre, so they grow inwards,
    // the reverse of the title card.
    rt::Label* knightLevel = textAt(uiLayer_, levelText(knight.level), font, fontSize(1),
                                    rt::Vec2(0.0f, 0.0f), rt::Vec2(cx - 282.0f, 1059.0f), 2);
    rt::Label* rivalLevel = textAt(uiLayer_, levelText(rival.level), font, fontSize(1), rt::Vec2(1.0f, 0.0f),
                                   rt::Vec2(cx + 282.0f, 1059.0f), 2);
    // The names stand inside the top bar, between the life bars and the levels: the bar's foot is
    // at 987, and at 963 the pale names stood half on the sky.
    rt::Label* knightName = textAt(uiLayer_, knight.name, font, fontSize(9), rt::Vec2(0.0f, 0.0f),
                                   rt::Vec2(cx - 282.0f, kFighterNameY), 2);
    rt::Label* rivalName = textAt(uiLayer_, rival.name, font, fontSize(9), rt::Vec2(1.0f, 0.0f),
                                  rt::Vec2(cx + 282.0f, kFighterNameY), 2);
    knightLevel->setColor(knightTint);
    knightName->setColor(knightTint);
    rivalLevel->setColor(rivalTint);
    rivalName->setColor(rivalTint);

    playerLife_ = rt::Sprite::create("tournament/fight/bar_life1.png");
    enemyLife_ = rt::Sprite::create("tournament/fight/bar_life2.png");
    playerBar_ = rt::ProgressBar::create(playerLife_);
    enemyBar_ = rt::ProgressBar::create(enemyLife_);
    // The midpoint is the end that stays put as a bar changes. Both use the end nearest the
    // centre, so lost life disappears from the outer ends inwards.
    playerBar_->setMidpoint(rt::Vec2(1.0f, 0.5f));
    enemyBar_->setMidpoint(rt::Vec2(0.0f, 0.5f));
    for (rt::ProgressBar* bar : {playerBar_, enemyBar_}) {
        // Only the width follows the percentage; the height stays full. Both bars start empty so
        // that they can be seen filling.
        bar->setBarChangeRate(rt::Vec2(1.0f, 0.0f));
        bar->setPercentage(0.0f);
    }
    // Anchored at the inner ends, 41 from the centre, which keeps the two bars symmetrical
    // whatever the width of their pictures.
    playerBar_->setAnchorPoint(rt::Vec2(1.0f, 0.0f));
    playerBar_->setPosition(rt::Vec2(cx - 41.0f, 999.0f));
    enemyBar_->setAnchorPoint(rt::Vec2(0.0f, 0.0f));
    enemyBar_->setPosition(rt::Vec2(cx + 41.0f, 999.0f));
    uiLayer_->addChild(playerBar_, 2);
    uiLayer_->addChild(enemyBar_, 2);

    // The casts give the braced list a single element type; with labels, bars and plain nodes
    // mixed, the loop would not compile.
    for (rt::Node* node :
         {topBar, emblem, static_cast<rt::Node*>(knightLevel), static_cast<rt::Node*>(rivalLevel),
          static_cast<rt::Node*>(knightName), static_cast<rt::Node*>(rivalName),
          static_cast<rt::Node*>(playerBar_), static_cast<rt::Node*>(enemyBar_)})
        fadeInAfter(node, 1.0f, 0.5f);
    // getPlayerHP is called now, when the action is built, not after the delay, and its result is
    // the percentage the bar fills to. The fighters' life must therefore be set before createMap
    // runs; the same holds for the opponent's bar.
    playerBar_->runAction(
        rt::Sequence::create(rt::DelayTime::create(1.0f), rt::ProgressTo::create(0.5f, getPlayerHP())));
    enemyBar_->runAction(
        rt::Sequence::create(rt::DelayTime::create(1.0f), rt::ProgressTo::create(0.5f, getEnemyHP())));

    // Copied by value, so the figure created 1.5 s later is for the opponent this arena was built
    // for, even if the manager's slot number changes meanwhile.
    const int rivalSlot = tourManager_->opponentSlot;
    after(1.5f, [this] { createChara(0); });
    // createReady shares the opponent's callback so that it runs after that figure's createChara
    // call, at the moment the life bars are full.
    after(1.5f, [this, rivalSlot] {
        createChara(rivalSlot);
        createReady();
    });
}
