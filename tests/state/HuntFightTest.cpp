// One diary roll: the fight's monster by the ground's clear count, the win chance, the drop by
// rarity, the clear and boss counts, the next ground, the hunt talk and the quest reports; and the
// ten happenings.
#include <string>
#include <vector>

#include "StateFixture.h"

namespace {

// Each test loads a prepared save, scripts the random draws of a diary roll, and compares the
// resulting entry, the counters in memory and the stored keys. Draws are taken in the order they
// were pushed, so a script must follow the roll's own order: fight or happening first, then what
// that branch needs, and the sentence row last. Mode 2 yields one result kept apart from the
// diary, while mode 0 with a count to roll, or a load after time away, fills the diary itself.
class HuntFightTest : public StateFixture {
  protected:
    // A game at `ground` whose time away has been rolled already, so that each test rolls by hand.
    DataManager* atGround(int ground) {
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
        store().setIntegerForKey("HuntType", ground);
        // A start of kNow leaves no full duration behind, so loading adds no entry and the diary
        // is still empty when a test makes its own roll.
        store().setStringForKey("HuntStartTime", std::to_string(kNow));
        return load();
    }

    static void script(const std::vector<double>& values) {
        for (double v : values) rt::Random::getInstance().pushScripted(v);
    }

    // Rolls the single result, as a return countdown does.
    static const stDiaryInfo& rollSingle(DataManager& dm) {
        // Mode 2 makes SettingDiary fill singleResult and leave diaryEntries alone. The reference
        // returned points into the manager, so it must be read before that manager is replaced by
        // a reload.
        dm.diaryMode = 2;
        dm.SettingDiary();
        return *dm.singleResult;
    }
};

TEST_F(HuntFightTest, MonsterWinAndDropFollowTheRolls) {
    struct Case {
        const char* name;
        int ground;
        int clears;
        float battlePoint;
        // A lost fight lists two draws, since the drop is rolled only after a win; a third would
        // stay in the queue and fail the scriptedLeft check.
        std::vector<double> draws;  // fight roll, win roll, drop roll
        int monster;
        int result;
        int item;
        int count;
        int rareDrop;
        int monsterRarity;
        int exp;
        int gold;
        int clearsAfter;
    };
    // Rows sit on both sides of each limit. With three clears on ground 1, a fight roll of 80
    // meets monster 5 and 81 the boss, monster 2; with one clear the split falls between 55 and
    // 56; with none, even 100 gives monster 1. At 100.9 battle points a win roll of 33 wins and 34
    // loses. A loss pays a tenth of the EXP, 4 instead of 40, and no gold or clear.
    const Case cases[] = {
        {"first win on a new ground", 1, 0, 100.9f, {100, 33, 40}, 1, 2, 3, 10, 0, 0, 40, 150, 1},
        {"one point short of the chance", 1, 0, 100.9f, {1, 34}, 1, 1, 0, 0, 0, 0, 4, 0, 0},
        {"second monster after a clear", 1, 1, 1e6f, {56, 1, 41}, 3, 2, 6, 10, 1, 0, 85, 360, 2},
        {"first monster no longer clears", 1, 1, 1e6f, {55, 1, 76}, 1, 2, 6, 10, 1, 0, 40, 150, 1},
        {"third monster, two drops", 1, 2, 1e6f, {71, 1, 61}, 5, 2, 13, 10, 1, 1, 140, 630, 3},
        {"third monster at three clears", 1, 3, 1e6f, {80, 1, 60}, 5, 2, 16, 10, 0, 1, 140, 630, 3},
        {"boss", 1, 3, 1e6f, {81, 1, 100}, 2, 2, 31, 10, 1, 2, 360, 3000, 4},
        {"boss too strong", 1, 5, 100.0f, {100, 17}, 2, 1, 0, 0, 0, 2, 36, 0, 5},
        {"rarity 2 drops 7", 4, 2, 1e6f, {71, 1, 76}, 6, 2, 34, 7, 1, 1, 980, 5400, 3},
        {"rarity 3 drops 4", 9, 0, 1e6f, {1, 1, 1}, 10, 2, 33, 4, 0, 0, 3300, 25000, 1},
        {"rarity 4 drops 2", 3, 3, 1e6f, {90, 1, 100}, 12, 2, 14, 2, 1, 2, 1160, 8000, 4},
        {"rarity 5 drops 1", 10, 3, 1e6f, {90, 1, 1}, 25, 2, 22, 1, 0, 2, 23000, 200000, 4},
    };
    for (const Case& c : cases) {
        // The fixture sets up once per test, so each row has to start over by hand. Otherwise the
        // kill counts would add up: two of the rows beat monster 1, and the second would read 2.
        SetUp();
        DataManager* dm = atGround(c.ground);
        dm->knight->battlePoint = c.battlePoint;
        dm->hunt->clearCount[c.ground - 1] = c.clears;
        script({2});
        script(c.draws);
        script({0});  // the sentence row
        const stDiaryInfo& e = rollSingle(*dm);
        EXPECT_EQ(e.monster, c.monster) << c.name;
        EXPECT_EQ(e.result, c.result) << c.name;
        EXPECT_EQ(e.item, c.item) << c.name;
        EXPECT_EQ(e.count, c.count) << c.name;
        EXPECT_EQ(e.rareDrop, c.rareDrop) << c.name;
        EXPECT_EQ(e.monsterRarity, c.monsterRarity) << c.name;
        EXPECT_EQ(e.exp, c.exp) << c.name;
        EXPECT_EQ(e.gold, c.gold) << c.name;
        EXPECT_EQ(dm->hunt->clearCount[c.ground - 1], c.clearsAfter) << c.name;
        EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u) << c.name;
        const std::string mob = "Monster" + std::to_string(c.monster) + "kill";
        EXPECT_EQ(intKey(mob), c.result == 2 ? 1 : 0) << c.name;
        EXPECT_EQ(dm->monsters[c.monster - 1]->killCount, c.result == 2 ? 1 : 0) << c.name;
        // The starting clears were set in memory only, so after a loss the stored key still reads
        // 0. A win saves the full new count: from 3 clears the key becomes 4, not 1.
        EXPECT_EQ(intKey("Hunt" + std::to_string(c.ground) + "Clear"),
                  c.clearsAfter == c.clears ? 0 : c.clearsAfter)
            << c.name;
        // The single result stands apart from the hunt diary.
        EXPECT_TRUE(dm->diaryEntries.empty()) << c.name;
        EXPECT_EQ(e.time, kNow) << c.name;
    }
}

// Ground 3 is the frontier while HuntMax is 2: its boss raises HuntMax to 3 and leaves 3 pending
// for the unlock. With HuntMax already 3 the same win changes nothing. Ground 10 has no next
// ground, so HuntMax stays 9 and the all-clear flag is set instead.
TEST_F(HuntFightTest, BeatingABossOpensTheNextGroundOnce) {
    struct Case {
        const char* name;
        int ground;
        int huntMax;
        bool bossBefore;
        int roll;  // 81..100 the boss, else the first monster
        int huntMaxAfter;
        int pendingUnlock;
        int allClear;
    };
    const Case cases[] = {
        {"frontier boss", 3, 2, false, 90, 3, 3, 0},
        {"boss again behind the frontier", 3, 3, true, 90, 3, 0, 0},
        {"any win once the boss fell", 1, 0, true, 1, 1, 1, 0},
        {"last ground", 10, 9, false, 90, 9, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("HuntMax", c.huntMax);
        // With the boss kill already stored, a win over an ordinary monster is enough to open the
        // next ground, as the row with roll 1 shows.
        if (c.bossBefore) store().setIntegerForKey("Boss" + std::to_string(c.ground) + "Kill", 1);
        DataManager* dm = atGround(c.ground);
        dm->knight->battlePoint = 1e7f;
        // Three clears bring the boss within reach of the fight roll; with fewer, a roll of 90
        // would meet an ordinary monster.
        dm->hunt->clearCount[c.ground - 1] = 3;
        script({2, static_cast<double>(c.roll), 1, 1, 0});
        rollSingle(*dm);
        EXPECT_EQ(intKey("HuntMax"), c.huntMaxAfter) << c.name;
        EXPECT_EQ(dm->pendingStageUnlock, c.pendingUnlock) << c.name;
        EXPECT_EQ(dm->huntAllClear, c.allClear) << c.name;
        EXPECT_EQ(intKey("HuntAllClear"), c.allClear) << c.name;
        EXPECT_EQ(intKey("Boss" + std::to_string(c.ground) + "Kill"), 1) << c.name;
    }
}

// Ground 3's boss moves the talk on only from a count of 4: it becomes 5, in memory and in the
// store, and talk 5 is left pending. At 3 the win does not skip ahead, and at 5 the talk is not
// started again.
TEST_F(HuntFightTest, FrontierBossStartsTheHuntTalk) {
    struct Case {
        int talkCount;
        int pending;
        int countAfter;
    };
    const Case cases[] = {{4, 5, 5}, {3, 0, 3}, {5, 0, 5}};
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("HuntTalk", c.talkCount);
        DataManager* dm = atGround(3);
        dm->knight->battlePoint = 1e7f;
        dm->hunt->clearCount[2] = 3;
        script({2, 90, 1, 1, 0});
        rollSingle(*dm);
        EXPECT_EQ(dm->huntTalkPending, c.pending) << c.talkCount;
        EXPECT_EQ(dm->huntTalkCount, c.countAfter) << c.talkCount;
        EXPECT_EQ(intKey("HuntTalk"), c.countAfter) << c.talkCount;
    }
}

// Kind 1 numbers grounds from zero, so target 2 is ground 3 and target 3 misses. Kinds 2 and 5 use
// the monster's and the material's own numbers. Each kind is paired with a wrong target, so a
// report that ignored the target would fail.
TEST_F(HuntFightTest, AWonFightReportsGroundMonsterAndMaterial) {
    struct Case {
        int kind;
        int target;
        bool cleared;
    };
    // A win on ground 3 against its boss (Zombie King, 12) that drops Hard Skin Peeloff (20).
    const Case cases[] = {{1, 2, true},   {1, 3, false}, {2, 12, true},
                          {2, 11, false}, {5, 20, true}, {5, 24, false}};
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("QuestType", c.kind);
        store().setIntegerForKey("QuestIndex", c.target);
        // One is all the quest asks for, so a single win has to clear it.
        store().setIntegerForKey("QuestNum", 1);
        DataManager* dm = atGround(3);
        dm->knight->battlePoint = 1e7f;
        dm->hunt->clearCount[2] = 3;
        script({2, 90, 1, 41, 0});
        rollSingle(*dm);
        EXPECT_EQ(dm->quest->cleared, c.cleared) << c.kind << "/" << c.target;
        EXPECT_EQ(store().getBoolForKey("QuestClear"), c.cleared) << c.kind << "/" << c.target;
    }
}

// Draws fall into bands, and the rows take the edges of the wider ones: 5 and 7 both give result
// 6, while 8 gives 7. The amounts scale with the save: 180 and 90 EXP are a tenth and a twentieth
// of 1800, and the 61 gold lost is 5% of 1234, 61.7, cut to a whole number.
TEST_F(HuntFightTest, HappeningsByTheirDraw) {
    struct Case {
        int h;
        int result;
        int exp;
        int gold;
        int love;
        int maxLove;
    };
    // Level 5 (1800 EXP to the next) and 1234 gold.
    const Case cases[] = {
        {2, 4, 0, -61, 0, 0},  {3, 5, 180, 0, 0, 0},   {4, 5, 180, 0, 0, 0},   {5, 6, 100, 0, 0, 0},
        {7, 6, 100, 0, 0, 0},  {8, 7, 0, 0, -10, 0},   {9, 8, 0, 0, 0, 1},     {10, 9, 0, 0, 3, 0},
        {12, 9, 0, 0, 3, 0},   {13, 10, 0, 223, 0, 0}, {15, 10, 0, 223, 0, 0}, {16, 11, 90, 0, 0, 0},
        {18, 11, 90, 0, 0, 0}, {19, 12, 0, 0, 0, 0},   {20, 12, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("LV", 5);
        store().setIntegerForKey("GOLD", 1234);
        // Ground 1 takes 19 seconds a hunt, so this start earns exactly one entry during the load.
        store().setStringForKey("HuntStartTime", std::to_string(kNow - 19));
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
        store().setIntegerForKey("HuntType", 1);
        // Must be queued before load(), which makes the roll itself. The restock time set ahead
        // above keeps the shop from taking these draws first.
        script({1, static_cast<double>(c.h), 0});
        DataManager* dm = load();
        ASSERT_EQ(dm->diaryEntries.size(), 1u) << c.h;
        const stDiaryInfo& e = *dm->diaryEntries[0];
        EXPECT_EQ(e.result, c.result) << c.h;
        EXPECT_EQ(e.exp, c.exp) << c.h;
        EXPECT_EQ(e.gold, c.gold) << c.h;
        EXPECT_EQ(e.love, c.love) << c.h;
        EXPECT_EQ(e.maxLove, c.maxLove) << c.h;
        EXPECT_EQ(e.monster, 0) << c.h;
        EXPECT_EQ(e.item, 0) << c.h;
        // A happening leaves every lasting count alone.
        EXPECT_EQ(intKey("Hunt1Clear"), 0) << c.h;
        // What a reload reads back is what was rolled.
        dm = restart();
        // The clock has not moved, so the restart finds no new duration: the one entry comes from
        // the store and is not rolled again.
        ASSERT_EQ(dm->diaryEntries.size(), 1u) << c.h;
        EXPECT_EQ(dm->diaryEntries[0]->exp, c.exp) << c.h;
        EXPECT_EQ(dm->diaryEntries[0]->gold, c.gold) << c.h;
        EXPECT_EQ(dm->diaryEntries[0]->love, c.love) << c.h;
        EXPECT_EQ(dm->diaryEntries[0]->maxLove, c.maxLove) << c.h;
    }
}

TEST_F(HuntFightTest, GiftIsTheResultOfAnOpenRecipe) {
    DataManager* dm = atGround(1);
    // The open recipes of a new smith, in recipe order; the last is the Leather Necklace's (ItemId 120).
    ASSERT_FALSE(dm->unlockedRecipes.empty());
    const int last = static_cast<int>(dm->unlockedRecipes.size()) - 1;
    // Happening, gift, position in unlockedRecipes, grade, sentence row. The position counts from
    // zero, so size minus one reaches the last open recipe.
    script({1, 1, static_cast<double>(last), 2, 45});
    dm->diaryMode = 0;
    // Loading found no time away, so the number of entries to roll is set by hand.
    dm->hunt->toRoll = 1;
    dm->SettingDiary();
    ASSERT_EQ(dm->diaryEntries.size(), 1u);
    const stDiaryInfo& e = *dm->diaryEntries[0];
    EXPECT_EQ(e.result, 3);
    EXPECT_EQ(e.item, dm->unlockedRecipes[last]->resultItemId);
    EXPECT_EQ(e.item, 120);
    EXPECT_EQ(e.grade, 2);
    EXPECT_EQ(e.count, 1);
    EXPECT_EQ(e.tableRarity, 1);

    // Reloaded, the gift keeps its item and grade.
    dm = restart();
    ASSERT_EQ(dm->diaryEntries.size(), 1u);
    EXPECT_EQ(dm->diaryEntries[0]->item, 120);
    EXPECT_EQ(dm->diaryEntries[0]->grade, 2);
}

TEST_F(HuntFightTest, GiftWithNoOpenRecipeGivesNothing) {
    DataManager* dm = atGround(1);
    dm->unlockedRecipes.clear();
    // With no recipe to pick from, the position and grade draws are skipped and the sentence row
    // follows at once. The entry turns into result 12, the happening that changes nothing.
    script({1, 1, 72});
    dm->diaryMode = 0;
    dm->hunt->toRoll = 1;
    dm->SettingDiary();
    ASSERT_EQ(dm->diaryEntries.size(), 1u);
    EXPECT_EQ(dm->diaryEntries[0]->result, 12);
    EXPECT_EQ(dm->diaryEntries[0]->item, 0);
    EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u);
}

TEST_F(HuntFightTest, ReturnCountdownAlwaysFights) {
    for (int draw = 1; draw <= 5; ++draw) {
        SetUp();
        DataManager* dm = atGround(1);
        // The first draw is still taken but decides nothing here: 1 would mean a happening in the
        // diary, yet every value from 1 to 5 leads to a won fight. Dropping it from the script
        // would shift all the later draws by one.
        script({static_cast<double>(draw), 1, 1, 1, 15});
        const stDiaryInfo& e = rollSingle(*dm);
        EXPECT_EQ(e.result, 2) << draw;
        EXPECT_EQ(e.monster, 1) << draw;
        EXPECT_EQ(dm->hunt->entries, 0) << draw;
    }
}

}  // namespace
