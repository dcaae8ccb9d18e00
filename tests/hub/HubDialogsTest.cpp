// The hub's dialogs and its on-screen back handling: the early recall, the OK notice, the
// knight-returned sentence, the direct diary, the popup-state table, and the restart after a
// cloud restore.
#include "HubFixture.h"
#include "application/RecallPopup.h"
#include "runtime/app/Director.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/CloudKeyManager.h"
#include "state/GameRecords.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"
#include "support/CaseName.h"
#include "tournament/TourManager.h"

namespace hub_test {
namespace {

struct SentenceCase {
    const char* pattern;
    const char* sentence;
};

// A plain parameterized suite without HubFixture: returnSentence is given only a pattern and a
// name, so no game has to be booted.
class ReturnSentenceTest : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(ReturnSentenceTest, TheNameFillsEverySlotAndNothingElseIsAFormat) {
    EXPECT_EQ(recall_popup::returnSentence(GetParam().pattern, "Ria"), GetParam().sentence);
}

// The %d row pins an uneven rule: "back %d%n%x" becomes "back %n%x", so %d vanishes while %n and
// %x stay as written. In "100% %s" the lone percent sign also survives, and only the slot after it
// takes the name.
INSTANTIATE_TEST_SUITE_P(Patterns, ReturnSentenceTest,
                         ::testing::Values(SentenceCase{"%s is back!", "Ria is back!"},
                                           SentenceCase{"%s, welcome, %s!", "Ria, welcome, Ria!"},
                                           SentenceCase{"%s%s%s", "RiaRiaRia"},
                                           SentenceCase{"back %d%n%x", "back %n%x"}, SentenceCase{"", ""},
                                           SentenceCase{"100% %s", "100% Ria"}),
                         [](const auto& info) { return caseName(info.param.pattern); });

class HubDialogsTest : public HubFixture {
  protected:
    // The hunt must be seeded before enterHub, because the boot happens there and the saved values
    // have to be in the store by then. The hunt ends 600 seconds after the boot, far beyond the
    // few seconds these tests play, so it cannot run out by itself.
    void enterRoomWhileHunting() {
        seedHunt(10, 600);
        enterHub();
        tapTab(kTabRoom);
        ASSERT_NE(ui->recallRoot, nullptr);
    }
};

TEST_F(HubDialogsTest, CallBackAsksAndYesBringsHerHomeAtOnce) {
    enterRoomWhileHunting();
    // closeRecall only puts up the question; the hunt goes on until doYES, as the test for the
    // other answer shows.
    ui->closeRecall();
    EXPECT_FALSE(ui->questionLayer->getChildren().empty());
    ui->doYES();
    EXPECT_TRUE(ui->questionLayer->getChildren().empty());
    EXPECT_TRUE(ui->activityLayer->getChildren().empty()) << "the recall and the status bar go";
    EXPECT_EQ(data->huntingNow, 0);
    // The hunt's end was seeded 600 seconds ahead, so an end no later than now shows that the
    // answer moved it.
    EXPECT_LE(data->getHuntTime(), game->now());
    game->advance(0.6);
    for (rt::Node* part : ui->knightLayer->getChildren()) EXPECT_GT(part->getPositionX(), 0.0f);
    // No result is rolled: the refresh finds no hunt to end.
    game->advance(1.0);
    EXPECT_EQ(ui->returnNotice, 0);
}

TEST_F(HubDialogsTest, NoOnlyClosesTheQuestion) {
    enterRoomWhileHunting();
    ui->closeRecall();
    ui->doNO();
    EXPECT_TRUE(ui->questionLayer->getChildren().empty());
    // The same flag drops to 0 after doYES, so together with the surviving recallRoot it tells the
    // two answers apart.
    EXPECT_EQ(data->huntingNow, 1);
    EXPECT_NE(ui->recallRoot, nullptr);
}

TEST_F(HubDialogsTest, TheReturnNoticeRemovesAnOpenQuestion) {
    enterRoomWhileHunting();
    ui->closeRecall();
    // Called directly, since the seeded hunt still has minutes to run and would not bring up the
    // notice by itself.
    ui->DiaryPopup();
    EXPECT_TRUE(ui->questionLayer->getChildren().empty());
    EXPECT_EQ(ui->returnNotice, 1);
}

struct OkCase {
    int kind;
    // Otherwise the row handed to labelText to get the expected message.
    int row;  // 0: no message
};

// HubFixture is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OkDialogTest : public HubFixture, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkDialogTest, TheKindChoosesTheMessageAndOkClosesIt) {
    enterHub();
    // createOK is told only the layer, so the kind has to be set before the call.
    ui->okKind = GetParam().kind;
    ui->createOK(ui->noticeLayer);
    // With row 0 the expected text is empty, yet a label carrying exactly that text must still
    // exist for the check below to pass.
    const std::string message = GetParam().row ? ui->labelText(GetParam().row) : std::string();
    bool shown = false;
    for (rt::Node* child : ui->noticeLayer->getChildren())
        if (auto* label = dynamic_cast<rt::Label*>(child)) shown = shown || label->getString() == message;
    EXPECT_TRUE(shown);
    ui->doOK();
    EXPECT_TRUE(ui->noticeLayer->getChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OkDialogTest, ::testing::Values(OkCase{1, 222}, OkCase{2, 224}, OkCase{7, 0}),
                         [](const auto& info) { return caseName("Kind", info.param.kind); });

TEST_F(HubDialogsTest, TheDirectDiaryNeedsARecordedGroundAndNewEntries) {
    enterHub();
    // Page 3 is a marker: a diary that opens sets the page to 0, so finding 3 again shows that
    // createDiary turned back early.
    data->diaryPage = 3;
    data->diaryEntries.clear();
    ui->createDiary();
    EXPECT_EQ(data->diaryPage, 3) << "no entries: nothing happens";
    data->diaryEntries.push_back(std::make_unique<stDiaryInfo>());
    data->hunt->ground = 0;
    ui->createDiary();
    EXPECT_EQ(data->diaryPage, 3) << "no ground ever recorded: nothing happens";
    // Now both conditions hold, an entry and a ground, so the third call opens the diary: the page
    // goes from 3 to 0 and diaryBrowse from 0 to 1.
    data->hunt->ground = 4;
    data->diaryMode = 3;
    data->diaryBrowse = 0;
    ui->createDiary();
    EXPECT_EQ(data->diaryPage, 0);
    EXPECT_EQ(data->diaryBrowse, 1);
}

// A hunt that ended on the map leaves the event-list mode of its closed result diary behind; the
// entries earned while the game was away then wait for the hub, which must read them as the new
// hunt diary they are, page by page to its end, and not as the event list.
TEST_F(HubDialogsTest, EntriesWaitingAfterAClosedDiaryOpenAsTheNewHuntDiary) {
    enterHub();
    data->hunt->ground = 1;
    data->diaryEntries.clear();
    for (int i = 0; i < 2; ++i) {
        auto entry = std::make_unique<stDiaryInfo>();
        entry->result = 2;
        entry->monster = 1;
        entry->time = game->now();
        entry->text = "Waiting entry " + std::to_string(i);
        data->diaryEntries.push_back(std::move(entry));
    }
    data->hunt->entries = 2;
    data->diaryMode = 4;
    data->diaryBrowse = 0;
    data->ForegroundMarker = 2;
    // Nothing here calls createDiary: the hub itself must notice the waiting entries within this
    // second and open the diary.
    game->advance(1.0);
    DiaryManager* diary = ui->diary;
    ASSERT_NE(diary, nullptr);
    ASSERT_EQ(diary->closed, 0);
    EXPECT_EQ(data->diaryMode, 1);
    int taps = 0;
    // The limit of 10 taps turns a diary that never closes into a failed check instead of an
    // endless loop. Two entries need three taps.
    while (diary->closed == 0 && taps < 10) {
        game->tap(320.0f, 600.0f);
        game->advance(0.5);
        ++taps;
    }
    EXPECT_EQ(diary->closed, 1) << "the diary never came to its end";
    EXPECT_EQ(taps, 3) << "the cover and one tap a page";
}

// The event list open from the Diary tab is not turned into the hunt diary under the player.
TEST_F(HubDialogsTest, AnOpenEventListKeepsItsModeWhenEntriesWait) {
    enterHub();
    tapTab(kTabDiary);
    game->advance(1.0);
    ASSERT_EQ(ui->diary->closed, 0);
    ASSERT_EQ(data->diaryMode, 4);
    // A ground and an entry satisfy both conditions for opening the diary, so only the list
    // already on screen can keep the mode at 4.
    data->hunt->ground = 1;
    data->diaryEntries.push_back(std::make_unique<stDiaryInfo>());
    ui->createDiary();
    EXPECT_EQ(data->diaryMode, 4);
    EXPECT_EQ(ui->diary->closed, 0);
}

// The diary's own tap area takes every tap while it shows, so a tutorial pointer (z 15) left over
// the diary (z 10) would dim every page: whichever way the hub opens the diary, the pointer goes.
// The tutorial layer stands above the diary: its pointers wait hidden under the pages, and show
// again once the diary is read.
TEST_F(HubDialogsTest, ADiaryOpensWithNoTutorialPointerOverItAndGivesThemBack) {
    for (bool direct : {true, false}) {
        // HubFixture defines no SetUp of its own, so the fresh start comes from TearDown at the
        // end of each pass: it drops the game and the UIManager, and the next enterHub builds new
        // ones.
        SetUp();
        enterHub();
        data->hunt->ground = 1;
        data->diaryEntries.clear();
        data->diaryEntries.push_back(std::make_unique<stDiaryInfo>());
        data->diaryEntries.back()->result = 2;
        data->diaryEntries.back()->time = game->now();
        data->diaryMode = 1;
        data->diaryBrowse = 0;
        data->tutorialStep = 4;
        ui->doTutorial(4, 0.0f, 0.0f);
        // findByPicture is asked here and picturesOnScreen below, because the open diary hides the
        // three pointers without removing them.
        ASSERT_EQ(game->findByPicture(UIManager::kPointerPicture).size(), 3u);
        if (direct)
            ui->createDiary();
        else
            ui->createSubDiary();
        EXPECT_EQ(ui->diary->closed, 0) << (direct ? "direct" : "after the notice");
        EXPECT_TRUE(game->picturesOnScreen(UIManager::kPointerPicture).empty()) << (direct ? "direct" : "after the notice");
        // The step was set to 4 and is already 5 once doTutorial(4) has run; the diary must leave
        // it there.
        EXPECT_EQ(data->tutorialStep, 5) << "opening the diary moves the tutorial on by nothing";
        ui->diary->CloseDiary();
        game->advance(1.0);
        EXPECT_EQ(game->picturesOnScreen(UIManager::kPointerPicture).size(), 3u) << (direct ? "direct" : "after the notice");
        TearDown();
    }
}

struct BackCase {
    const char* name;
    int popupState;
    int round;  // league round for the bracket
    // Equal to popupState where the back button closes nothing, as for state 2.
    int popupAfter;
    bool quits;
};

class BackButtonTest : public HubFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackButtonTest, ThePopupStateDecidesWhatTheBackButtonCloses) {
    enterHub();
    TourManager* tour = TourManager::get_instance();
    tour->currentLeague = 3;
    tour->currentRound = GetParam().round;
    ui->popupState = GetParam().popupState;
    ui->doBackButton();
    EXPECT_EQ(rt::Director::getInstance()->isEnding(), GetParam().quits);
    EXPECT_EQ(ui->popupState, GetParam().popupAfter);
    // The button sound must be the last one played in every case, even where the popup state does
    // not change.
    EXPECT_EQ(game->soundsPlayed().back(), "sound/button1.wav");
}

INSTANTIATE_TEST_SUITE_P(States, BackButtonTest,
                         ::testing::Values(BackCase{"none_quits", 0, 0, 0, true},
                                           BackCase{"options", 9, 0, 0, false},
                                           BackCase{"bracket_before_a_bout", 5, 0, 4, false},
                                           BackCase{"unused_state", 2, 0, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubDialogsTest, BackingOutOfABracketAfterABoutAbandonsTheLeague) {
    enterHub();
    // Starting from the room makes the smithy tab at the end a real change.
    ui->doMainButton(kTabRoom);
    TourManager* tour = TourManager::get_instance();
    tour->currentLeague = 3;
    // A round above 0 means a bout has been fought. At round 0 the bracket case above only steps
    // back from state 5 to 4, while here league and round are both cleared.
    tour->currentRound = 1;
    // The menu bar is made invisible first, so the full opacity of 255 checked at the end can only
    // come from the back handling.
    UIManager::setChildrenOpacity(ui->menuBarLayer, 0);
    ui->popupState = kPopupTourList;
    ui->doBackButton();
    EXPECT_EQ(tour->currentLeague, 0);
    EXPECT_EQ(tour->currentRound, 0);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    for (rt::Node* child : ui->menuBarLayer->getChildren()) EXPECT_EQ(child->getOpacity(), 255);
}

TEST_F(HubDialogsTest, TheFarewellLeavesTheRoomForTheSmithy) {
    enterHub();
    ui->doMainButton(kTabRoom);
    // The back button needs both values here: the popup state says that a talk is open, and
    // TalkState 18 that it is the farewell.
    ui->talk->TalkState = 18;
    ui->popupState = kPopupTalk;
    ui->doBackButton();
    EXPECT_EQ(ui->popupState, kPopupNone);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    EXPECT_EQ(ui->knightShown, 0);
}

TEST_F(HubDialogsTest, ACloudRestoreForgetsThePopupsAndRestartsFromTheLogo) {
    enterHub();
    // Each value up to the league is set away from what a restart should leave, so the checks
    // below cannot pass on untouched state.
    ui->popupState = kPopupShop;
    ui->exitShown = 1;
    ui->shopPage = 2;
    ui->inputAllowed = 0;
    ui->talk->TalkState = 5;
    ui->diary->closed = 0;
    TourManager::get_instance()->currentLeague = 2;
    // Written to the store and not to TourManager, so the 4 found at the end proves that the
    // manager read the restored save again.
    game->store().setIntegerForKey("UnlockLeague", 4);
    // This flag sets off the restart, so it comes after all the seeding; the hub picks it up while
    // the next 1.1 seconds play.
    CloudKeyManager::getInstance()->loadFinished = 1;
    game->advance(1.1);
    EXPECT_EQ(hubLayer(), nullptr) << "the hub gave way to the logo";
    EXPECT_EQ(ui->popupState, kPopupNone);
    EXPECT_EQ(ui->exitShown, 0);
    // Not every reset value is 0: the shop returns to page 1, input is allowed again and the diary
    // counts as closed.
    EXPECT_EQ(ui->shopPage, 1);
    EXPECT_EQ(ui->inputAllowed, 1);
    EXPECT_EQ(ui->mainTab, kTabNone);
    EXPECT_EQ(ui->talk->TalkState, 0);
    EXPECT_EQ(ui->diary->closed, 1);
    EXPECT_EQ(TourManager::get_instance()->currentLeague, 0);
    EXPECT_EQ(TourManager::get_instance()->unlockLeague, 4);
}

}  // namespace
}  // namespace hub_test
