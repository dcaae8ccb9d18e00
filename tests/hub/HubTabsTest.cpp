// The tab bar: which tab a touch switches to, during the tutorial and after it, and what each tab
// opens; the room's story talks by priority; leaving the hub.
#include "HubFixture.h"
#include "content/LabelTable.h"
#include "hunting/HuntScene.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/GameRecords.h"
#include "support/CaseName.h"

namespace hub_test {
namespace {

// Most tests touch the bar with tapTab() or a drag, so the rules for which touch counts are run
// too, while doMainButton() switches straight to a tab. The outcome is read from mainTab, the open
// tab, and lightTab, the lit one. The room tests put finished talks in the store before enterHub()
// and set pending talks or love in data after it; entering a tab then adds at most one event to
// data->events, whose type and value tell which talk was chosen.
class HubTabsTest : public HubFixture {};

struct TabCase {
    int step;     // tutorial step (22 done)
    int tab;      // the tab tapped
    bool switches;
};

class TutorialTabsTest : public HubFixture, public ::testing::WithParamInterface<TabCase> {};

// Both sides of the comparison are booleans, so one line proves that an allowed tab opens and that
// a refused one does not. Step 22 is the only one run with tutorialDone set.
TEST_P(TutorialTabsTest, OnlyTheTabOfTheStepAnswersDuringTheTutorial) {
    enterHub();
    data->tutorialStep = GetParam().step;
    data->tutorialDone = GetParam().step == 22 ? 1 : 0;
    // The refused cases mean something only if the hub does not already stand on the tapped tab;
    // no case taps the smithy.
    ASSERT_EQ(ui->mainTab, kTabSmithy);
    tapTab(GetParam().tab);
    EXPECT_EQ(ui->mainTab == GetParam().tab, GetParam().switches);
}

// Step 1 and step 19 answer on the hunt tab, 10 on the room and 16 on the shop. Step 5 refuses
// both tabs tried.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialTabsTest,
    ::testing::Values(TabCase{22, kTabRoom, true}, TabCase{22, kTabDiary, true}, TabCase{22, kTabShop, true},
                      TabCase{1, kTabHunt, true}, TabCase{1, kTabRoom, false}, TabCase{10, kTabRoom, true},
                      TabCase{10, kTabShop, false}, TabCase{16, kTabShop, true}, TabCase{19, kTabHunt, true},
                      TabCase{5, kTabRoom, false}, TabCase{5, kTabHunt, false}),
    [](const auto& info) { return caseName("Step", info.param.step, "Tab", info.param.tab); });

TEST_F(HubTabsTest, TheTabBarIsIgnoredWhileInputIsHeldAfterTheTutorial) {
    enterHub();
    ui->inputAllowed = 0;
    tapTab(kTabRoom);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    // The lit tab does not follow the finger either.
    EXPECT_EQ(ui->lightTab, kTabSmithy);
}

TEST_F(HubTabsTest, DuringTheTutorialTheTabOfTheStepAnswersEvenWhileInputIsHeld) {
    enterHub();
    data->tutorialStep = 10;
    data->tutorialDone = 0;
    // The same hold stops the tap in the test before; here the tutorial's step decides, or the
    // player could not follow it.
    ui->inputAllowed = 0;
    tapTab(kTabRoom);
    EXPECT_EQ(ui->mainTab, kTabRoom);
}

TEST_F(HubTabsTest, LiftingTheFingerAwayFromTheBarLeavesTheLastTabLitButSwitchesNothing) {
    enterHub();
    // Touching the bar lights a tab, but the switch waits for the finger to lift over it, so a
    // drag that ends elsewhere leaves mainTab and lightTab different.
    game->drag(tabCentre(kTabDiary), rt::Vec2(320.0f, 700.0f), 0.2);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    EXPECT_EQ(ui->lightTab, kTabDiary);
    EXPECT_EQ(ui->tabButtons[kTabDiary]->getPictureName(), "main/botton_mainmenu_on4.png");
}

TEST_F(HubTabsTest, TappingTheCurrentTabDoesNothing) {
    enterHub();
    // Switching to the tab already open would leave mainTab the same, so the count of sounds is
    // what shows that the tap was ignored.
    const size_t sounds = game->soundsPlayed().size();
    tapTab(kTabSmithy);
    EXPECT_EQ(game->soundsPlayed().size(), sounds);
}

TEST_F(HubTabsTest, SwitchingTabsShowsTheTabBarTheTalkMenuHid) {
    enterHub();
    // Puts the bar in the state the talk menu leaves it in, without opening that menu.
    UIManager::setChildrenOpacity(ui->menuBarLayer, 0);
    ui->doMainButton(kTabDiary);
    for (rt::Node* child : ui->menuBarLayer->getChildren()) EXPECT_EQ(child->getOpacity(), 255);
}

TEST_F(HubTabsTest, TheShopTabShowsTheMerchantInTheRoom) {
    enterHub();
    tapTab(kTabShop);
    EXPECT_EQ(ui->mainTab, kTabShop);
    EXPECT_EQ(game->findByPicture("main/character/merchant.png").size(), 1u);
    // The merchant is not part of the knight's figure, and the shop must not leave her standing
    // beside him.
    EXPECT_TRUE(ui->knightLayer->getChildren().empty());
}

TEST_F(HubTabsTest, TheDiaryTabOpensTheEventList) {
    enterHub();
    tapTab(kTabDiary);
    // Mode 4 with browsing on is the list; the end of a hunt opens the diary in mode 2 with
    // browsing off.
    EXPECT_EQ(data->diaryMode, 4);
    EXPECT_EQ(data->diaryBrowse, 1);
    EXPECT_EQ(data->diaryPage, 0);
}

TEST_F(HubTabsTest, TheHuntTabFadesToBlackAndOpensTheMap) {
    enterHub();
    tapTab(kTabHunt);
    game->advance(0.6);
    rt::Scene* scene = game->runningScene();
    bool onMap = false;
    // The map is a child of the running scene, not the scene itself, so the children are searched
    // by type.
    for (rt::Node* child : scene->getChildren()) onMap = onMap || dynamic_cast<HuntScene*>(child) != nullptr;
    EXPECT_TRUE(onMap);
    EXPECT_EQ(ui->mainTab, kTabNone) << "after the tutorial the next hub switches afresh";
}

class TabUnderTheMapFadeTest : public HubFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TabUnderTheMapFadeTest, NoOtherTabAnswersWhileTheHuntTabFadesToTheMap) {
    enterHub();
    tapTab(kTabHunt);
    // Stops part-way through the fade: the map is up by 0.6 s in the test above, and until then
    // mainTab still reads kTabHunt.
    game->advance(0.2);
    tapTab(GetParam());
    EXPECT_EQ(ui->mainTab, kTabHunt);
    // A tab's work could run even though mainTab kept its value, so the diary's own mode is
    // checked as well.
    EXPECT_NE(data->diaryMode, 4) << "the diary tab opened its list under the fade";
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabUnderTheMapFadeTest, ::testing::Values(kTabRoom, kTabSmithy, kTabDiary, kTabShop),
                         [](const auto& info) { return caseName("Tab", info.param); });

TEST_F(HubTabsTest, DuringTheTutorialLeavingKeepsTheCurrentTab) {
    enterHub();
    data->tutorialDone = 0;
    ui->inputAllowed = 0;
    ui->simulShown = 1;
    // After the tutorial, leaving sets mainTab to kTabNone. Here the tab is kept, yet the input
    // hold and the activity screen's flag are still reset.
    ui->ChangeScene(99);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    EXPECT_EQ(ui->inputAllowed, 1);
    EXPECT_EQ(ui->simulShown, 0);
}

struct EndingCase {
    int maxLove;
    int ending;
};

class EndingTest : public ::testing::TestWithParam<EndingCase> {};

// The steps lie at 130, 100 and 80, each belonging to the better ending: 130 gives 1 and 129 gives
// 2, 80 gives 3 and 79 gives 4.
TEST_P(EndingTest, TheEndingFollowsTheMaximumLove) {
    EXPECT_EQ(UIManager::endingForMaxLove(GetParam().maxLove), GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(Loves, EndingTest,
                         ::testing::Values(EndingCase{200, 1}, EndingCase{130, 1}, EndingCase{129, 2},
                                           EndingCase{100, 2}, EndingCase{99, 3}, EndingCase{80, 3},
                                           EndingCase{79, 4}, EndingCase{0, 4}),
                         [](const auto& info) { return caseName("MaxLove", info.param.maxLove); });

class RoomEventsTest : public HubFixture {};

TEST_F(RoomEventsTest, TheLeagueTalkComesFirstAndTheLoveTalkWaits) {
    make();
    game->store().setIntegerForKey("LoveTalk", 2);
    enterHub();
    data->maxLove = 100;
    // Both talks are now due, since two love talks were stored as had and the love is high enough
    // for the next.
    data->tournamentTalkPending = 3;
    const size_t events = data->events.size();
    tapTab(kTabRoom);
    // Just one event is added for this entry. The love talk is not lost: loveTalkPending holds 3,
    // the one after the stored 2.
    ASSERT_EQ(data->events.size(), events + 1);
    EXPECT_EQ(data->events.back()->type, 2);
    EXPECT_EQ(data->tournamentTalkPending, 0);
    EXPECT_EQ(data->loveTalkPending, 3);
}

TEST_F(RoomEventsTest, OneLoveTalkIsOfferedPerEntryWhateverTheLove) {
    make();
    game->store().setIntegerForKey("LoveTalk", 2);
    enterHub();
    data->maxLove = 100;
    tapTab(kTabRoom);
    ASSERT_FALSE(data->events.empty());
    EXPECT_EQ(data->events.back()->type, 4);
    // The next talk in order is 3, however far maxLove has risen; playing it clears the pending
    // number.
    EXPECT_EQ(data->events.back()->value, 3);
    EXPECT_EQ(data->loveTalkPending, 0);
}

TEST_F(RoomEventsTest, NoFurtherLoveOrRecipeTalkAfterTheLast) {
    make();
    // 6 and 4 are the last love and recipe talks, so even a maxLove of 150 must add no event.
    game->store().setIntegerForKey("LoveTalk", 6);
    game->store().setIntegerForKey("RecipeTalk", 4);
    enterHub();
    data->maxLove = 150;
    const size_t events = data->events.size();
    tapTab(kTabRoom);
    EXPECT_EQ(data->events.size(), events);
    EXPECT_FALSE(game->findByPicture("main/bar_main_name.png").empty()) << "the greeting shows the status bar";
}

TEST_F(RoomEventsTest, BothClearsPlayTheEndingAndUnlockItsAchievement) {
    make();
    game->store().setIntegerForKey("LoveTalk", 6);
    enterHub();
    // 85 lies between 80 and 99, which endingForMaxLove() turns into ending 3, the value expected
    // on the event.
    data->maxLove = 85;
    data->tournamentClear = 1;
    data->huntAllClear = 1;
    tapTab(kTabRoom);
    ASSERT_FALSE(data->events.empty());
    EXPECT_EQ(data->events.back()->type, 6);
    EXPECT_EQ(data->events.back()->value, 3);
    bool unlocked = false;
    // Other host calls may have been made as well, so the whole list is searched, and a call
    // without arguments is passed over before its first one is read.
    for (const rt::HostCall& call : game->hostCalls())
        unlocked = unlocked || (call.method == "openAchievement" && !call.arguments.empty() &&
                                call.arguments[0] == rt::HostArgument(9));
    EXPECT_TRUE(unlocked);
}

TEST_F(RoomEventsTest, WhileSheHuntsTheRoomShowsTheRecallAndPlaysNothing) {
    // Seeded before enterHub(), which works out from the stored end whether she is away.
    seedHunt(10, 600);
    enterHub();
    data->maxLove = 100;
    const size_t events = data->events.size();
    tapTab(kTabRoom);
    EXPECT_EQ(data->events.size(), events);
    ASSERT_NE(ui->recallRoot, nullptr);
    EXPECT_EQ(ui->knightLayer->getChildren().size(), 6u);
    // The figure is built in full even while she hunts, but waits left of the screen so that it
    // can walk in later.
    for (rt::Node* part : ui->knightLayer->getChildren()) EXPECT_LT(part->getPositionX(), 0.0f);
}

TEST_F(RoomEventsTest, ASmithyHuntTalkStandsTheKnightThereAndRecordsIt) {
    enterHub();
    // The hub opens on the smithy, so it is left first to make the return a real switch that plays
    // the waiting talk.
    ui->doMainButton(kTabDiary);
    data->huntTalkPending = 4;
    data->huntingNow = 1;
    ui->doMainButton(kTabSmithy);
    ASSERT_FALSE(data->events.empty());
    EXPECT_EQ(data->events.back()->type, 1);
    EXPECT_EQ(data->events.back()->value, 4);
    EXPECT_EQ(data->huntTalkPending, 0);
    ASSERT_FALSE(ui->knightLayer->getChildren().empty());
    // huntingNow would put the figure at a negative x; the talk needs her present, so she stands
    // in place.
    EXPECT_GT(ui->knightLayer->getChildren().front()->getPositionX(), 0.0f);
}

}  // namespace
}  // namespace hub_test
