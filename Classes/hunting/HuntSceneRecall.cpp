// Sending the knight off, the recall popup with its countdown, the early-recall question and the
// knight-returned notice that opens the picture diary.
#include "application/RecallPopup.h"
#include "application/SoundManager.h"
#include "content/StageTables.h"
#include "hunting/HuntNeighbours.h"
#include "hunting/HuntScene.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"

namespace {

// Sends the knight off, shows the time left and ends the hunt, either when the time is up or when
// the player confirms a recall. createRecall builds the panel and schedules ReCallTick once a
// second; the tick works from the stored end time and the clock, so late or missed ticks do not
// stretch a hunt. Both endings clear hunting_ and huntingNow, stop the tick, drop the panel and
// give touches back to the map. Running out of time also rolls a result and opens the notice that
// leads to the diary.
constexpr const char* kRecallTick = "ReCallTick";

}  // namespace

// The two callbacks capture this scene, so a style must not be used after the scene is gone.
recall_popup::Style HuntScene::dialogStyle() const {
    recall_popup::Style style;
    style.makeLabel = [this](const std::string& text, int slot) { return makeLabel(text, slot); };
    style.labelText = [this](int row) { return label(row); };
    style.centre = rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    return style;
}

// selectedStage_ counts from one, while the stage table's rows count from zero, hence s - 1. The
// batch lives until the method returns, so the tutorial saves at the end fall inside it as well.
void HuntScene::doHunt() {
    const int s = selectedStage_;
    SoundManager::PlaySound("sound/button1.wav");
    rt::StoreBatch batch;  // the ground, the hunt's two times and the tutorial's step land together
    rt::KeyValueStore::getInstance().setIntegerForKey("HuntType", s);
    if (gameState_->hunt) gameState_->hunt->ground = s;
    gameState_->setHuntTime(s);
    if (gameState_->hunt) gameState_->hunt->groundName = g_StageData.text(s - 1, 1, gameState_->language);
    gameState_->setStartHuntTime();
    doClosePop();

    const int step = gameState_->tutorialStep;
    if (step == 3) {
        if (mainMenuButton_) doTutorial(mainMenuButton_->getPosition());
    } else if (step == 21) {
        // createHunt's pointer moved step 20 to 21, so this send-off completes the tutorial: it is
        // marked done, saved, and its layer emptied.
        gameState_->tutorialStep = 22;
        gameState_->tutorialDone = 1;
        gameState_->SaveTuto();
        tutorialLayer_->removeAllChildren();
    }
}

void HuntScene::createRecall() {
    SoundManager::PlaySound("sound/button1.wav");
    huntLayer_->removeAllChildren();
    monsterFrames_.clear();

    // A stage outside 1 to 10 becomes 0 and gives an empty name, which keeps stage - 1 from
    // reading a row that does not exist.
    const int stage = selectedStage_ >= 1 && selectedStage_ <= world_map::kGrounds ? selectedStage_ : 0;
    const std::string name = stage ? g_StageData.text(stage - 1, 1, gameState_->language) : "";
    huntEndTime_ = gameState_->getHuntTime();
    const long long left = huntEndTime_ - rt::Clock::getInstance().now();
    const recall_popup::RecallNodes popup = recall_popup::buildRecall(
        dialogStyle(), uiLayer_, name, StageManager::durationText(left), [this] { doCloseCall(); });
    recallPanel_ = popup.panel;
    countdown_ = popup.countdown;

    // A second build (the map bar rebuilt while a hunt runs) keeps the one countdown it has.
    if (!isScheduled(kRecallTick)) schedule([this](float dt) { ReCallTick(dt); }, 1.0f, kRecallTick);
}

// The pointers are dropped at once although the panel is still fading, so a later tick or a second
// call does not touch a panel on its way out.
void HuntScene::removeRecallPanel() {
    rt::Sprite* panel = recallPanel_.get();
    if (!panel) return;
    recall_popup::fadeAway(panel);
    recallPanel_.reset();
    countdown_.reset();
}

void HuntScene::ReCallTick(float) {
    if (leaving_) return;
    huntEndTime_ = gameState_->getHuntTime();
    // With an end time of 1000, a clock at 940 leaves 60 and the label is updated; at exactly 1000
    // nothing is left and the hunt ends.
    const long long left = huntEndTime_ - rt::Clock::getInstance().now();
    if (left > 0) {
        if (rt::Label* countdown = countdown_.get()) countdown->setString(StageManager::durationText(left));
        return;
    }
    if (rt::Label* countdown = countdown_.get()) countdown->setString(StageManager::durationText(0));
    hunting_ = 0;
    unschedule(kRecallTick);
    removeRecallPanel();
    touchState_ = kTouchMap;
    // Taken here: the hub owes no second return for this hunt.
    gameState_->huntingNow = 0;

    // The result must be rolled before the notice opens, because createSubDiary readies it when
    // the player goes on to the diary.
    recall_popup::rollHuntResult(*gameState_);
    DiaryPopup();
}

void HuntScene::doCloseCall() {
    // Step 4 is reached by the tutorial's first send-off, and during it the hunt cannot be called
    // back.
    if (gameState_->tutorialStep == 4) return;
    createYESNO();
}

void HuntScene::createYESNO() {
    SoundManager::PlaySound("sound/button1.wav");
    questionLayer_->removeAllChildren();

    // A tap beside the question answers No.
    recall_popup::buildQuestion(dialogStyle(), questionLayer_, recall_popup::kCallBackRow, recall_popup::kQuestionRow,
                                [this] { doYES(); }, [this] { doNO(); }, [this] { doNO(); });
}

// Stopping the tick and zeroing the hunt time end the hunt here without rolling a result, so no
// notice or diary follows.
void HuntScene::doYES() {
    questionLayer_->removeAllChildren();
    hunting_ = 0;
    unschedule(kRecallTick);
    gameState_->setHuntTime(0);
    gameState_->huntingNow = 0;
    removeRecallPanel();
    touchState_ = kTouchMap;
    SoundManager::PlaySound("sound/button1.wav");
}

void HuntScene::doNO() {
    questionLayer_->removeAllChildren();
    SoundManager::PlaySound("sound/button1.wav");
}

void HuntScene::DiaryPopup() {
    // The time can run out while the recall question is still open. Clearing it keeps a late Yes
    // from acting on a hunt that has already ended.
    questionLayer_->removeAllChildren();
    const std::string name = gameState_->knight ? gameState_->knight->name : "";
    recall_popup::buildReturnNotice(dialogStyle(), diaryLayer_, name, [this] { createSubDiary(); }, [this] { Empty(); });
}

void HuntScene::createSubDiary() {
    SoundManager::PlaySound("sound/button1.wav");
    recall_popup::readyHuntResult(*gameState_);
    hunt_neighbours::openDiary(diaryLayer_);
}
