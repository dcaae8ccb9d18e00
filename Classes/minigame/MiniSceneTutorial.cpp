// The first three games of each type stop at the right moment and show the tutorial prompt; the
// tap that follows is judged and lets the game go on.
#include "application/TutorialPointer.h"
#include "minigame/MiniScene.h"
#include "state/DataManager.h"

int& MiniScene::tutorialStep() {
    switch (jobType_) {
        case kSewing:
            return dataManager_->miniTuto1;
        case kLeather:
            return dataManager_->miniTuto2;
        default:
            return dataManager_->miniTuto3;
    }
}

bool MiniScene::isTutorialRunning() {
    const int step = tutorialStep();
    return step >= 0 && step <= 2;
}

void MiniScene::doTutorial(const rt::Vec2& point) {
    gameState_ = kPlaying;  // the tap on the prompt is judged
    unschedule(kTickKey);
    tutorial_pointer::dim(tutorialLayer_, rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f));
    tutorial_pointer::addPointer(tutorialLayer_, rt::Vec2(point.x, point.y - 50.0f));
    ++tutorialStep();
    dataManager_->SaveMiniTuto();
}

void MiniScene::releaseTutorial() {
    // Before the countdown ends, or once the game is over, a tap must not start the tick: it would
    // run the game under a prompt the countdown's own start then hides, or restart a finished one.
    if (!countdownOver_ || gameType_ == kFinished || gameState_ == kOver) return;
    int& step = tutorialStep();
    if (step < 1 || step > 3) return;
    if (step == 3) {
        step = 4;
        dataManager_->SaveMiniTuto();
    }
    tutorialLayer_->removeAllChildren();
    StopTick();
}
