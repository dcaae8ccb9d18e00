// The hub's one-second refresh: the hunt countdown and the knight's return, the diary after a
// return from the background, the shop restock and the tutorial's activity arrows.
#include <algorithm>

#include "HubFixture.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/GameRecords.h"
#include "story/DiaryManager.h"
#include "support/CaseName.h"

namespace hub_test {
namespace {

// The hub's refresh runs on the game's clock, so these tests change fields of ui and data, advance
// the clock by at least a second and read what the refresh did. Hunts are the exception:
// seedHunt() comes before enterHub(), so that the hub starts with her away. Several flags are used
// up by the refresh that acts on them, which is why tests set them again before a second round.
struct CountdownCase {
    int64_t left;
    const char* text;
};

class CountdownTextTest : public ::testing::TestWithParam<CountdownCase> {};

// 3661 is one hour, one minute and one second. Hours do not wrap into days, so 90000 / 3600 reads
// 25, and a time already past reads as zero.
TEST_P(CountdownTextTest, TheTimeLeftReadsAsHoursMinutesSeconds) {
    EXPECT_EQ(UIManager::countdownText(GetParam().left), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, CountdownTextTest,
                         ::testing::Values(CountdownCase{3661, "01:01:01"}, CountdownCase{1, "00:00:01"},
                                           CountdownCase{0, "00:00:00"}, CountdownCase{59, "00:00:59"},
                                           CountdownCase{90000, "25:00:00"}, CountdownCase{-5, "00:00:00"}),
                         [](const auto& info) { return caseName(info.param.left, "SecondsLeft"); });

class HubTickTest : public HubFixture {};

TEST_F(HubTickTest, TheRoomCountsTheHuntDownFromTheStoredEnd) {
    seedHunt(1, 20);
    enterHub();
    tapTab(kTabRoom);
    ASSERT_NE(ui->recallLabel, nullptr);
    const std::string before = ui->recallLabel->getString();
    game->advance(2.0);
    EXPECT_NE(ui->recallLabel->getString(), before);
    // Worked out afresh from the stored end; a label that merely counted its own ticks could drift
    // away from this.
    const int64_t left = data->getHuntTime() - game->now();
    EXPECT_EQ(ui->recallLabel->getString(), UIManager::countdownText(left));
}

TEST_F(HubTickTest, TheHuntsEndInTheRoomFadesTheRecallAndShowsTheReturnNotice) {
    seedHunt(1, 6);
    enterHub();
    tapTab(kTabRoom);
    // Kept because recallRoot is cleared when the hunt ends, before the panel has faded out.
    rt::Node* panel = ui->recallRoot;
    ASSERT_NE(panel, nullptr);
    game->advance(6.0);
    EXPECT_EQ(data->huntingNow, 0);
    EXPECT_EQ(data->diaryMode, 2);
    EXPECT_EQ(data->diaryBrowse, 0);
    EXPECT_EQ(ui->returnNotice, 1);
    EXPECT_FALSE(ui->diaryLayer->getChildren().empty());
    EXPECT_EQ(ui->recallRoot, nullptr);
    game->advance(0.6);
    const auto& left = ui->activityLayer->getChildren();
    // Only the address is compared; the panel may be freed by now and must not be read through
    // this pointer.
    EXPECT_EQ(std::find(left.begin(), left.end(), panel), left.end()) << "the faded panel removed itself";
}

TEST_F(HubTickTest, TheHuntsEndOnAnotherTabOnlyBringsHerBack) {
    seedHunt(1, 3);
    enterHub();
    game->advance(3.0);
    EXPECT_EQ(data->huntingNow, 0);
    EXPECT_EQ(ui->returnNotice, 1);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
}

TEST_F(HubTickTest, AClosedDiarySendsTheHubToTheSmithy) {
    enterHub();
    ui->doMainButton(kTabDiary);
    // Marks the diary as closed. The refresh takes the mark back to 0, so the switch to the smithy
    // happens once.
    ui->diary->refresh = 1;
    game->advance(1.0);
    EXPECT_EQ(ui->diary->refresh, 0);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
}

TEST_F(HubTickTest, TheRestockComesOnlyWhileTheBuyListShowsAndOncePerBuild) {
    enterHub();
    // Already due, so only the hidden buy list can hold the restock back.
    data->shopRefreshTime = game->now() - 1;
    game->advance(1.0);
    EXPECT_LT(data->shopRefreshTime, game->now()) << "no restock while the buy list is not shown";
    ui->buyListShown = 1;
    game->advance(1.0);
    // The restock clears the flag, so later ticks do nothing until the list is built again. The
    // next time is set more than 590 seconds ahead.
    EXPECT_EQ(ui->buyListShown, 0);
    EXPECT_GT(data->shopRefreshTime, game->now() + 590);
}

TEST_F(HubTickTest, TheRestockWaitsUntilItsTimeHasPassed) {
    enterHub();
    ui->buyListShown = 1;
    data->shopRefreshTime = game->now() + 5;
    game->advance(1.0);
    EXPECT_EQ(ui->buyListShown, 1);
}

TEST_F(HubTickTest, TutorialStepSixShowsTheArrowsOnceAndClearsTheReturnNotice) {
    enterHub();
    data->tutorialStep = 6;
    ui->returnNotice = 1;
    game->advance(1.0);
    EXPECT_EQ(ui->returnNotice, 0);
    EXPECT_EQ(game->findByPicture(UIManager::kPointerPicture).size(), 3u);
    // The arrows are removed by hand, so any found after the next tick would have to be new ones.
    ui->tutorialLayer->removeAllChildren();
    // Raised again to show that the notice is cleared at this step even when no arrows are made.
    ui->returnNotice = 1;
    game->advance(1.0);
    EXPECT_EQ(ui->returnNotice, 0);
    EXPECT_TRUE(game->findByPicture(UIManager::kPointerPicture).empty()) << "the arrows come once a run";
    EXPECT_EQ(data->tutorialStep, 6) << "the arrows do not advance the step";
}

TEST_F(HubTickTest, ComingBackFromTheBackgroundWithoutEntriesOnlyClearsTheMarker) {
    enterHub();
    data->ForegroundMarker = 2;
    // There may be no hunt record at all, which also counts as having no entries to show.
    if (data->hunt) data->hunt->entries = 0;
    game->advance(1.0);
    EXPECT_EQ(data->ForegroundMarker, 0);
}

TEST_F(HubTickTest, TheActivityNumbersFollowTheGold) {
    enterHub();
    rt::Label* gold = rt::Label::createWithTTF("", "", 20.0f);
    ui->activityLayer->addChild(gold);
    // The refresh writes through this pointer while simulShown is set, so both are needed. The
    // label starts empty, and its text can only come from the tick.
    ui->simulGoldLabel = gold;
    ui->simulShown = 1;
    data->gold = 1234;
    game->advance(1.0);
    EXPECT_EQ(gold->getString(), "1234");
}

}  // namespace
}  // namespace hub_test
