/*
 * Sets up one bout and carries it from the preview to the first blow, with helpers the later
 * stages share. init stacks the layers under a black cover, copies both fighters' HP, books the
 * bout's time and fee and starts the preview. doFight clears that away and calls for the arena;
 * createReady plays the opening signs and starts doBattle three seconds later. phase_ marks the
 * stage and must be set before figures are made, since their form depends on it. Leaving the scene
 * resets the time scale.
 */
#include "tournament/TournamentScene.h"

#include "application/HubLink.h"
#include "application/ImageLabel.h"
#include "application/LogoScene.h"
#include "application/SoundManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/EaseExponentialIn.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/FadeTo.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/MoveTo.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/RotateBy.h"
#include "runtime/actions/ScaleTo.h"
#include "runtime/actions/Sequence.h"
#include "runtime/actions/Spawn.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/StoredTime.h"
#include "tournament/TourManager.h"

namespace {

// Offsets of one move each, row 0 the knight's and row 1 the rival's; every row sums to (0, 0).
const float kAttackMoves[2][11][2] = {
    {{0, 0},
     {-20, 0},
     {-57, -5},
     {0, 0},
     {242, 5},
     {-30, 14},
     {9, -18},
     {-144, 4},
     {-20, 0},
     {10, -5},
     {10, 5}},
    {{0, 0},
     {20, 0},
     {57, -5},
     {0, 0},
     {-242, 5},
     {30, 14},
     {-9, -18},
     {144, 4},
     {20, 0},
     {-10, -5},
     {-10, 5}},
};
// The sixth move is the recoil of 65 away from the striker, one step after the fifth attack move
// of 242 closes in, so the two tables have to stay in step.
const float kHitMoves[2][10][2] = {
    {{0, 0}, {-4, -2}, {0, 2}, {-6, -4}, {17, 0}, {-65, -9}, {58, 13}, {-20, 0}, {10, -2}, {10, 2}},
    {{0, 0}, {4, -2}, {0, 2}, {6, -4}, {-17, 0}, {65, -9}, {-58, 13}, {20, 0}, {-10, -2}, {-10, 2}},
};
// Row 0 moves the arena and the flag, row 1 the fence. Each row sums to (0, 0), so repeated blows
// leave them in place.
const float kShakeMoves[2][4][2] = {
    {{-5, 5}, {5, -5}, {10, 5}, {-10, -5}},
    {{4, -4}, {-4, 4}, {-3, -6}, {3, 6}},
};

void logFighter(const char* title, const TourManager::s_Chara& c) {
    rt::log("%s", title);
    rt::log("HP : %d", static_cast<int>(c.hp));
    rt::log("ATK : %d", static_cast<int>(c.atk));
    rt::log("DEF : %d", static_cast<int>(c.def));
    rt::log("CRI : %d", static_cast<int>(c.cri));
    rt::log("SPD : %f", c.speed);
}

}  // namespace

// When the layer cannot be made the caller still gets a scene, though an empty one.
rt::Scene* TournamentScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (TournamentScene* layer = TournamentScene::create())
        scene->addChild(layer);
    else
        rt::warn("TournamentScene: the bout layer could not be made");
    return scene;
}

TournamentScene* TournamentScene::create() {
    return rt::createAutoreleased<TournamentScene>();
}

TournamentScene::TournamentScene() {
    rt::Director* director = rt::Director::getInstance();
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
}

TournamentScene::~TournamentScene() = default;

// opponent() reads opponentSlot from tourManager_, so the slot must be chosen before the scene is
// made, and tourManager_ fetched before the HP is copied.
bool TournamentScene::init() {
    if (!rt::Layer::init()) return false;
    setKeyboardEnabled(true);
    dataManager_ = DataManager::get_instance();
    tourManager_ = TourManager::get_instance();
    soundManager_ = SoundManager::getInstance();
    SoundManager::PlayBGM("sound/battle.mp3");

    bgLayer_ = rt::Layer::create();
    addChild(bgLayer_, 0);
    playerLayer_ = rt::Layer::create();
    addChild(playerLayer_, 1);
    enemyLayer_ = rt::Layer::create();
    addChild(enemyLayer_, 1);
    uiLayer_ = rt::Layer::create();
    addChild(uiLayer_, 2);

    // Opaque at first, so the bout fades in from black. At z 10 it lies over the other layers;
    // hits, the ready signs and the ending use it again for tints and dimming.
    cover_ = rt::ColorLayer::create(rt::Color4B(0, 0, 0, 255));
    addChild(cover_, 10);
    cover_->runAction(rt::FadeOut::create(0.5f));

    // Blows subtract from these whole-number copies, while chara keeps the full HP that the bars
    // divide by.
    playerHp_ = static_cast<int>(tourManager_->chara[0].hp);
    enemyHp_ = static_cast<int>(opponent().hp);

    {
        rt::StoreBatch batch;  // the bout's time and the league's fee land together
        // Every bout starts the hour before the talk menu offers the tournament again.
        dataManager_->tournamentTime = rt::Clock::getInstance().now() + stored_time::kTournamentWait;
        dataManager_->SaveTournamentTime();

        // The league's fee is owed once, at the first bout of its bracket.
        if (tourManager_->pendingFee > 0) {
            dataManager_->gold -= tourManager_->pendingFee;
            dataManager_->SaveGold();
            // Cleared so that the next bout's init does not charge the fee again.
            tourManager_->pendingFee = 0;
        }
    }

    // createChara reads phase_: kPreview adds silhouettes, other stages build the clipped arena
    // form. So it is set before the calls below.
    phase_ = kPreview;
    LoadData();
    createBG();
    createUI();
    return true;
}

void TournamentScene::onEnter() {
    rt::Layer::onEnter();
    addTouchListener(true);
}

void TournamentScene::onExit() {
    // However the bout is left, the game outside it runs at normal speed.
    rt::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    LogoScene::purgeLeavingLayer(this);
    // The blow, ready and ending methods use cover_ without a null check, so none of them may run
    // after this.
    cover_ = nullptr;
    rt::Layer::onExit();
}

// Accepts the touch, while the move and end handlers below are empty, so a touch here changes
// nothing in the bout.
bool TournamentScene::onTouchBegan(rt::Touch*, rt::Event*) {
    return true;
}
void TournamentScene::onTouchMoved(rt::Touch*, rt::Event*) {}
void TournamentScene::onTouchEnded(rt::Touch*, rt::Event*) {}

void TournamentScene::onKeyReleased(rt::KeyCode key, rt::Event*) {
    if (key == rt::KeyCode::BACK) doClosePop();
}

// Empty, so the back key leaves the bout running.
void TournamentScene::doClosePop() {}

const TourManager::s_Chara& TournamentScene::opponent() const {
    return tourManager_->chara[tourManager_->opponentSlot];
}

// Turns the plain tables into the vectors the actions take. The bounds 11, 10 and 4 match the
// counts that doAttack and the move methods use, so a change in length has to be made in both
// places.
void TournamentScene::LoadData() {
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 11; ++i)
            attackMoves_[row][i] = rt::Vec2(kAttackMoves[row][i][0], kAttackMoves[row][i][1]);
        for (int i = 0; i < 10; ++i) hitMoves_[row][i] = rt::Vec2(kHitMoves[row][i][0], kHitMoves[row][i][1]);
        for (int i = 0; i < 4; ++i)
            shakeMoves_[row][i] = rt::Vec2(kShakeMoves[row][i][0], kShakeMoves[row][i][1]);
    }
    logFighter("__PLAYER PVP DATA__", tourManager_->chara[0]);
    logFighter("__ENEMY PVP DATA__", opponent());
}

void TournamentScene::doFight() {
    // A second press finds phase_ at kSetUp and does nothing, so the arena is built once.
    if (phase_ != kPreview) return;
    SoundManager::PlaySound("sound/button1.wav");
    phase_ = kSetUp;

    const float half = visibleSize_.width / 2.0f;
    auto slideAway = [](rt::Node* layer, float dx) {
        for (rt::Node* child : layer->getChildren())
            child->runAction(rt::Sequence::create(
                rt::EaseExponentialIn::create(rt::MoveBy::create(0.5f, rt::Vec2(dx, 0.0f))),
                rt::RemoveSelf::create()));
    };
    // The body stands 182 from the middle, so half the width plus 100 takes it 282 past its edge
    // before it is removed.
    slideAway(playerLayer_, -half - 100.0f);
    slideAway(enemyLayer_, half + 100.0f);
    for (rt::Node* layer : {static_cast<rt::Node*>(uiLayer_), static_cast<rt::Node*>(bgLayer_)})
        for (rt::Node* child : layer->getChildren())
            child->runAction(rt::Sequence::create(rt::FadeOut::create(0.5f), rt::RemoveSelf::create()));
    // Comes after the loops, so whatever it adds to these layers is not caught by the fades and
    // removals.
    createMap();
}

// Lays out a three second show by fixed delays: the signs cross until 1.8, the word follows until
// 3.0 and the light bar ends at 2.9. A changed duration must be matched in the others and in the
// final delay.
void TournamentScene::createReady() {
    const float cx = visibleSize_.width / 2.0f;
    cover_->setOpacity(100);
    cover_->runAction(rt::Sequence::create(rt::DelayTime::create(1.6f), rt::FadeOut::create(0.2f)));

    auto banner = [&](const char* picture, float fromX, float y, float toX) {
        rt::Sprite* s = rt::Sprite::create(picture);
        s->setPosition(rt::Vec2(fromX, y));
        s->setOpacity(127);
        uiLayer_->addChild(s, 2);
        s->runAction(rt::Sequence::create(rt::MoveTo::create(0.5f, rt::Vec2(cx, y)),
                                          rt::DelayTime::create(0.8f),
                                          rt::MoveTo::create(0.5f, rt::Vec2(toX, y))));
        s->runAction(rt::Sequence::create(rt::FadeIn::create(0.5f), rt::DelayTime::create(0.8f),
                                          rt::FadeOut::create(0.5f), rt::RemoveSelf::create()));
    };
    banner("tournament/fight/ready1.png", cx - 600.0f, 589.0f, cx + 600.0f);
    banner("tournament/fight/ready2.png", cx + 600.0f, 535.0f, cx - 600.0f);

    rt::Sprite* word = rt::Sprite::create("tournament/fight/ready3.png");
    word->setPosition(rt::Vec2(cx, 590.0f));
    word->setOpacity(0);
    word->setScale(1.7f);
    uiLayer_->addChild(word, 4);
    word->runAction(rt::Sequence::create(
        rt::DelayTime::create(1.8f), rt::ScaleTo::create(0.2f, 1.0f), rt::DelayTime::create(0.5f),
        rt::ScaleTo::create(0.2f, 0.8f), rt::ScaleTo::create(0.1f, 0.9f, 0.4f),
        rt::ScaleTo::create(0.1f, 0.9f, 0.2f), rt::ScaleTo::create(0.1f, 0.0f)));
    word->runAction(rt::Sequence::create(rt::DelayTime::create(1.8f), rt::FadeIn::create(0.2f),
                                         rt::DelayTime::create(0.7f), rt::FadeTo::create(0.1f, 200),
                                         rt::FadeTo::create(0.1f, 50), rt::FadeOut::create(0.1f),
                                         rt::RemoveSelf::create()));

    rt::Sprite* circle = rt::Sprite::create("tournament/fight/ready_circle.png");
    circle->setPosition(rt::Vec2(cx, 590.0f));
    circle->setOpacity(0);
    uiLayer_->addChild(circle, 1);
    circle->runAction(rt::Sequence::create(rt::FadeIn::create(0.4f), rt::DelayTime::create(2.2f),
                                           rt::FadeOut::create(0.4f), rt::RemoveSelf::create()));
    circle->runAction(rt::RotateBy::create(3.0f, 360.0f));

    rt::Sprite* bar = rt::Sprite::create("tournament/fight/ready_lightbar.png");
    bar->setPosition(rt::Vec2(cx, 589.0f));
    bar->setOpacity(0);
    uiLayer_->addChild(bar, 3);
    bar->runAction(rt::Sequence::create(
        rt::DelayTime::create(0.4f), rt::ScaleTo::create(0.1f, 0.65f, 2.0f), rt::DelayTime::create(0.9f),
        rt::ScaleTo::create(0.1f, 1.0f), rt::DelayTime::create(0.1f), rt::ScaleTo::create(0.1f, 1.4f, 1.0f),
        rt::DelayTime::create(0.1f), rt::ScaleTo::create(0.1f, 1.0f), rt::ScaleTo::create(0.2f, 0.7f, 2.0f),
        rt::DelayTime::create(0.3f), rt::ScaleTo::create(0.5f, 1.9f, 1.0f), rt::RemoveSelf::create()));
    bar->runAction(rt::Sequence::create(
        rt::DelayTime::create(0.2f), rt::FadeTo::create(0.1f, 150), rt::FadeTo::create(0.1f, 255),
        rt::FadeTo::create(0.1f, 150), rt::DelayTime::create(0.9f), rt::FadeTo::create(0.1f, 255),
        rt::FadeTo::create(0.1f, 50), rt::FadeTo::create(0.1f, 0), rt::DelayTime::create(0.1f),
        rt::FadeTo::create(0.1f, 150), rt::FadeTo::create(0.2f, 255), rt::DelayTime::create(0.3f),
        rt::FadeTo::create(0.5f, 0)));

    // Waits as long as the longest sequences above, 3.0 seconds, so the counters start when the
    // show is over.
    runAction(
        rt::Sequence::create(rt::DelayTime::create(3.0f), rt::CallFunc::create([this] { doBattle(); })));
}

// Normal speed is restored first, since a win arrives here in slow motion.
void TournamentScene::ExitScene() {
    rt::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    rt::Director::getInstance()->replaceScene(hub_link::createScene());
}

// Each call runs a sequence of its own, so several waits can be pending at once: one blow may have
// its refresh, its sound and the ending queued together. Whatever the call captures must outlive
// the wait.
void TournamentScene::after(float seconds, const std::function<void()>& call) {
    runAction(rt::Sequence::create(rt::DelayTime::create(seconds), rt::CallFunc::create(call)));
}

std::string TournamentScene::fontPath() const {
    return dataManager_->fontPath;
}

// k counts from 1: fontSize(1) reads entry 0, so k must not be 0.
int TournamentScene::fontSize(int k) const {
    return dataManager_->fontSize[k - 1];
}
