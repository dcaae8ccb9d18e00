// The earlier quest follow-ups, the recall countdown, the diary close and the level-up.
#include <string>
#include <vector>

#include "OldHubFixture.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace oldhub_test {
namespace {

using Quest = OldHubFixture;

// The penalty is negative and is added, not subtracted. The clear flag chooses whether the reward
// or the penalty is applied; the other value is then without effect.
struct LoveCase {
    const char* name;
    int questNum;
    int reward;
    int penalty;
    bool clear;
    int love, maxLove;
    int wantLove, wantMaxLove;
};

// Quest numbers 6 and 12 act on the maximum, the others on love itself. Number 0 also divides by
// six, so it has its own case to show that it counts as an ordinary quest.
TEST_F(Quest, RewardAndPenaltyChangeLoveInPlayAndInTheStore) {
    buildOld();
    const LoveCase cases[] = {
        {"reward on love", 4, 3, -3, true, 50, 100, 53, 100},
        {"reward clamped to the maximum", 5, 5, -3, true, 98, 100, 100, 100},
        {"sixth quest rewards the maximum", 6, 4, -3, true, 50, 100, 50, 104},
        {"twelfth quest too", 12, 2, -3, true, 50, 100, 50, 102},
        {"penalty on love", 2, 3, -6, false, 50, 100, 44, 100},
        {"penalty larger than the love", 2, 3, -15, false, 10, 100, 0, 100},
        {"sixth quest's penalty on the maximum", 6, 3, -9, false, 50, 100, 50, 91},
        {"the maximum never below 0", 6, 3, -15, false, 5, 10, 0, 0},
        {"no quest drawn is no sixth quest", 0, 3, -3, true, 50, 100, 53, 100},
    };
    for (const LoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        data->love = c.love;
        data->maxLove = c.maxLove;
        // Both values are written to the store before the quest ends, so the stored results below
        // cannot be left over from the case before.
        data->SaveMAXLP();
        data->SaveLP();
        // Any kind other than 0 means that a quest is running; both endings must bring it back to
        // 0, in memory and in the store.
        data->quest->kind = 2;
        data->quest->questNum = c.questNum;
        data->quest->reward = c.reward;
        data->quest->penalty = c.penalty;
        old->m_PopupState = kOldTalkChoice;
        if (c.clear)
            old->doQuestClear();
        else
            old->doQuestFail();
        // Love is held between 0 and its maximum: 98 + 5 stops at 100 and 10 - 15 at 0. When the
        // maximum itself falls from 10 to 0, love of 5 is drawn down with it.
        EXPECT_EQ(data->love, c.wantLove);
        EXPECT_EQ(data->maxLove, c.wantMaxLove);
        EXPECT_EQ(game->store().getIntegerForKey("LOVE"), c.wantLove);
        EXPECT_EQ(game->store().getIntegerForKey("MAXLOVE"), c.wantMaxLove);
        EXPECT_EQ(data->quest->kind, 0);
        EXPECT_EQ(game->store().getIntegerForKey("QuestType"), 0);
        EXPECT_EQ(old->m_PopupState, kOldTalkBox);
    }
}

TEST_F(Quest, ADeclinedQuestIsDroppedInPlayOnly) {
    buildOld();
    data->quest->kind = 4;
    // Saved first, so the 4 read back at the end shows that declining left the store untouched.
    data->SaveQuest();
    // The answer 3 is the refusal that doQuest acts on.
    talk->questAnswer = 3;
    old->m_PopupState = kOldTalkChoice;
    old->doQuest();
    EXPECT_TRUE(logged("QuestLoad"));
    EXPECT_EQ(data->quest->kind, 0);
    EXPECT_EQ(game->store().getIntegerForKey("QuestType"), 4);
}

TEST_F(Quest, TheBoardShowsOnceAndGoesWithTheQuest) {
    buildOld();
    data->quest->kind = 2;
    data->quest->text = "Bring three hides";
    old->createQuestInfo();
    // The second call must leave one board, not stack another on it. The same method also takes
    // the board away once the kind is 0, so it can be called after any change to the quest.
    old->createQuestInfo();
    EXPECT_EQ(game->findByPicture("main/main_popup/main_quest_bg.png").size(), 1u);
    EXPECT_EQ(game->findByText("Bring three hides").size(), 1u);
    data->quest->kind = 0;
    old->createQuestInfo();
    EXPECT_TRUE(game->findByPicture("main/main_popup/main_quest_bg.png").empty());
}

using Recall = OldHubFixture;

TEST_F(Recall, CountdownReachesZeroAndEndsOnce) {
    seedHunt(10, 600);
    buildOld();
    ASSERT_EQ(old->m_KnightAway, 1);
    // The hunt was seeded as a long one so that the figure is away; its end is then moved to one
    // second from now, before the popup reads it.
    game->store().setStringForKey("HuntEndTime", std::to_string(game->now() + 1));
    old->createRecall();
    ASSERT_TRUE(old->m_RecallTimeLabel);
    EXPECT_EQ(old->m_RecallTimeLabel->getString(), "00:00:01");
    // Just past the single second, so the tick that reaches 0 has run. It brings the figure home,
    // sets the diary mode and stops its own schedule.
    game->advance(1.05);
    EXPECT_EQ(old->m_KnightAway, 0);
    EXPECT_EQ(data->diaryMode, 2);
    EXPECT_FALSE(old->isScheduled(SupersededHub::kRecallTickKey));
    EXPECT_FLOAT_EQ(old->m_KnightRect.size.width, 950.0f);
    // Nothing runs the ending a second time: no second one-off diary is rolled.
    data->diaryMode = 7;
    // The 7 put in diaryMode is a mark: a second ending would overwrite it within these three
    // seconds.
    game->advance(3.0);
    EXPECT_EQ(data->diaryMode, 7);
    EXPECT_FALSE(old->m_RecallPopup);
}

// Built by the popup the live screens share, the earlier one keeps its own places: its texts in
// its own sizes, its countdown 60 right of the middle, its button the one that calls her back.
TEST_F(Recall, ThePopupStandsWhereTheEarlierInterfacePlacedIt) {
    seedHunt(10, 600);
    buildOld();
    // Hunt types count from 1 and table rows from 0, so type 3 takes its title from row 2.
    old->m_HuntType = 3;
    game->store().setStringForKey("HuntEndTime", std::to_string(game->now() + 600));
    old->createRecall();
    rt::Sprite* panel = old->m_RecallPopup.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), rt::Vec2(old->m_VisibleSize.width / 2, old->m_VisibleSize.height / 2));
    // Children are placed relative to the panel, so the middle is half the panel's own width, not
    // half the screen's.
    const float middle = panel->getContentSize().width / 2;
    const int L = data->getLang();
    struct Text {
        std::string text;
        rt::Vec2 at;
        float size;
    };
    // The order matters: labels are compared in the order of the panel's children, so adding a
    // text between two others has to be matched here.
    const std::vector<Text> expected = {
        {std::string(g_StageData.text(2, 1, L)) + "\n", {middle, 251}, 30},
        {g_LabelData.text(17, 0, L), {middle, 221}, 26},
        {g_LabelData.text(18, 0, L), {middle - 70, 140}, 30},
        {g_LabelData.text(19, 0, L), {220, 55}, 30},
        {"00:10:00", {middle + 60, 140}, 30},
    };
    std::vector<std::string> seen;
    std::vector<std::string> want;
    // Each label becomes one line of text, so a mismatch is printed with its wording, place and
    // size.
    auto line = [](const std::string& text, const rt::Vec2& at, float size) {
        return "'" + text + "' at " + std::to_string(at.x) + "," + std::to_string(at.y) + " size " +
               std::to_string(size);
    };
    for (rt::Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<rt::Label*>(child))
            seen.push_back(line(label->getString(), label->getPosition(), label->getFontSize()));
    for (const Text& t : expected) want.push_back(line(t.text, t.at, t.size));
    EXPECT_EQ(seen, want);
    EXPECT_EQ(old->m_RecallTimeLabel->getString(), "00:10:00");
    ASSERT_TRUE(old->m_RecallButton);
    EXPECT_EQ(old->m_RecallButton->getPosition(), rt::Vec2(middle, 55));
    old->m_RecallButton->activate();
    EXPECT_EQ(old->m_KnightAway, 0) << "the popup's button calls her back";
}

// Without a hunt there is no return to carry out, yet the countdown must still stop at zero;
// otherwise the tick would run on for as long as the hub stands.
TEST_F(Recall, TheTickStopsAtZeroEvenWithTheKnightAtHome) {
    buildOld();
    ASSERT_EQ(old->m_KnightAway, 0);
    game->store().setStringForKey("HuntEndTime", std::to_string(game->now() + 2));
    old->createRecall();
    EXPECT_EQ(old->m_RecallTimeLabel->getString(), "00:00:02");
    game->advance(2.1);
    EXPECT_EQ(old->m_RecallTimeLabel->getString(), "00:00:00");
    EXPECT_FALSE(old->isScheduled(SupersededHub::kRecallTickKey));
    // A recall with the knight at home changes nothing.
    old->doCloseCall();
    EXPECT_EQ(old->m_KnightAway, 0);
}

TEST_F(Recall, TheButtonBringsTheKnightBackOnce) {
    seedHunt(10, 600);
    buildOld();
    game->store().setStringForKey("HuntEndTime", std::to_string(game->now() + 600));
    old->createRecall();
    EXPECT_EQ(old->m_RecallTimeLabel->getString(), "00:10:00");
    old->doCloseCall();
    EXPECT_EQ(old->m_KnightAway, 0);
    EXPECT_FALSE(old->isScheduled(SupersededHub::kRecallTickKey));
    // Calling the figure back moves the hunt's end to now or earlier, so the hunt also counts as
    // over by its stored time.
    EXPECT_LE(data->getHuntTime(), game->now());
    // The state changes at once, but the figure needs about a second to move back, so its position
    // is checked after that.
    game->advance(1.1);
    EXPECT_FLOAT_EQ(old->m_KnightBody->getPositionX(), old->m_VisibleSize.width / 2 - 25);
}

// The gain is what is handed to doLevelUP, on top of the experience already held.
struct LevelCase {
    const char* name;
    int level, exp, gain;
    int wantLevel;
};

// The steps used here are 100, 400, 800 and 800. A gain of 510 from level 1 pays for two levels
// and leaves 10; 2100 pays for four and leaves 0.
TEST_F(Recall, LevelUpRaisesSeveralLevelsWithinTheCap) {
    buildOld();
    const LevelCase cases[] = {
        {"no level", 1, 0, 50, 1},
        {"exactly one", 1, 0, 100, 2},
        {"two at once", 1, 0, 100 + 400 + 10, 3},
        {"four at once", 1, 0, 100 + 400 + 800 + 800, 5},
        {"at the cap nothing rises", 50, 0, 10000000, 50},
        {"up to the cap and no further", 49, 0, 50000000, 50},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        data->setLv(c.level);
        data->setEXP(c.exp);
        // Works out the experience that must remain by paying for each level gained. At level 50
        // the loop does not run, so the whole gain is kept although no level rises.
        int left = c.exp + c.gain;
        for (int l = c.level; l < c.wantLevel; ++l) left -= GameData::getEXP(l);
        old->doLevelUP(c.gain);
        EXPECT_EQ(data->getLv(), c.wantLevel);
        EXPECT_EQ(data->getEXP(), left);
        EXPECT_EQ(old->m_Text[4], "Lv." + std::to_string(c.wantLevel));
        // The text shows what is left against the need of the level reached, not of the level
        // before.
        EXPECT_EQ(old->m_Text[3], std::to_string(left) + "/" + std::to_string(GameData::getEXP(c.wantLevel)));
        EXPECT_EQ(old->m_LevelLabel->getString(), old->m_Text[4]);
    }
}

TEST_F(Recall, TheBarShowsAWholePercent) {
    buildOld();
    data->setLv(2);  // 400 to the next level
    data->setEXP(0);
    old->doLevelUP(399);
    // The bar moves to its value over time. 399 of 400 is 99.75 %, and the fraction is cut, so the
    // bar does not look full before the level is reached.
    game->advance(1.1);
    EXPECT_FLOAT_EQ(old->m_ExpBar->getPercentage(), 99.0f);
}

TEST_F(Recall, ADiaryCloseAddsTheEntrysExperienceOnlyWithItsPayment) {
    buildOld();
    data->diaryEntries.clear();
    auto entry = std::make_unique<stDiaryInfo>();
    entry->exp = 30;
    entry->rewardPending = true;
    // The pointer is moved into the list and entry is empty afterwards, so the later checks go
    // through diaryEntries[0].
    data->diaryEntries.push_back(std::move(entry));
    data->diaryMode = 1;
    data->diaryPage = 1;  // one past the last entry
    data->setLv(1);
    data->setEXP(0);
    // This pays out the entry's 30 and clears its pending mark together. The second call finds the
    // mark cleared and adds nothing, so closing the diary again cannot pay twice.
    old->doDiaryOpen(0);
    EXPECT_EQ(data->getEXP(), 30);
    EXPECT_FALSE(data->diaryEntries[0]->rewardPending);
    old->doDiaryOpen(0);
    EXPECT_EQ(data->getEXP(), 30);
    // Page turns stay within the pages.
    data->diaryPage = 0;
    old->doDiaryOpen(1);
    EXPECT_EQ(data->diaryPage, 0);
}

}  // namespace
}  // namespace oldhub_test
