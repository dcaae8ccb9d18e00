/*
 * Builds the crafting mini-game, counts down to the start of play and clears up when the scene is
 * left. init checks the job held by DataManager, then runs LoadData before the create methods,
 * because they read the game type and time limit it sets. After the start delay StopTick schedules
 * MiniTick, which carries the game from then on. A job that cannot be played goes back to the hub
 * instead. The layer keeps raw pointers to its child nodes, and onExit clears them.
 */
#include "minigame/MiniScene.h"

#include <cstdio>

#include "application/HubLink.h"
#include "application/LogoScene.h"
#include "application/SoundManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/FadeTo.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/PendingCraft.h"
#include "state/SavedRanges.h"

rt::Scene* MiniScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    // If the layer cannot be made, the caller still gets the scene, only without a child.
    if (MiniScene* layer = MiniScene::create())
        scene->addChild(layer);
    else
        rt::warn("MiniScene: the mini-game layer could not be made");
    return scene;
}

MiniScene* MiniScene::create() {
    return rt::createAutoreleased<MiniScene>();
}

MiniScene::MiniScene() {
    // boardX() and the centred pictures depend on this size, so it has to be set before init
    // builds anything.
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
}

MiniScene::~MiniScene() = default;

bool MiniScene::init() {
    if (!rt::Layer::init()) return false;
    // The scene handles no key: the back key does nothing while the mini-game runs.
    setKeyboardEnabled(true);

    backgroundLayer_ = rt::Layer::create();
    boardLayer_ = rt::Layer::create();
    nodeLayer_ = rt::Layer::create();
    resultLayer_ = rt::Layer::create();
    tutorialLayer_ = rt::Layer::create();
    addChild(backgroundLayer_, 0);
    addChild(boardLayer_, 1);
    addChild(nodeLayer_, 2);
    addChild(resultLayer_, 3);
    // Z 4 is left free for the countdown numbers, which createCounting adds straight to this
    // layer; the tutorial stays above them.
    addChild(tutorialLayer_, 5);

    dataManager_ = DataManager::get_instance();
    soundManager_ = SoundManager::getInstance();

    // Both parts guard lookups: LoadData uses the type to pick a row of weights, and itemName uses
    // the item to index itemInfo.
    const bool playable = dataManager_->miniGameType >= kSewing && dataManager_->miniGameType <= kHammering &&
                          saved_range::isInvenIndex(dataManager_->miniGameItem);
    if (!playable) {
        leaveForUnknownJob();
        // Returns true although no game was built, because the layer must live on for its
        // scheduled leave to run.
        return true;
    }

    SoundManager::PlayBGM("sound/minigame.mp3");
    LoadData();
    createBG();
    createUI();
    createObject();
    createCounting();
    return true;
}

void MiniScene::leaveForUnknownJob() {
    rt::warn("MiniScene: no game for type %d with item %d; back to the hub", dataManager_->miniGameType,
             dataManager_->miniGameItem);
    // LoadData is skipped on this path, so the end state is set by hand; otherwise the scene would
    // report itself as waiting with a result still due.
    gameType_ = kFinished;
    gameState_ = kOver;
    resultPending_ = false;
    dataManager_->backFromMiniGame = 1;
    // The ingredients are spent; whatever craft is pending still yields its piece.
    PendingCraft::settle(*dataManager_);
    // Waits for the scheduler because init runs while the caller is still making this scene.
    // Replacing at once would come before the caller's own replaceScene, which would then bring
    // this scene up after all. The callback captures nothing, so it does not depend on the layer.
    scheduleOnce([](float) { rt::Director::getInstance()->replaceScene(hub_link::createScene()); }, 0.0f,
                 "leave");
}

void MiniScene::LoadData() {
    itemIndex_ = dataManager_->miniGameItem;
    rt::log("MiniScene_INDEX : %d", itemIndex_);
    rt::log("MiniScene_Grade : %d", dataManager_->miniGameRarity);
    rt::log("MiniScene_Type : %d", dataManager_->miniGameType);

    gameType_ = jobType_ = dataManager_->miniGameType;
    jobGrade_ = dataManager_->miniGameRarity;
    // Outside 1..5 the node count and time limit go negative and a sewing game would never end.
    if (jobGrade_ < 1 || jobGrade_ > 5) {
        rt::warn("MiniScene: job grade %d is outside 1..5; played as grade 1", jobGrade_);
        jobGrade_ = 1;
    }
    // Set at load, as leaveForUnknownJob does too, so the flag is up before play starts.
    dataManager_->backFromMiniGame = 1;

    if (gameType_ == kSewing)
        framesLeft_ = GameData::MiniNodeCount(1, jobGrade_, dataManager_->smith->mastery) * 60;

    static const int kWeights[3][3] = {{12, 8, -3}, {5, 3, 0}, {10, 7, -2}};
    // Game types start at 1 and rows at 0, so leather, type 2, takes {5, 3, 0}. A type outside
    // 1..3 would read past the table; init has ruled that out.
    for (int k = 0; k < 3; ++k) weights_[k] = kWeights[gameType_ - 1][k];
}

void MiniScene::createBG() {
    const char* picture = gameType_ == kSewing    ? "blacksmith/minigame/fabric_bg_pic.png"
                          : gameType_ == kLeather ? "blacksmith/minigame/leather_bg_pic.png"
                                                  : "blacksmith/minigame/iron_bg_pic.png";
    rt::Sprite* background = rt::Sprite::create(picture);
    background->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    backgroundLayer_->addChild(background, 0);
}

std::string MiniScene::itemName() const {
    // Job items sit 39 entries into itemInfo, so item 5 reads entry 44. The index was
    // range-checked in init.
    return dataManager_->itemInfo[itemIndex_ + 39].name;
}

void MiniScene::createUI() {
    // The board is placed from the right edge: at width 640, x is 640 - 179 = 461. Frame, board,
    // track, cursor and timer share this x and so stay aligned.
    const float x = boardX();
    const rt::Vec2 bottomCentre(0.5f, 0.0f);

    rt::Sprite* logo = rt::Sprite::create("blacksmith/minigame/logo_blacksmith_mini.png");
    logo->setAnchorPoint(bottomCentre);
    logo->setPosition(visibleSize_.width / 2.0f, 930.0f);
    boardLayer_->addChild(logo, 0);
    rt::Label* name = rt::Label::createWithTTF(itemName(), dataManager_->fontPath, dataManager_->fontSize[0]);
    // A child's position counts from its parent's lower-left corner, so half the logo's width
    // centres the name on it.
    name->setPosition(logo->getContentSize().width / 2.0f, 27.0f);
    logo->addChild(name);

    rt::Sprite* frame = rt::Sprite::create("blacksmith/minigame/minigame_bg.png");
    frame->setAnchorPoint(bottomCentre);
    frame->setPosition(x, 115.0f);
    boardLayer_->addChild(frame, 0);

    const char* board = gameType_ == kSewing    ? "blacksmith/minigame/fabric_bg.png"
                        : gameType_ == kLeather ? "blacksmith/minigame/leather_bg.png"
                                                : "blacksmith/minigame/iron_bg.png";
    rt::Sprite* boardPicture = rt::Sprite::create(board);
    boardPicture->setAnchorPoint(bottomCentre);
    boardPicture->setPosition(x, 155.0f);
    boardLayer_->addChild(boardPicture, 1);

    // Leather has no track, so track_ stays null in that game and must not be used there
    // unchecked.
    if (gameType_ != kLeather) {
        track_ = rt::Sprite::create(gameType_ == kSewing ? "blacksmith/minigame/fabric_area1.png"
                                                         : "blacksmith/minigame/iron_area1.png");
        track_->setAnchorPoint(bottomCentre);
        track_->setPosition(x, 155.0f);
        boardLayer_->addChild(track_, 2);
    }

    if (gameType_ == kLeather) {
        cursor_ = rt::Sprite::create("blacksmith/minigame/leather_scissors.png");
        cursor_->setPosition(x, 155.0f);
        // The scissors start out invisible, unlike the bars of the other two games, which show
        // from the beginning.
        cursor_->setOpacity(0);
    } else {
        cursor_ = rt::Sprite::create(gameType_ == kSewing ? "blacksmith/minigame/selectbar2.png"
                                                          : "blacksmith/minigame/selectbar1.png");
        cursor_->setPosition(x, 215.0f);
    }
    cursor_->setAnchorPoint(bottomCentre);
    boardLayer_->addChild(cursor_, 3);

    if (gameType_ == kSewing) {
        char text[16];
        // Shows seconds and leftover frames, not minutes and seconds: 1230 frames read 20:30.
        // createUI therefore needs framesLeft_ from LoadData.
        std::snprintf(text, sizeof text, "%02d:%02d", framesLeft_ / 60, framesLeft_ % 60);
        timerText_ = text;
        timerLabel_ = rt::Label::createWithTTF(timerText_, dataManager_->fontPath, dataManager_->fontSize[3]);
        timerLabel_->setTextColor(rt::Color4B(11, 227, 230, 255));
        timerLabel_->setPosition(x, 105.0f);
        boardLayer_->addChild(timerLabel_, 4);
        rt::Sprite* timerFrame = rt::Sprite::create("blacksmith/minigame/minigame_timer.png");
        timerFrame->setPosition(x, 105.0f);
        boardLayer_->addChild(timerFrame, 3);
    }
    if (gameType_ == kLeather) {
        scissorsEffect_ = rt::Sprite::create("blacksmith/minigame/eff_leatherhit1.png");
        scissorsEffect_->setAnchorPoint(bottomCentre);
        scissorsEffect_->setPosition(x, 155.0f);
        boardLayer_->addChild(scissorsEffect_, 3);
    }
}

void MiniScene::createObject() {
    switch (gameType_) {
        case kSewing:
            createSewing();
            break;
        case kLeather:
            createLeather();
            break;
        default:
            createHammering();
            break;
    }
    // Uses the same delay as the dark cover in createCounting, so play starts as the cover clears;
    // change both together. The action runs on this layer, whose members the callback uses.
    runAction(rt::Sequence::create(rt::DelayTime::create(kStartDelay), rt::CallFunc::create([this] {
                                       countdownOver_ = true;
                                       StopTick();
                                   })));
    rt::log("NODEMAX : %d", nodeCount_);
}

// Picture k waits k seconds, appears, holds for half a second and fades for another half, so 3, 2
// and 1 take about one second each and fill the three-second start delay.
void MiniScene::createCounting() {
    const rt::Vec2 centre(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    rt::ColorLayer* cover = rt::ColorLayer::create(rt::Color4B(0, 0, 0, 127));
    addChild(cover, 3);
    // The cover is only faded to opacity 0, not removed; it stays a child of the layer.
    cover->runAction(rt::Sequence::create(rt::DelayTime::create(kStartDelay), rt::FadeTo::create(0.01f, 0)));

    const char* const numbers[3] = {"blacksmith/minigame/minigame_3.png",
                                    "blacksmith/minigame/minigame_2.png",
                                    "blacksmith/minigame/minigame_1.png"};
    for (int k = 0; k < 3; ++k) {
        rt::Sprite* number = rt::Sprite::create(numbers[k]);
        number->setPosition(centre);
        addChild(number, 4);
        auto* show = rt::Sequence::create(rt::DelayTime::create(0.5f), rt::FadeOut::create(0.5f));
        if (k == 0) {
            number->runAction(show);
        } else {
            // Hidden until its turn, since the three pictures lie on the same spot from the start.
            number->setOpacity(0);
            number->runAction(
                rt::Sequence::create(rt::DelayTime::create(1.0f * k), rt::FadeTo::create(0.01f, 255), show));
        }
    }
}

void MiniScene::StopTick() {
    gameState_ = kPlaying;
    if (jobType_ == kLeather && scissorsSoundPending_) {
        // Cleared before the sound starts, so a further call would not start the repeating sound
        // again.
        scissorsSoundPending_ = false;
        SoundManager::PlayRepeatSound("sound/scissors.wav");
    }
    // While a tutorial step is showing, the state falls back to waiting, yet the tick is scheduled
    // all the same.
    if (isTutorialRunning()) gameState_ = kWaiting;
    // isTicking looks up this same key, so starting, stopping and asking must all use kTickKey.
    schedule([this](float dt) { MiniTick(dt); }, kTickKey);
}

bool MiniScene::isTicking() const {
    return isScheduled(kTickKey);
}

void MiniScene::onEnter() {
    rt::Layer::onEnter();
    // Touches arrive from entry on, so during the countdown of a playable job they meet gameState_
    // still at kWaiting.
    addTouchListener(true);
}

void MiniScene::onExit() {
    LogoScene::purgeLeavingLayer(this);
    // The members are plain pointers that would not notice their nodes being freed. Nulling them
    // means later code finds null instead of a dangling address.
    backgroundLayer_ = boardLayer_ = nodeLayer_ = resultLayer_ = tutorialLayer_ = nullptr;
    target_ = track_ = cursor_ = scissorsEffect_ = nullptr;
    timerLabel_ = nullptr;
    liveNodes_.clear();
    // Only the picture pointers are dropped; each piece keeps its start, column and direction,
    // whereas liveNodes_ holds nothing but pointers and is emptied.
    for (auto& piece : pathPieces_) piece->picture = nullptr;
    rt::Layer::onExit();
}

// Moving or lifting the finger does nothing, so only the start of a touch can affect the game.
void MiniScene::onTouchMoved(rt::Touch*, rt::Event*) {}
void MiniScene::onTouchEnded(rt::Touch*, rt::Event*) {}

void MiniScene::ChangeScene() {
    SoundManager::PlaySound("sound/button1.wav");
    // Replaces the scene directly, without the scheduling leaveForUnknownJob needs, because the
    // close button is pressed when this scene is already running.
    rt::Director::getInstance()->replaceScene(hub_link::createScene());
}
