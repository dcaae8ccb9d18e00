// The room tab: the knight, and the story talks that wait for her there (league, level, love,
// recipe, ending), played one per entry by priority before her usual greeting.
#include "application/SoundManager.h"
#include "hub/UIManager.h"
#include "runtime/platform/Clock.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "state/GameSharing.h"

namespace {
// Indexed by the number of love talks already counted: with loveTalkCount at 2 the entry is 70, so
// a maxLove of 70 or more makes talk 3 pending.
constexpr int kLoveThresholds[6] = {50, 60, 70, 80, 90, 100};
constexpr int kRecipeThresholds[4] = {202, 758, 2680, 4958};
}  // namespace

// Tested from the top down, so each test needs only its lower bound: 130 gives ending 1, 129 and
// 100 give 2, 99 and 80 give 3, and anything lower gives 4.
int UIManager::endingForMaxLove(int maxLove) {
    if (maxLove > 129) return 1;
    if (maxLove >= 100) return 2;
    if (maxLove >= 80) return 3;
    return 4;
}

void UIManager::updatePendingStory() {
    const int loveCount = data->loveTalkCount;
    // The range test has to come before the table is read, because the count is the index. At 6
    // the table is used up and no further love talk is set.
    if (loveCount >= 0 && loveCount < 6 && data->maxLove >= kLoveThresholds[loveCount])
        data->loveTalkPending = loveCount + 1;
    const int recipeCount = data->recipeTalkCount;
    // With no smith, mastery counts as 0, which is below the first threshold of 202, so no recipe
    // talk is set.
    const int mastery = data->smith ? data->smith->mastery : 0;
    if (recipeCount >= 0 && recipeCount < 4 && mastery >= kRecipeThresholds[recipeCount])
        data->recipeTalkPending = recipeCount + 1;
    if (data->tournamentClear == 1 && data->huntAllClear == 1) {
        data->endingKind = endingForMaxLove(data->maxLove);
        // Endings 1..4 are achievements 7..10.
        GameSharing::UnlockAchivement(data->endingKind + 6);
    }
}

bool UIManager::playPendingStory() {
    struct Pending {
        // Points into data, so that playPendingStory can clear the field it has just played.
        int* value;
        int kind;
        int conversation;
    };
    // The order of these rows is the priority: the first one holding 1 or more is played and the
    // rest keep their values for a later entry.
    const Pending order[] = {
        {&data->tournamentTalkPending, 2, 7}, {&data->levelTalkPending, 3, 21}, {&data->loveTalkPending, 4, 22},
        {&data->recipeTalkPending, 5, 23},    {&data->endingKind, 6, 24},
    };
    for (const Pending& pending : order) {
        if (*pending.value < 1) continue;
        playStoryEvent(pending.kind, *pending.value, pending.conversation);
        *pending.value = 0;
        return true;
    }
    return false;
}

void UIManager::playStoryEvent(int kind, int value, int conversation) {
    // The event is recorded and saved before its conversation opens.
    data->PushEvent(rt::Clock::getInstance().now(), kind, value);
    data->SaveEvent();
    startTalk(conversation);
}

void UIManager::openRoom() {
    SoundManager::PlayBGM("sound/knight.mp3");
    SoundManager::PlaySound("sound/button1.wav");
    SettingBG(1);
    deleteSimul();
    createKnight();
    // During a hunt the room returns here, before the story check, so pending talks stay pending
    // until she is back.
    if (data->huntingNow == 1) {
        createKnightInfo2(activityLayer);
        createRecall();
        return;
    }
    // This has to run first: it fills the love, recipe and ending fields that playPendingStory
    // reads.
    updatePendingStory();
    // A story talk takes the place of both the greeting and the status bar built below.
    if (playPendingStory()) return;
    startTalk(1);
    createKnightInfo2(activityLayer);
}
