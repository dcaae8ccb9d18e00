// The hunting side's tables agree with each other: grounds, monsters, their drops and where each
// material is found.
#include <gtest/gtest.h>

#include <set>

#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"

namespace {

// Index of the English text among the six language cells; text and hasText take it as their last
// argument.
constexpr int EN = 3;

// The filled cells of a list come first, then zeros.
template <int R, int C>
void expectFilledFirst(const ContentTable<R, C>& table, int row, int first, int last) {
    // Both first and last belong to the list. Once a zero has been met, a later filled cell fails:
    // 5, 0, 7 fails at its third cell, while 5, 7, 0 and a list of zeros pass.
    bool zeroSeen = false;
    for (int c = first; c <= last; ++c) {
        if (table.number(row, c) == 0) {
            zeroSeen = true;
        } else {
            EXPECT_FALSE(zeroSeen) << table.name << " row " << row << " cell " << c;
        }
    }
}

TEST(HuntTables, EveryGroundHasFourDistinctMonstersAndATier) {
    // Rows count from 0, but the other tables name grounds from 1, so row 9 is ground 10.
    for (int g = 0; g < 10; ++g) {
        std::set<int> monsters;
        for (int c = 13; c <= 16; ++c) {
            const int m = g_StageData.number(g, c);
            EXPECT_GE(m, 1) << "ground " << g + 1;
            EXPECT_LE(m, 25) << "ground " << g + 1;
            monsters.insert(m);
        }
        // The set drops repeats, so a monster listed twice leaves fewer than four entries and
        // fails here.
        EXPECT_EQ(monsters.size(), 4u) << "ground " << g + 1;
        EXPECT_GE(g_StageData.number(g, 17), 1);
        EXPECT_LE(g_StageData.number(g, 17), 5);
        EXPECT_TRUE(g_StageData.hasText(g, 1, EN));
        EXPECT_TRUE(g_StageData.hasText(g, 7, EN));
    }
    // Required levels rise with the ground; the last is the level cap.
    for (int g = 1; g < 10; ++g) EXPECT_GT(g_StageData.number(g, 0), g_StageData.number(g - 1, 0));
    EXPECT_EQ(g_StageData.number(9, 0), 50);
    EXPECT_EQ(g_StageData.number(9, 16), 25);  // the dragon guards the last ground
    // The comparison is exact: the line break and the space at the end are part of the stored
    // text.
    EXPECT_STREQ(g_StageData.text(0, 7, EN), "Campsite near the village.\nWeak monsters are often spotted. ");
}

TEST(HuntTables, EveryMonsterDropsTwoOrThreeMaterialsListedFirst) {
    for (int m = 0; m < 25; ++m) {
        int drops = 0;
        for (int c = 6; c <= 8; ++c) {
            const int item = g_MonsterData.number(m, c);
            // Zero means no drop in this cell. With zeros skipped, the lower bound below can only
            // catch a negative id.
            if (item == 0) continue;
            ++drops;
            EXPECT_GE(item, 1);
            EXPECT_LE(item, 39) << "monster " << m + 1 << " drops a non-material";
        }
        EXPECT_GE(drops, 2) << "monster " << m + 1;
        // The count alone would accept a zero between two drops; this check does not.
        expectFilledFirst(g_MonsterData, m, 6, 8);
        EXPECT_GE(g_MonsterData.number(m, 9), 1);
        EXPECT_LE(g_MonsterData.number(m, 9), 5);
        EXPECT_GE(g_MonsterData.number(m, 18), 1);
        EXPECT_LE(g_MonsterData.number(m, 18), 6);
        EXPECT_GT(g_MonsterData.number(m, 15), 0);
        EXPECT_TRUE(g_MonsterData.hasText(m, 0, EN));
    }
}

TEST(HuntTables, MaterialSourcesAgreeWithMonsterDrops) {
    for (int item = 1; item <= 39; ++item) {
        const int row = item - 1;
        // Cell 0 repeats the id, which proves that a material can be looked up at row id - 1.
        EXPECT_EQ(g_MonsterItemData.number(row, 0), item);
        EXPECT_GT(g_MonsterItemData.number(row, 1), 0);
        expectFilledFirst(g_MonsterItemData, row, 2, 5);
        expectFilledFirst(g_MonsterItemData, row, 6, 9);
        // Monsters are compared as sets, so the order in which a material's row lists them does
        // not matter.
        std::set<int> listed;
        for (int c = 6; c <= 9; ++c)
            if (g_MonsterItemData.number(row, c)) listed.insert(g_MonsterItemData.number(row, c));
        // Builds the same list from the other side, by scanning each monster's drop cells. The + 1
        // turns a row into the id the material table uses: drops in rows 2 and 6 give {3, 7}.
        std::set<int> dropping;
        for (int m = 0; m < 25; ++m)
            for (int c = 6; c <= 8; ++c)
                if (g_MonsterData.number(m, c) == item) dropping.insert(m + 1);
        EXPECT_EQ(listed, dropping) << "material " << item;
    }
}

TEST(HuntTables, MaterialGroundsAgreeWithGroundMaterials) {
    for (int item = 1; item <= 39; ++item) {
        std::set<int> grounds;
        // In a material's row, cells 2 to 5 name grounds and cells 6 to 9 name monsters.
        for (int c = 2; c <= 5; ++c)
            if (g_MonsterItemData.number(item - 1, c)) grounds.insert(g_MonsterItemData.number(item - 1, c));
        std::set<int> showing;
        for (int g = 0; g < 10; ++g)
            for (int c = 0; c < 10; ++c)
                if (g_StageItemData.number(g, c) == item) showing.insert(g + 1);
        // The one disagreement of the game's data, kept as it is: ground 8 shows material 34 where its
        // Vampire drops 33, and material 33 names ground 8 while 34 does not.
        if (item == 33) showing.insert(8);
        // Both adjustments change only the set built from the grounds. They do nothing if ground 8
        // already shows 33 and not 34, so that layout passes as well; changing what the two
        // material rows name fails.
        if (item == 34) showing.erase(8);
        EXPECT_EQ(grounds, showing) << "material " << item;
    }
    // The sets above cannot see a material listed twice on one ground. These exact counts can, and
    // they must change together with the table.
    const int counts[10] = {8, 7, 8, 10, 10, 8, 9, 10, 10, 9};
    for (int g = 0; g < 10; ++g) {
        int n = 0;
        // The comparison is worked out before the addition, so a filled cell adds 1 whatever its
        // id.
        for (int c = 0; c < 10; ++c) n += g_StageItemData.number(g, c) != 0;
        EXPECT_EQ(n, counts[g]) << "ground " << g + 1;
        expectFilledFirst(g_StageItemData, g, 0, 9);
    }
}

TEST(HuntTables, DiarySentencesAreAllThereWithTheirSlots) {
    for (int r = 0; r < 75; ++r) EXPECT_TRUE(g_DiaryTalkData.hasText(r, 0, EN)) << "row " << r;
    struct Slots {
        int row;
        int count;
    };
    // The rows whose fill the diary relies on: a missing or extra slot shows a hole or drops a name.
    const Slots cases[] = {{0, 1},  {5, 3},  {13, 2}, {18, 3}, {24, 3}, {36, 0},
                           {43, 1}, {49, 1}, {66, 1}, {68, 2}, {40, 0}, {74, 0}};
    // Counts the slots in the raw sentence, before any formatting, so a changed placeholder is
    // reported with its row.
    for (const Slots& c : cases)
        EXPECT_EQ(countTextSlots(g_DiaryTalkData.text(c.row, 0, EN)), c.count) << "row " << c.row;
    EXPECT_EQ(formatText(g_DiaryTalkData.text(49, 0, EN), {35}),
              "I was in a hurry so I took the Merchant Road,\nbut I got caught by the guards.\nThe penalty "
              "is 35Gold...");
}

}  // namespace
