// Quests: drawing each kind over what is open, rebuilding the stored quest, the reward and penalty
// rules with every third quest paid in max love, reports that clear it, and an offer declined.
#include <string>
#include <vector>

#include "StateFixture.h"

namespace {

// Runs the quest rules against a key-value store and a scripted random source: a test stores keys
// or queues draws, loads a manager, draws or reports a quest, then compares the record in memory
// with the saved keys. Several tests also restart, since a load works out names, difficulty and
// amounts again from the stored kind, target and count. Table tests call SetUp() for each row and
// write the row's keys before the load that reads them.
class QuestTest : public StateFixture {
  protected:
    // The restock time lies 600 seconds ahead, so a load does not restock the shop and use up
    // random draws. The key's odd spelling is the one the manager reads.
    void SetUp() override {
        StateFixture::SetUp();
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
    }

    // A game holding a stored quest.
    DataManager* holding(int kind, int target, int questNum, bool cleared = false) {
        store().setIntegerForKey("QuestType", kind);
        store().setIntegerForKey("QuestIndex", target);
        store().setIntegerForKey("QuestNum", questNum);
        store().setBoolForKey("QuestClear", cleared);
        return load();
    }

    // Queued values are used up one per draw, in order. A value above the range asked for ends at
    // the top of that range, which is how 99 and 999 reach the highest choice.
    static void script(const std::vector<double>& values) {
        for (double v : values) rt::Random::getInstance().pushScripted(v);
    }
};

// The first draw is the kind and the second the target, but monster and material quests (2 and 5)
// draw a ground first. The monster place counts from 1 and the material place from 0, so 4 and 3
// both mean the fourth; the material's target is its item id, 9.
TEST_F(QuestTest, EachKindDrawsItsTargetAmongWhatIsOpen) {
    struct Case {
        std::vector<double> draws;
        int kind;
        int target;
        int difficulty;
        const char* targetName;
    };
    // Grounds up to the third open ("HuntMax" 2), leagues up to the fourth ("UnlockLeague" 3), a new smith.
    const Case cases[] = {
        {{1, 99}, 1, 2, 2, "Underground World"},
        {{2, 1, 4}, 2, 4, 2, "Ent"},  // Forest Entrance, its fourth monster
        {{3, 99}, 3, 3, 3, "Amateur League"},
        {{4, 5}, 4, 5, 4, "Valeria"},
        {{5, 1, 3}, 5, 9, 1, "Iron Ore"},  // the fourth material of Forest Entrance
        {{6, 2}, 6, 2, 1, "Leather Sword"},
        {{7, 3}, 7, 3, 3, "Tier 3"},
        {{8, 0}, 8, 0, 1, "Wood Sword"},
    };
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("HuntMax", 2);
        store().setIntegerForKey("UnlockLeague", 3);
        // The draw raises the count to 5, which is not a multiple of 3, so the ordinary rule
        // applies: reward equal to the difficulty, penalty three times it.
        store().setIntegerForKey("QuestNum", 4);
        DataManager* dm = load();
        script(c.draws);
        dm->SettingQuest();
        const stQuestInfo& q = *dm->quest;
        EXPECT_EQ(q.kind, c.kind);
        EXPECT_EQ(q.target, c.target) << c.kind;
        EXPECT_EQ(q.difficulty, c.difficulty) << c.kind;
        EXPECT_EQ(q.targetName, c.targetName) << c.kind;
        EXPECT_EQ(q.questNum, 5) << c.kind;
        EXPECT_FALSE(q.cleared) << c.kind;
        EXPECT_EQ(q.penalty, -3 * c.difficulty) << c.kind;
        EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u) << c.kind;
        // Drawn and saved before the player answers.
        EXPECT_EQ(intKey("QuestType"), c.kind);
        EXPECT_EQ(intKey("QuestIndex"), c.target) << c.kind;
        EXPECT_EQ(intKey("QuestNum"), 5) << c.kind;
        // The same quest comes back at the next load, with the same names and amounts.
        dm = restart();
        EXPECT_EQ(dm->quest->kind, c.kind);
        EXPECT_EQ(dm->quest->target, c.target) << c.kind;
        EXPECT_EQ(dm->quest->targetName, c.targetName) << c.kind;
        EXPECT_EQ(dm->quest->difficulty, c.difficulty) << c.kind;
        EXPECT_EQ(dm->quest->reward, c.difficulty) << c.kind;
    }
}

TEST_F(QuestTest, GroundDrawsStopAtTheTenthGround) {
    struct Case {
        int huntMax;
        int highest;
    };
    // The stored ground limit is held within 0 to 9: 12 is read as 9 and -3 as 0, so a damaged
    // value cannot lead to a ground outside the table.
    const Case cases[] = {{0, 0}, {4, 4}, {12, 9}, {-3, 0}};
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("HuntMax", c.huntMax);
        DataManager* dm = load();
        script({1, 99});
        dm->SettingQuest();
        EXPECT_EQ(dm->quest->target, c.highest) << c.huntMax;
    }
}

TEST_F(QuestTest, CraftQuestsTargetOnlyRecipesWithinMastery) {
    struct Case {
        int mastery;
        int last;  // the highest recipe a draw can reach
    };
    // At mastery 0 the highest target is 49, although recipes 69, 70, 79 and 80 are open too:
    // recipes for other items are not drawn. Full mastery therefore ends at 68, the last helmet.
    const Case cases[] = {{0, 49}, {202, 66}, {758, 67}, {4958, 68}};
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("MASTERY", c.mastery);
        DataManager* dm = load();
        script({6, 999});
        dm->SettingQuest();
        EXPECT_EQ(dm->quest->target, c.last) << c.mastery;
        EXPECT_EQ(dm->questRecipes.back(), c.last) << c.mastery;
    }
}

// Ordinary quests pay the difficulty and cost three times it, so difficulty 2 gives 2 and -6. When
// the count is a multiple of 3, the reward is half the difficulty rounded up (5 gives 3, 4 gives
// 2) and the penalty is a flat -1.
TEST_F(QuestTest, RewardAndPenaltyByDifficultyAndEveryThirdQuest) {
    struct Case {
        const char* name;
        int kind;
        int target;
        int questNum;
        int reward;
        int penalty;
    };
    const Case cases[] = {
        {"first quest, tier-2 ground", 1, 1, 1, 2, -6},
        {"third quest, tier-5 ground", 1, 7, 3, 3, -1},
        {"sixth quest, tier-4 ground", 1, 5, 6, 2, -1},
        {"tier-1 ground", 1, 0, 2, 1, -3},
        {"tier-3 ground, ninth", 1, 3, 9, 2, -1},
        {"the one monster beyond the rules", 2, 23, 1, 5, -15},
        {"the same monster, third quest", 2, 23, 3, 3, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        DataManager* dm = holding(c.kind, c.target, c.questNum);
        EXPECT_EQ(dm->quest->reward, c.reward) << c.name;
        EXPECT_EQ(dm->quest->penalty, c.penalty) << c.name;
        // Clearing gives the same amount as the load's rebuild.
        dm->quest->reward = 0;
        // The reward was set to 0 just before, so the amount checked next can only come from the
        // clearing itself.
        dm->CheckQuest(c.kind, c.target);
        EXPECT_EQ(dm->quest->reward, c.reward) << c.name;
    }
}

TEST_F(QuestTest, OnlyTheMatchingReportClearsTheQuest) {
    struct Case {
        int heldKind;
        int heldTarget;
        int reportKind;
        int reportTarget;
        bool cleared;
    };
    const Case cases[] = {
        {1, 3, 1, 3, true},    {2, 3, 1, 3, false}, {1, 3, 1, 2, false}, {8, 12, 8, 12, true},
        {6, 12, 8, 12, false}, {7, 4, 7, 4, true},  {3, 0, 3, 0, true},  {4, 2, 4, 3, false},
    };
    for (const Case& c : cases) {
        SetUp();
        DataManager* dm = holding(c.heldKind, c.heldTarget, 1);
        dm->CheckQuest(c.reportKind, c.reportTarget);
        EXPECT_EQ(dm->quest->cleared, c.cleared)
            << c.heldKind << " " << c.reportKind << "/" << c.reportTarget;
        EXPECT_EQ(store().getBoolForKey("QuestClear"), c.cleared) << c.heldKind;
        // A cleared quest stays cleared, with its reward, across a reload.
        dm = restart();
        EXPECT_EQ(dm->quest->cleared, c.cleared) << c.heldKind;
    }
}

TEST_F(QuestTest, NoQuestHeldIgnoresEveryReport) {
    DataManager* dm = load();
    // With no quest held, kind and target are both 0, so this report equals the empty record.
    // Comparing the two fields is not enough; kind 0 has to be refused as well.
    dm->CheckQuest(0, 0);
    dm->CheckQuest(1, 0);
    EXPECT_FALSE(dm->quest->cleared);
    EXPECT_FALSE(store().hasKey("QuestClear"));
}

TEST_F(QuestTest, DeclinedOfferIsGoneAfterARestart) {
    DataManager* dm = load();
    script({4, 2});
    dm->SettingQuest();
    ASSERT_EQ(intKey("QuestType"), 4);
    // The hub's answer "no": kind 0, saved.
    dm->quest->kind = 0;
    // The offer was already saved when drawn, so without this save the restart would bring kind 4
    // back.
    dm->SaveQuest();
    dm = restart();
    EXPECT_EQ(dm->quest->kind, 0);
    EXPECT_EQ(dm->quest->questNum, 1);  // a declined offer still counts
}

TEST_F(QuestTest, ResetAndLanguageChangeLeaveADrawnSavedQuest) {
    struct Case {
        bool reset;
        int heldKind;
    };
    const Case cases[] = {{true, 0}, {false, 0}, {true, 7}};
    for (const Case& c : cases) {
        SetUp();
        // The last row holds a quest of kind 7, which a reset replaces with a new draw. A language
        // change draws only when no quest is held, as the next test shows.
        DataManager* dm = c.heldKind ? holding(c.heldKind, 2, 1) : load();
        script({4, 6});
        if (c.reset)
            dm->ResetQuest();
        else
            dm->ChangeQuestLang();
        EXPECT_EQ(dm->quest->kind, 4) << c.reset;
        EXPECT_EQ(dm->quest->target, 6) << c.reset;
        EXPECT_EQ(intKey("QuestType"), 4) << c.reset;
        EXPECT_EQ(intKey("QuestIndex"), 6) << c.reset;
    }
}

TEST_F(QuestTest, LanguageChangeRenamesAHeldQuestWithoutADraw) {
    DataManager* dm = holding(2, 12, 1);
    EXPECT_EQ(dm->quest->targetName, "Zombie King");
    dm->language = 4;
    // Counting draws proves that the held quest was kept and only its name looked up again;
    // comparing kinds alone could miss a new draw that happened to give kind 2.
    uint64_t draws = rt::Random::getInstance().drawCount();
    dm->ChangeQuestLang();
    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws);
    EXPECT_EQ(dm->quest->kind, 2);
    EXPECT_EQ(dm->quest->targetName, "");  // the built-in monster table holds English names only
}

}  // namespace
