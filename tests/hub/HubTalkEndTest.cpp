// The end of a conversation: its action runs on the touch that ends the last line, and the box
// moves on only when that conversation is still the one shown.
#include "HubFixture.h"
#include "runtime/ui/Label.h"
#include "state/SimulManager.h"
#include "story/TalkManager.h"

namespace hub_test {
namespace {

class HubTalkEndTest : public HubFixture {
  protected:
    // Conversation n shown at its last line.
    void showLastLine(int conversation) {
        talk = ui->talk;
        talk->TalkSetting(conversation);
        talk->CreateUI(ui->talkLayer, 0);
        talk->talkQueue.clear();
    }
    TalkManager* talk = nullptr;
};

TEST_F(HubTalkEndTest, AConversationStartedByTheEndActionKeepsItsFirstLine) {
    enterHub();
    ui->doMainButton(kTabRoom);
    data->huntTalkPending = 2;
    ui->talk->TalkSetting(20);
    ASSERT_FALSE(ui->talk->talkQueue.empty());
    const std::string firstLine = ui->talk->talkQueue.front().text;
    // The farewell ends; leaving the room for the smithy plays the hunt talk waiting there.
    showLastLine(18);
    ui->popupState = kPopupTalk;
    game->tap(320.0f, 640.0f);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    EXPECT_EQ(talk->TalkState, 20);
    ASSERT_NE(talk->textLabelNode(), nullptr);
    EXPECT_EQ(talk->textLabelNode()->getString(), firstLine);
}

TEST_F(HubTalkEndTest, TheFarewellOverTheSmithysScreenLeavesTheRefreshNothingFreedToWrite) {
    enterHub();
    // The talk menu open while the smithy's activity screen was built under it (as a diary's close
    // used to switch tabs beneath the menu), then its farewell ends.
    ui->doMainButton(kTabRoom);
    ui->openTalkMenu();
    ui->doMainButton(kTabSmithy);
    ASSERT_NE(ui->simulGoldLabel, nullptr);
    data->gold += 7;
    showLastLine(18);
    ui->popupState = kPopupTalk;
    game->tap(320.0f, 640.0f);
    EXPECT_EQ(ui->simulGoldLabel, nullptr) << "the cleared screen's labels read as gone";
    EXPECT_EQ(ui->simulShown, 0);
    game->advance(3.0);  // the refresh ticks on
    EXPECT_EQ(ui->mainTab, kTabSmithy);
}

TEST_F(HubTalkEndTest, AnEndActionThatKeepsTheConversationClosesItsBox) {
    enterHub();
    showLastLine(4);
    ui->popupState = kPopupNone + 2;  // a state the back handling leaves alone
    game->tap(320.0f, 640.0f);
    EXPECT_EQ(talk->TalkState, 0);
    EXPECT_FALSE(talk->isBoxOpen());
}

TEST_F(HubTalkEndTest, AnEarlierLineOnlyMovesTheBoxOn) {
    enterHub();
    talk = ui->talk;
    talk->TalkSetting(3);
    talk->CreateUI(ui->talkLayer, 0);
    ui->popupState = kPopupTalk;
    ASSERT_GT(talk->queuedCount(), 0);
    const int queued = talk->queuedCount();
    game->tap(320.0f, 640.0f);
    EXPECT_EQ(talk->queuedCount(), queued - 1);
    EXPECT_EQ(talk->TalkState, 3) << "the end action waits for the last line";
}

TEST_F(HubTalkEndTest, AVisitorConversationsEndTellsTheSmithy) {
    enterHub();
    showLastLine(27);
    ui->simul->talkEnded = false;
    game->tap(320.0f, 640.0f);
    EXPECT_TRUE(ui->simul->talkEnded);
}

TEST_F(HubTalkEndTest, TheLevelTalksEndCountsItAndSavesTheCount) {
    enterHub();
    const int before = data->levelTalkCount;
    data->levelTalkPending = 1;
    showLastLine(21);
    game->tap(320.0f, 640.0f);
    EXPECT_EQ(data->levelTalkCount, before + 1);
    EXPECT_EQ(game->store().getIntegerForKey("LevelTalk"), before + 1);
}

TEST_F(HubTalkEndTest, TheHuntTalkAtTheTutorialsStartPointsAtTheHuntTab) {
    enterHub();
    data->tutorialStep = 0;
    data->tutorialDone = 0;
    data->huntTalkPending = 1;
    showLastLine(20);
    game->tap(320.0f, 640.0f);
    EXPECT_EQ(data->tutorialStep, 1);
    EXPECT_FALSE(game->findByPicture(UIManager::kPointerPicture).empty());
}

}  // namespace
}  // namespace hub_test
