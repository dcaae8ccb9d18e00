// The talk menu, quests and gifts played on the real hub.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "runtime/ui/Menu.h"

namespace {

class TalkScreenTest : public popups_test::PopupFixture {};

// A null menu counts as no rows, so a talk box without its menu fails a count check instead of
// crashing. Four offered topics and the farewell give five rows.
int rowCount(rt::Menu* menu) { return menu ? static_cast<int>(menu->getChildren().size()) - 1 : 0; }  // less the catcher

TEST_F(TalkScreenTest, TheMenuShowsTheOfferedTopicsAndTheFarewell) {
    enterSettledHub();
    ui->createTalkBox();
    game->advance(0.6);
    EXPECT_EQ(ui->popupState, kPopupTalk);
    // Equipment (four gear pairs), tournament (level 3), quest, gift: no room for small talk.
    EXPECT_EQ(std::vector<int>(ui->menuFlags, ui->menuFlags + 6), (std::vector<int>{1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(rowCount(ui->talkMenu), 5);
    EXPECT_NE(label("Choice 5"), nullptr);
    EXPECT_EQ(label("Choice 6"), nullptr);
}

// Event code 3 is sent twice with different results. With no quest held it starts conversation 8,
// the offer, and once the quest is cleared it starts 11, the payout. The answer 2 between them
// takes the quest and saves its kind.
TEST_F(TalkScreenTest, AQuestTakenAndClearedPaysLoveAndWaitsTenMinutes) {
    enterSettledHub();
    ui->createTalkBox();
    ui->doTalkEvent(3);
    EXPECT_EQ(talk()->TalkState, 8);
    ASSERT_GE(data->quest->kind, 1);
    talk()->questAnswer = 2;
    ui->doQuest();
    EXPECT_EQ(key("QuestType"), data->quest->kind);
    // The quest's goal reached: the next quest choice plays the payout conversation.
    data->quest->cleared = true;
    // Quest number 1 is not a multiple of three, so the reward goes to love, 40 + 4 = 44, and
    // leaves the maximum of 60 alone.
    data->quest->questNum = 1;
    data->quest->reward = 4;
    ui->createTalkBox();
    ui->doTalkEvent(3);
    EXPECT_EQ(talk()->TalkState, 11);
    ui->doQuestClear();
    EXPECT_EQ(data->love, 44);
    EXPECT_EQ(key("LOVE"), 44);
    EXPECT_EQ(ui->statusLove, "44/60");
    EXPECT_EQ(key("QuestType"), 0);
    EXPECT_EQ(data->questTime, game->now() + 600);
}

// Same path as taking a quest, but with answer 3. The cooldown must stay 0, because a time ahead
// of now would hide the quest topic.
TEST_F(TalkScreenTest, ADeclinedQuestLeavesNoQuestAndNoCooldown) {
    enterSettledHub();
    ui->createTalkBox();
    ui->doTalkEvent(3);
    talk()->questAnswer = 3;
    ui->doQuest();
    EXPECT_EQ(key("QuestType"), 0);
    EXPECT_EQ(data->questTime, 0);
    EXPECT_EQ(ui->doMenuCheck(2), 1);
}

// The penalty would take love from 2 to -3. It must stop at 0 both in the game state and in the
// store.
TEST_F(TalkScreenTest, GivingUpAQuestCostsLoveButNeverBelowZero) {
    enterSettledHub();
    data->love = 2;
    data->quest->kind = 1;
    data->quest->questNum = 1;
    data->quest->penalty = -5;
    ui->createTalkBox();
    ui->doTalkEvent(4);
    EXPECT_EQ(talk()->TalkState, 12);
    ui->doQuestFail();
    EXPECT_EQ(data->love, 0);
    EXPECT_EQ(key("LOVE"), 0);
    EXPECT_EQ(key("QuestType"), 0);
}

TEST_F(TalkScreenTest, SmallTalkWaitsAnHourAndLoveStaysWithinBounds) {
    enterSettledHub();
    data->gold = 0;
    data->knight->level = 1;  // room for the small talk
    ui->createTalkBox();
    // Flags count from 0 and event codes from 1, so small talk is flag 5 here and code 6 in the
    // next call.
    ASSERT_EQ(ui->menuFlags[5], 1);
    ui->doTalkEvent(6);
    EXPECT_EQ(talk()->TalkState, 16);
    EXPECT_EQ(data->normalTalkTime, game->now() + 3600);
    data->love = -1;  // an answer taken with love at 0
    ui->doTalking();
    EXPECT_EQ(data->love, 0);
    EXPECT_EQ(key("LOVE"), 0);
}

// Love goes from 40 to 50 and the stock of the piece from 2 to 1, matching the +10 and X2 on its
// row.
TEST_F(TalkScreenTest, AGiftGivenRaisesLoveUsesThePieceAndThanks) {
    enterSettledHub();
    ui->createTalkBox();
    talk()->giftGiven = 0;
    ui->doTalkEvent(5);
    ui->doGift();
    game->advance(0.6);
    EXPECT_EQ(ui->popupState, kPopupGift);
    EXPECT_NE(label("+10"), nullptr);
    EXPECT_NE(label("X2"), nullptr);
    ASSERT_TRUE(tapCaption(labelRow(75)));
    EXPECT_EQ(data->love, 50);
    EXPECT_EQ(key("LOVE"), 50);
    EXPECT_EQ(key("Inven79_2Num"), 1);
    EXPECT_EQ(talk()->giftGiven, 1);
    EXPECT_EQ(talk()->TalkState, 14);
    EXPECT_EQ(ui->popupState, kPopupTalk);
    // Give Gift, a button of the list, kept its tap: the thanks begin at their first line.
    ASSERT_NE(talk()->textLabelNode(), nullptr);
    // A search that may only match at position 0 is a prefix test, so text after the first words
    // does not matter.
    EXPECT_EQ(talk()->textLabelNode()->getString().rfind("Why so suddenly... eh...", 0), 0u)
        << talk()->textLabelNode()->getString();
}

// 55 + 10 would be 65. Love stops at 60 and the maximum itself does not move.
TEST_F(TalkScreenTest, AGiftNeverLiftsLoveAboveItsMaximum) {
    enterSettledHub();
    data->love = 55;
    ui->createTalkBox();
    ui->doGift();
    game->advance(0.6);
    ASSERT_TRUE(tapCaption(labelRow(75)));
    EXPECT_EQ(data->love, 60);
    EXPECT_EQ(data->maxLove, 60);
}

TEST_F(TalkScreenTest, ClosingTheGiftsWithoutGivingPlaysTheNoGiftTalkOnlyOnce) {
    enterSettledHub();
    ui->createTalkBox();
    talk()->giftGiven = 0;
    ui->doGift();
    ui->doBackButton();
    EXPECT_EQ(talk()->TalkState, 15);
    // The state is cleared because the first half left 15 in it. With giftGiven at 1 the back
    // button must start no conversation, so 0 has to survive.
    talk()->TalkState = 0;
    talk()->giftGiven = 1;
    ui->doGift();
    ui->doBackButton();
    EXPECT_EQ(talk()->TalkState, 0);
}

}  // namespace
