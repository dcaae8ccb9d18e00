// Sending the knight off, the countdown at its last second, the early recall and its question,
// and the notice of her return that opens the picture diary.
#include <gtest/gtest.h>

#include <string>

#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "hunting/HuntFixture.h"
#include "story/DiaryManager.h"

namespace hunt_test {
namespace {

// Follows a hunt from Send Off to its end, which comes by the countdown, by an early recall or
// while another screen shows. The helpers send her off through the real popup and press buttons by
// their text, and the cases then move the game's clock and compare the stored times, the map's
// touch state and the labels. The figures rest on ground 1 taking 19 seconds, counted from sentAt.
// A hunt that runs out raises a notice, its Confirm opens the diary, and the reward is paid by the
// time the diary has closed.
class HuntRecallTest : public HuntFixture {
  protected:
    // Ground 1 sent off from its popup.
    void sendOff(int ground = 0) {
        tapGround(ground);
        // The popup fades in first; its button is tapped once that is over.
        game->advance(0.6);
        // Read right before the tap with no time passing between, so it equals the start time the
        // map stores. The expected end times are built on it.
        sentAt = game->now();
        ASSERT_TRUE(tapNode(map->getSendOffButton()));
    }
    // Taps the first visible label with this text. The result is false when no such label is
    // visible or when the tap isn't taken, so callers wrap it in ASSERT_TRUE.
    bool tapText(const std::string& text) {
        for (rt::Label* label : game->findByText(text))
            if (game->isReallyVisible(label)) return game->tap(label);
        return false;
    }
    std::string countdown() const {
        rt::Label* label = map->getCountdownLabel();
        // Without a countdown label the comparison fails with a readable text instead of following
        // a null pointer.
        return label ? label->getString() : "(none)";
    }
    int64_t sentAt = 0;
};

TEST_F(HuntRecallTest, SendingOffStoresTheHuntAndShowsItsCountdown) {
    openMapReady();
    sendOff();
    // Grounds are tapped by an index from 0 but stored and kept in the state from 1, so index 0
    // becomes 1.
    EXPECT_EQ(game->store().getIntegerForKey("HuntType"), 1);
    EXPECT_EQ(stored("HuntEndTime"), std::to_string(sentAt + 19));
    EXPECT_EQ(stored("HuntStartTime"), std::to_string(sentAt));
    EXPECT_EQ(state->hunt->ground, 1);
    EXPECT_EQ(state->hunt->groundName, g_StageData.text(0, 1, state->language));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchHunting);
    EXPECT_EQ(countdown(), "00:00:19");
    game->advance(0.6);
    EXPECT_TRUE(shows("Hunting Now"));
    EXPECT_TRUE(shows("Call Back"));
    EXPECT_FALSE(shows("Send Off"));
    // While hunting, a ground opens nothing.
    tapGround(0);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchHunting);
}

TEST_F(HuntRecallTest, TheCountdownEndsTheHuntAtItsLastSecondWithTheNotice) {
    openMapReady();
    sendOff();
    // 18 whole seconds have gone, which leaves 19 - 18 = 1 on the countdown. The next second ends
    // the hunt.
    game->advance(18.1);
    EXPECT_EQ(countdown(), "00:00:01");
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchHunting);
    game->advance(1.0);
    EXPECT_EQ(map->getHuntingFlag(), 0);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    // Mode 2 goes with a hunt that ran its full time; the recall case below checks that it is not
    // set there.
    EXPECT_EQ(state->diaryMode, 2);
    EXPECT_EQ(state->diaryBrowse, 0);
    game->advance(0.6);
    EXPECT_EQ(map->getRecallPanel(), nullptr);
    EXPECT_FALSE(shows("Hunting Now"));
    const std::string sentence = state->knight->name + " is back\nfrom the hunt!";
    EXPECT_TRUE(shows(sentence));
    // A tap beside the Confirm button is taken by the backdrop and does nothing.
    game->tap(rt::Vec2(width / 2, 1000));
    EXPECT_TRUE(shows(sentence));
}

TEST_F(HuntRecallTest, ConfirmOpensTheDiaryAndItsPagesTurnOnTheMap) {
    openMapReady();
    sendOff();
    game->advance(20.0);
    ASSERT_TRUE(tapText("Confirm"));
    DiaryManager* diary = DiaryManager::getInstance();
    EXPECT_EQ(diary->closed, 0);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/diary.mp3");
    // One tap turns one page; no stage popup opens beneath the diary.
    int taps = 0;
    // The limit of ten taps keeps a diary that never closes from hanging the test. The point
    // tapped lies on open ground 1, so a tap that fell through would open its popup and show up in
    // the touch state below.
    for (; taps < 10 && diary->closed == 0; ++taps) game->tap(groundPoint(0));
    EXPECT_EQ(diary->closed, 1);
    EXPECT_GE(taps, 1);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    EXPECT_EQ(map->getDiaryLayer()->getChildrenCount(), 0u);  // the notice went with the diary
    // Within a second the map's tick rebuilds its bar and its music returns.
    game->advance(1.1);
    EXPECT_EQ(diary->refresh, 0);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/worldmap.mp3");
    tapGround(0);
    // The same tap that did nothing to the map under the diary now opens the popup, so the map has
    // its touches back.
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
}

TEST_F(HuntRecallTest, AfterAWindowSwitchWithTheNoticeUpConfirmStillOpensHerHunt) {
    openMapReady();
    sendOff();
    game->advance(20.0);
    // When the notice appears the reward is worked out but not yet paid; it waits in singleResult.
    ASSERT_TRUE(state->singleResult && state->singleResult->rewardPending);
    const int gold = state->gold;
    // Both amounts are noted before the window switch, so the sum checked at the end can't be
    // changed by what the return to the foreground reloads.
    const int resultGold = state->singleResult->gold;
    game->goBackground();
    game->passTime(1.0);
    game->goForeground();
    game->advance(1.0);
    EXPECT_EQ(state->diaryMode, 1) << "coming back re-reads the diary of the time away";
    ASSERT_TRUE(tapText("Confirm"));
    DiaryManager* diary = DiaryManager::getInstance();
    ASSERT_EQ(diary->closed, 0);
    // Confirm has to put the mode back from 1 to 2, or the diary would open on the time away and
    // not on this hunt.
    EXPECT_EQ(state->diaryMode, 2);
    for (int taps = 0; taps < 10 && diary->closed == 0; ++taps) game->tap(groundPoint(0));
    // The result's gold is added exactly once, and the flag below is cleared so that it can't be
    // added again.
    EXPECT_EQ(state->gold, gold + resultGold);
    EXPECT_FALSE(state->singleResult->rewardPending);
}

TEST_F(HuntRecallTest, TheMapsReturnLeavesTheHubNoSecondOne) {
    openMapReady();
    state->huntingNow = 1;  // as the hub leaves it while she hunts
    sendOff();
    game->advance(20.0);
    // The map's own notice clears the flag the hub goes by, so the hub doesn't announce the same
    // return again.
    EXPECT_EQ(state->huntingNow, 0);
}

TEST_F(HuntRecallTest, AHuntThatRanOutUnderAnotherScreenEndsOnTheMapAtItsFirstTick) {
    // Her time ran out while a screen that counts no hunt showed; the hub had seen her away.
    beforeMap = [](DataManager& dm) { dm.huntingNow = 1; };
    // The stored trip lasted 119 - 100 = 19 seconds and ended long before the game's present time.
    openMap([](rt::KeyValueStore& kv) {
        kv.setIntegerForKey("HuntType", 1);
        kv.setStringForKey("HuntStartTime", "100");
        kv.setStringForKey("HuntEndTime", "119");
    });
    // One frame has run and no tick yet, so the finished hunt still counts as running here.
    EXPECT_EQ(map->getHuntingFlag(), 1);
    game->advance(1.6);
    EXPECT_EQ(map->getHuntingFlag(), 0);
    EXPECT_TRUE(shows(state->knight->name + " is back\nfrom the hunt!"));
}

TEST_F(HuntRecallTest, YesRecallsAtOnceKeepingTheStartAndTheGround) {
    openMapReady();
    sendOff(0);
    game->advance(5.0);
    ASSERT_TRUE(tapText("Call Back"));
    EXPECT_TRUE(shows("Are you sure you want to\ncancel Hunt now?"));
    ASSERT_TRUE(tapText("Yes"));
    // The recall moves the stored end from sentAt + 19 to the present moment, about sentAt + 5.
    // The start and the ground stay as they were.
    EXPECT_EQ(stored("HuntEndTime"), std::to_string(game->now()));
    EXPECT_EQ(stored("HuntStartTime"), std::to_string(sentAt));
    EXPECT_EQ(game->store().getIntegerForKey("HuntType"), 1);
    EXPECT_EQ(state->huntingNow, 0);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    // This goes to about 25 seconds after the start, well past the old end at 19, so a countdown
    // left running would have raised its notice by now.
    game->advance(20.0);
    EXPECT_FALSE(shows("Hunting Now"));
    EXPECT_FALSE(shows("Confirm"));  // no notice after a recall
    EXPECT_NE(state->diaryMode, 2);
}

TEST_F(HuntRecallTest, NoAndATapOutsideTheQuestionKeepTheHuntGoing) {
    openMapReady();
    sendOff();
    game->advance(2.0);
    // Both ways of declining are tried on the same hunt, so the first must leave it in a state
    // where Call Back works again.
    for (bool outside : {false, true}) {
        ASSERT_TRUE(tapText("Call Back"));
        if (outside)
            game->tap(rt::Vec2(width / 2, 1100));
        else
            ASSERT_TRUE(tapText("No"));
        EXPECT_FALSE(shows("Yes"));
        EXPECT_TRUE(map->getRecallPanel() != nullptr);
    }
    // 2 + 17 reaches the 19 seconds of the trip, so the two questions neither stopped nor
    // lengthened it.
    game->advance(17.0);
    EXPECT_TRUE(shows("Confirm"));
}

TEST_F(HuntRecallTest, AQuestionOpenWhenTheHuntEndsMakesWayForTheNotice) {
    openMapReady();
    sendOff();
    game->advance(17.0);
    ASSERT_TRUE(tapText("Call Back"));
    // The total is 19.5 seconds, so the hunt ends while the question is still open.
    game->advance(2.5);
    EXPECT_FALSE(shows("Yes"));
    EXPECT_TRUE(shows("Confirm"));
}

TEST_F(HuntRecallTest, TheReturnSentenceIsNeverReadAsAFormat) {
    openMapReady();
    // Text 250 is the return sentence. The name goes in for the first %s, while %n, %x and the
    // last % must come out as plain characters. The name has a %s of its own, which must not be
    // filled in again.
    g_LabelData.setText(250, state->language, "%s back %n%x 100%");
    state->setKnightName("A%sB");
    sendOff();
    game->advance(20.5);
    EXPECT_TRUE(shows("A%sB back %n%x 100%"));
    // The label table is global and would carry the changed text into later tests. The check
    // before it is an EXPECT, so a failure there still reaches this line.
    content_table::restoreBuiltInTexts();
}

TEST_F(HuntRecallTest, LeavingDuringAHuntKeepsItRunningAndTheMapShowsItAgain) {
    openMapReady();
    sendOff(0);
    ASSERT_TRUE(tapNode(map->getMainMenuButton()));
    game->advance(0.6);
    EXPECT_EQ(stored("HuntEndTime"), std::to_string(sentAt + 19));
    rt::Director::getInstance()->replaceScene(HuntScene::createScene());
    game->frames(1);
    // The new scene replaces the one the fixture's pointer was set to, so the pointer is fetched
    // again before use.
    map = game->runningLayer<HuntScene>();
    game->advance(0.6);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchHunting);
    // The reopened map works its countdown out from the stored end time and adds one second. With
    // one second gone that is 19 - 1 + 1 = 19, shown as 00:00:19.
    EXPECT_EQ(countdown(), StageManager::durationText(sentAt + 19 - game->now() + 1));
}

// Her countdown ends while the map fades out to the hub: the map still leaves (its tick put the
// touches back on the map, and the black map stayed for good), and the hub shows her return once.
TEST_F(HuntRecallTest, AHuntEndingWhileTheMapFadesOutLeavesTheReturnToTheHub) {
    openMapReady();
    sendOff(0);
    // Half a second is left, less than it takes to leave the map, so the hunt runs out during the
    // fade.
    game->advance(18.5);
    ASSERT_EQ(countdown(), "00:00:01");
    ASSERT_TRUE(tapNode(map->getMainMenuButton()));
    game->advance(1.0);
    ASSERT_EQ(game->runningLayer<HuntScene>(), nullptr) << "the map is left";
    game->advance(2.0);
    EXPECT_EQ(state->huntingNow, 0);
    EXPECT_EQ(game->textsOnScreen(state->knight->name + " is back\nfrom the hunt!").size(), 1u);
    ASSERT_TRUE(state->singleResult && state->singleResult->rewardPending);
    // Worked out before Confirm, while the reward is still pending, so it is the amount expected
    // after one payment.
    const int paid = state->gold + state->singleResult->gold;
    ASSERT_TRUE(tapText("Confirm"));
    DiaryManager* diary = DiaryManager::getInstance();
    for (int taps = 0; taps < 10 && diary->closed == 0; ++taps) game->tap(rt::Vec2(width / 2, 568));
    game->advance(2.0);
    EXPECT_EQ(state->gold, paid);
    EXPECT_TRUE(game->textsOnScreen(state->knight->name + " is back\nfrom the hunt!").empty());
}

}  // namespace
}  // namespace hunt_test
