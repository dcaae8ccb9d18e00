// Graded inventory lines, taking pieces, the equipped piece, the smithy record and its reports.
#include <array>

#include "StateFixture.h"
#include "state/SavedRanges.h"

using ItemsTest = StateFixture;

namespace {

// Reads the line through getInven, separately from invenInfo, so a test can check that both views
// of the inventory agree.
std::array<int, 5> countsOf(DataManager& dm, int index) {
    std::array<int, 5> counts{};
    for (int g = 0; g < 5; ++g) counts[g] = dm.getInven(index, g);
    return counts;
}

}  // namespace

// RemoveInven empties grade 0 first and works upwards. Taking 3 from {2, 4} uses both pieces of
// grade 0 and one of grade 1, which leaves {0, 3}. The equipped piece is passed over, so a request
// may end with fewer pieces taken than asked.
TEST_F(ItemsTest, TakingPiecesGoesLowestGradeFirstAndKeepsTheEquippedOne) {
    struct Case {
        const char* name;
        std::array<int, 5> before;
        int equippedGrade;  // -1: the line is not equipped
        int take;
        std::array<int, 5> after;
    };
    // With grade 2 equipped, asking 5 of 3 pieces takes two and stops. With the single grade 0
    // piece equipped, asking 9 clears the higher grades but leaves that piece. Zero and negative
    // requests must change nothing.
    const Case cases[] = {
        {"two grades", {2, 4, 0, 0, 0}, -1, 3, {0, 3, 0, 0, 0}},
        {"equipped grade keeps one", {0, 0, 3, 0, 0}, 2, 5, {0, 0, 1, 0, 0}},
        {"one of two", {0, 0, 2, 0, 0}, -1, 1, {0, 0, 1, 0, 0}},
        {"nothing asked", {1, 1, 0, 0, 0}, -1, 0, {1, 1, 0, 0, 0}},
        {"negative asked", {1, 1, 0, 0, 0}, -1, -2, {1, 1, 0, 0, 0}},
        {"equipped single skipped", {1, 2, 0, 0, 1}, 0, 9, {1, 0, 0, 0, 0}},
        {"more than owned", {1, 0, 0, 2, 0}, -1, 9, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // gtest runs SetUp once per test, not once per case, so the loop calls it again. The
        // equipped keys are written for some cases only and must not carry over into the next.
        SetUp();
        // Marks the store as an existing save, so the load reads the keys written here instead of
        // going through a first start.
        store().setBoolForKey("isStart", true);
        const int index = 4;  // Bone Sword, sword number 5
        for (int g = 0; g < 5; ++g)
            store().setIntegerForKey("Inven4_" + std::to_string(g) + "Num", c.before[g]);
        // The Sword key counts from 1 while inventory lines count from 0, hence index + 1. The
        // grade is stored as it is, from 0.
        if (c.equippedGrade >= 0) {
            store().setIntegerForKey("Sword", index + 1);
            store().setIntegerForKey("SwordGrade", c.equippedGrade);
        }
        DataManager* dm = load();
        dm->RemoveInven(index, c.take);
        EXPECT_EQ(countsOf(*dm, index), c.after) << c.name;
        // The counts in memory have to follow the removal too, without a reload.
        for (int g = 0; g < 5; ++g) EXPECT_EQ(dm->invenInfo[index].counts[g], c.after[g]) << c.name;
    }
}

TEST_F(ItemsTest, EquippedLineCountsOnePieceLess) {
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("Inven25_1Num", 3);  // Leather Shirt, armour number 3
    store().setIntegerForKey("Inven25_3Num", 1);
    store().setIntegerForKey("Armor", 3);
    store().setIntegerForKey("ArmorGrade", 1);
    DataManager* dm = load();
    // equipIndex holds the inventory line for each kind of equipment, and -1 where nothing is
    // equipped. Only the armour key was stored here.
    EXPECT_EQ(dm->equipIndex[1], 25);
    EXPECT_EQ(dm->equipIndex[0], -1);
    EXPECT_EQ(dm->equipIndex[2], -1);
    EXPECT_TRUE(dm->invenInfo[25].equipped);
    EXPECT_EQ(dm->invenInfo[25].total, 3);
    EXPECT_EQ(dm->itemInfo[25 + 39].count, 3);
    // A stored number of 0 marks nothing of its kind (not line 22 or 45 from the offsets).
    for (int index : {0, 22, 45, 46}) EXPECT_FALSE(dm->invenInfo[index].equipped) << index;
}

TEST_F(ItemsTest, EquippedLineThatHoldsNothingCountsNothing) {
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("Helmet", 2);  // damaged: equipped, but none owned
    DataManager* dm = load();
    EXPECT_TRUE(dm->invenInfo[47].equipped);
    EXPECT_EQ(dm->invenInfo[47].total, 0);
    EXPECT_EQ(dm->itemInfo[47 + 39].count, 0);
}

TEST_F(ItemsTest, AddingAndTakingOneGradeNeverGoesBelowZero) {
    DataManager* dm = load();
    struct Case {
        int index, grade, stored, delta, expected;
    };
    // The stored count is brought into range before the delta is added. Otherwise 2147483647 + 5
    // would overflow an int. The sum is limited as well: kMaxCount - 2 + 5 ends at kMaxCount, and
    // 3 - 10 ends at 0.
    const Case cases[] = {
        {60, 0, 3, -10, 0}, {60, 1, 3, 2, 5}, {88, 4, 0, 1, 1},
        {70, 2, 2147483647, 5, saved_range::kMaxCount},          // a stored count is read within its range
        {70, 3, saved_range::kMaxCount - 2, 5, saved_range::kMaxCount}};  // and kept within it
    for (const Case& c : cases) {
        dm->setInven(c.index, c.grade, c.stored);
        dm->SettingItem(c.index, c.grade, c.delta);
        EXPECT_EQ(dm->getInven(c.index, c.grade), c.expected) << c.index << "/" << c.grade;
        EXPECT_EQ(dm->invenInfo[c.index].counts[c.grade], c.expected);
    }
    // Lines or grades outside the inventory change nothing.
    size_t keys = store().size();
    dm->SettingItem(89, 0, 1);
    dm->SettingItem(3, 5, 1);
    dm->RemoveInven(-1, 1);
    EXPECT_EQ(store().size(), keys);
}

TEST_F(ItemsTest, ItemRecordsCarryTheirTableTextsAndCounts) {
    DataManager* dm = load();
    // Records 0 to 38 are materials and 39 to 127 are the inventory lines, so these checks touch
    // the start of both ranges and the very last record.
    EXPECT_EQ(dm->itemInfo[0].name, "Sticky Glue");
    EXPECT_EQ(dm->itemInfo[0].rarity, 3);
    EXPECT_EQ(dm->itemInfo[39].name, "Wood Sword");
    EXPECT_EQ(dm->itemInfo[127].name, "Tiara");
    // Materials change in memory, then the materials save writes them all.
    dm->itemInfo[8].count = 11;
    dm->SaveMaterial();
    // Material keys count from 1, so record 8 is saved as Item9Num.
    EXPECT_EQ(intKey("Item9Num"), 11);
    EXPECT_EQ(restart()->itemInfo[8].count, 11);
}

// SaveMaterial limits the record in memory as well as the stored number. If it limited only the
// key, the running game would show 20 more pieces than the next load.
TEST_F(ItemsTest, MaterialsAreSavedWithinTheRangeALoadReads) {
    DataManager* dm = load();
    dm->itemInfo[4].count = saved_range::kMaxCount + 20;  // a payout at the top of the range
    dm->SaveMaterial();
    EXPECT_EQ(intKey("Item5Num"), saved_range::kMaxCount);
    EXPECT_EQ(dm->itemInfo[4].count, saved_range::kMaxCount);
}

TEST_F(ItemsTest, MiniGameTypeOfEachLineComesFromItsKindsTable) {
    DataManager* dm = load();
    struct Case {
        int index, type;
    };
    // Wood Sword 1, Leather Sword 2, Bone Sword 3; Sticky Lump 1, Cursed Skull 3, Eye of Cerberus 2.
    const Case cases[] = {{0, 1}, {2, 2}, {4, 3}, {69, 1}, {70, 3}, {74, 2}};
    for (const Case& c : cases) EXPECT_EQ(dm->invenInfo[c.index].miniGameType, c.type) << c.index;
}

TEST_F(ItemsTest, MasteryTierAtItsThresholds) {
    struct Case {
        int mastery, tier;
    };
    // Each threshold is tested one below and exactly on it: 202, 758, 2680 and 4958 already belong
    // to the higher tier.
    const Case cases[] = {{0, 0},    {201, 0},  {202, 1},  {757, 1},  {758, 2},
                          {2679, 2}, {2680, 3}, {4957, 3}, {4958, 4}, {90000, 4}};
    DataManager* dm = load();
    for (const Case& c : cases) {
        // The score list is compared as a whole, so submissions from the load or an earlier case
        // have to be cleared first.
        clearHostCalls();
        dm->smith->mastery = c.mastery;
        // Assigning mastery does not move the tier; SaveMastery works it out, stores the mastery
        // and submits it to leaderboard 2.
        dm->SaveMastery();
        EXPECT_EQ(dm->smith->masteryTier, c.tier) << c.mastery;
        EXPECT_EQ(intKey("MASTERY"), c.mastery);
        EXPECT_EQ(submittedScores(), (std::vector<std::pair<int, int>>{{c.mastery, 2}}));
    }
    // The load must derive the tier from the stored mastery by itself, without a save.
    store().setIntegerForKey("MASTERY", 758);
    EXPECT_EQ(restart()->smith->masteryTier, 2);
}

TEST_F(ItemsTest, GoodsSaveReportsByKindsInStock) {
    struct Case {
        std::vector<int> kindsInStock;  // GoodsKind 1..13
        std::vector<int> achievements;
    };
    // Achievements depend on how many kinds from 4 to 13 are in stock: one gives 4, three give 5
    // and ten give 6. Two kinds give none, and ten give only 6, so a larger count does not bring
    // the lower ones along. In {1, 13} only kind 13 counts.
    const Case cases[] = {
        {{}, {}},        {{4}, {4}},        {{4, 5}, {}},
        {{1, 2, 3}, {}},  // the raw stocks are not goods for sale
        {{1, 13}, {4}},  {{4, 9, 13}, {5}}, {{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {6}},
    };
    DataManager* dm = load();
    for (const Case& c : cases) {
        // One loaded game serves all the cases, so the stock of the previous case is wiped first.
        std::fill(std::begin(dm->smith->goods), std::end(dm->smith->goods), 0);
        // Kinds count from 1 and the goods array from 0.
        for (int kind : c.kindsInStock) dm->smith->goods[kind - 1] = 2;
        clearHostCalls();
        dm->SaveSimul();
        EXPECT_EQ(unlockedAchievements(), c.achievements) << c.kindsInStock.size();
        for (int kind = 1; kind <= 13; ++kind)
            EXPECT_EQ(intKey("SimulETCItem" + std::to_string(kind)), dm->smith->goods[kind - 1]);
    }
}

TEST_F(ItemsTest, SmithyRecordReadsItsConditionWithDefaults) {
    store().setIntegerForKey("HP", 40);
    store().setIntegerForKey("VISITOR", 2);
    store().setIntegerForKey("SimulETCItem2", 9);
    store().setStringForKey("BlackSmithName", "Oswin");
    DataManager* dm = load();
    const stBlackSmithInfo& s = *dm->smith;
    EXPECT_EQ(s.name, "Oswin");
    EXPECT_EQ(s.hp, 40);
    EXPECT_EQ(s.maxHp, 100);
    EXPECT_EQ(s.mental, 100);
    // A maximum missing from the store is read as 100 and also written back.
    EXPECT_EQ(intKey("MAXClean"), 100);
    // hpAtLoad and visitorsAtLoad hold the condition as it was found by the load.
    EXPECT_EQ(s.hpAtLoad, 40);
    EXPECT_EQ(s.visitorsAtLoad, 2);
    EXPECT_EQ(s.goods[1], 9);
}

// The hub's sale: one piece less, its price added to the gold, both saved.
TEST_F(ItemsTest, SellingAPieceOfTheEquippedLineKeepsTheEquippedOne) {
    // Nothing is stored beforehand, so this load is a first start, which equips a Wood Sword and
    // leaves the gold at 0.
    DataManager* dm = load();
    dm->SettingItem(0, 0, 1);  // a second Wood Sword beside the equipped one
    dm = restart();
    // Two are owned and one is worn, so one is left to sell.
    EXPECT_EQ(dm->itemInfo[39].count, 1);
    dm->SettingItem(0, 0, -1);
    // Gold changes in memory only, so without SaveGold the restart would lose the price.
    dm->gold += 800;
    dm->SaveGold();
    dm = restart();
    EXPECT_EQ(dm->getInven(0, 0), 1);
    EXPECT_TRUE(dm->invenInfo[0].equipped);
    // The last sword is still owned but worn, so nothing is left to sell.
    EXPECT_EQ(dm->itemInfo[39].count, 0);
    EXPECT_EQ(dm->gold, 800);
}
