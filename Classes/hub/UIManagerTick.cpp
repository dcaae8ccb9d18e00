// The hub's one-second refresh: the game clock while the hub shows. The order of the steps matters
// (a hunt's end comes before the diary of a return from the background in the same second).
#include "application/RecallPopup.h"
#include "hub/UIManager.h"
#include "hunting/StageManager.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/ClockJump.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "state/SimulManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"

namespace {
constexpr int64_t kRestockSeconds = 600;
}  // namespace

std::string UIManager::countdownText(int64_t secondsLeft) {
    return StageManager::durationText(secondsLeft);
}

void UIManager::RefrashUI() {
    rt::StoreBatch batch;  // one second of the game: everything it writes lands together
    if (simul) simul->CheckTime(1);
    if (simulShown == 1) {
        RefrashSimulData();
        if (simul && simul->talkEnded && simul->countdownEnded) doResetSimul(simul->selectedActivity);
    } else if (simul) {
        simul->CheckDelayTime();
    }
    if (diary && diary->refresh == 1) {
        diary->refresh = 0;
        returnFromDiary();
    }
    if (data->huntingNow == 1) followHunt();
    if (data->ForegroundMarker == 2) {
        data->ForegroundMarker = 0;
        if (data->hunt && data->hunt->entries >= 1) createDiary();
    }
    showWaitingHuntResult();
    if (buyListShown == 1) restockWhenDue();
    if (data->tutorialStep == 6) showActivityArrowsOnce();
    keepTutorialUnderDiary();
}

void UIManager::returnFromDiary() {
    const bool talking = talk && talk->TalkState >= 1;
    // The diary tab shows nothing once its diary is shut, so it always gives way to the smithy.
    if (mainTab == kTabDiary || (popupState == kPopupNone && !talking)) doMainButton(kTabSmithy);
}

void UIManager::followHunt() {
    const int64_t left = data->getHuntTime() - rt::Clock::getInstance().now();
    if (left > 0) {
        if (mainTab == kTabRoom && recallLabel) recallLabel->setString(countdownText(left));
        return;
    }
    // Her return waits behind an open diary: rolled now, it would change the mode of the pages on
    // screen, and its notice would stand over them with nothing to confirm.
    if (diary && diary->closed == 0) return;
    data->huntingNow = 0;
    if (mainTab == kTabRoom) {
        if (recallLabel) recallLabel->setString(countdownText(0));
        recall_popup::fadeAway(recallRoot);
        // The fading panel goes by itself; the countdown is never written through it again.
        recallRoot = nullptr;
        recallLabel = nullptr;
    }
    recall_popup::rollHuntResult(*data);
    // The notice hides the tutorial's pointer until her diary is read.
    DiaryPopup();
}

void UIManager::showWaitingHuntResult() {
    if (!recall_popup::huntResultWaits(*data) || (diary && diary->closed == 0)) return;
    if (recall_popup::isStanding(returnNoticeFrame)) return;
    DiaryPopup();
}

void UIManager::restockWhenDue() {
    data->shopClock = rt::Clock::getInstance().now();
    if (!clock_jump::isDue(data->shopRefreshTime + 1, data->shopClock, kRestockSeconds + 1, "the shop's restock")) return;
    buyListShown = 0;
    data->shopRefreshTime = data->shopClock + kRestockSeconds;
    {
        rt::StoreBatch batch;  // the refresh time and its offers land together
        data->SaveShopRefrashTime();
        data->SettingShop();
    }
    // The rows on screen showed the old stock: a row's Buy would now buy the new slot at its index.
    if (popupState == kPopupShop && shopPage == 2) {
        replaceList();
        createShopScroll(2);
    }
}

void UIManager::showActivityArrowsOnce() {
    returnNotice = 0;
    if (arrowsShown != 0) return;
    arrowsShown = 1;
    tutorial_pointer::dim(tutorialLayer, rt::Vec2(w / 2.0f, h / 2.0f));
    addActivityPointers();
}

void UIManager::addActivityPointers() {
    for (int i = 0; i < 3; ++i)
        tutorial_pointer::addPointer(tutorialLayer, rt::Vec2(w / 2.0f - 210.0f + 210.0f * static_cast<float>(i), 104.0f));
}

void UIManager::RefrashSimulData() {
    if (simulGoldLabel) simulGoldLabel->setString(std::to_string(data->gold));
    if (simulMasteryLabel) simulMasteryLabel->setString(std::to_string(data->smith ? data->smith->mastery : 0));
}
