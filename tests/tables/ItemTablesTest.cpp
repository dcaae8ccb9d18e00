// Items, grades, equipment and recipes share one id space; these checks keep the tables consistent.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/ItemTables.h"

namespace {

constexpr int EN = 3;

TEST(ItemTables, ItemRowsHoldTheirIdRarityAndQuestDifficulty) {
    for (int id = 1; id <= 128; ++id) {
        // Items are stored by id with no gap, so id 1 is row 0 and id 128 is row 127.
        const int row = id - 1;
        EXPECT_EQ(g_ItemData.number(row, 0), id);
        const int rarity = g_ItemData.number(row, 7);
        EXPECT_GE(rarity, 1);
        EXPECT_LE(rarity, 5);
        // Ids from 109 up expect 0, id 85 expects 4, and the rest expect their own rarity: id 50
        // with rarity 3 must hold 3 in cell 14.
        const int expected = id >= 109 ? 0 : (id == 85 ? 4 : rarity);
        EXPECT_EQ(g_ItemData.number(row, 14), expected) << "item " << id;
        EXPECT_TRUE(g_ItemData.hasText(row, 1, EN)) << "item " << id;
    }
    // Row 84 is id 85, the exception above. The loop would still pass if its rarity fell to 4, so
    // the 5 is pinned here.
    EXPECT_EQ(g_ItemData.number(84, 7), 5);  // Cerberus Armor: rarity 5, quest difficulty 4
    EXPECT_STREQ(g_ItemData.text(84, 1, EN), "Cerberus Armor");
    EXPECT_STREQ(g_ItemData.text(118, 1, EN), "Gnome Doll");
}

TEST(ItemTables, RowsPastTheLastItemAreEmpty) {
    for (int row = 128; row < 200; ++row)
        for (int c = 0; c < 15; ++c) {
            EXPECT_EQ(g_ItemData.number(row, c), 0) << row;
            // Looks at the raw cell: the pointer itself must be null, so even an empty string in a
            // spare row fails.
            EXPECT_EQ(g_ItemData.at(row, c).text, nullptr) << row;
        }
}

// One expected grade row: names in language order in cells 0 to 5, then the factors of cells 6 and
// 7 and the number of cell 8. That number rises from 1 to 5 while the tier in the names falls from
// 5 to 1.
struct GradeCase {
    int grade;
    const char* names[6];
    // The factors must stay float: 0.6 as a double is not equal to 0.6f, and the comparisons below
    // are exact.
    float price;
    float stat;
    int number;
};

TEST(ItemTables, GradesHaveSixNamesAndTheirFactors) {
    const GradeCase cases[] = {
        {0, {"5등급", "ランク5", "5等級", "Tier 5", "Rang 5", "Nivel 5"}, 0.5f, 0.6f, 1},
        {1, {"4등급", "ランク4", "4等級", "Tier 4", "Rang 4", "Nivel 4"}, 0.8f, 0.8f, 2},
        {2, {"3등급", "ランク3", "3等級", "Tier 3", "Rang 3", "Nivel 3"}, 1.0f, 1.0f, 3},
        {3, {"2등급", "ランク2", "2等級", "Tier 2", "Rang 2", "Nivel 2"}, 1.3f, 1.2f, 4},
        {4, {"1등급", "ランク1", "1等級", "Tier 1", "Rang 1", "Nivel 1"}, 2.0f, 1.5f, 5},
    };
    for (const GradeCase& c : cases) {
        for (int lang = 0; lang < 6; ++lang) EXPECT_STREQ(g_GradeData.text(c.grade, 0, lang), c.names[lang]);
        // Exactly the single-precision factors: prices are truncated products of them.
        EXPECT_EQ(g_GradeData.real(c.grade, 6), c.price) << c.grade;
        EXPECT_EQ(g_GradeData.real(c.grade, 7), c.stat) << c.grade;
        EXPECT_EQ(g_GradeData.number(c.grade, 8), c.number);
    }
    // 1.3f lies slightly below 1.3, so the float product is just under 117 and truncates to 116.
    // Rounding, or a decimal 1.3, would give 117.
    EXPECT_EQ(static_cast<int>(90.0f * g_GradeData.real(3, 6)), 116);
    EXPECT_EQ(static_cast<int>(10.0f * g_GradeData.real(0, 7)), 6);
}

// Keeps a reference, so the table is not copied and has to outlive the entry. The fixed type
// admits only tables of 23 rows and 5 cells.
struct EquipmentKind {
    const char* name;
    const ContentTable<23, 5>& table;
    int firstId;
};

TEST(ItemTables, EquipmentRowsFollowTheirItemIds) {
    const EquipmentKind kinds[] = {
        {"swords", g_WeaponData, 40}, {"armour", g_ArmorData, 63}, {"helmets", g_HelmetData, 86}};
    for (const EquipmentKind& k : kinds) {
        for (int row = 0; row < 23; ++row) {
            SCOPED_TRACE(std::string(k.name) + " row " + std::to_string(row));
            // The three blocks join without a gap: 40 to 62, 63 to 85 and 86 to 108. The other
            // items go on from 109.
            EXPECT_EQ(k.table.number(row, 0), k.firstId + row);
            EXPECT_GT(k.table.number(row, 1), 0);
            EXPECT_GT(k.table.number(row, 2), 0);
            EXPECT_GT(k.table.number(row, 3), 0);
            EXPECT_GE(k.table.number(row, 4), 1);
            EXPECT_LE(k.table.number(row, 4), 3);
        }
    }
    EXPECT_EQ(g_WeaponData.number(19, 3), 300375);
    EXPECT_EQ(g_ArmorData.number(22, 2), 1495);
    EXPECT_EQ(g_HelmetData.number(22, 2), 54);
}

TEST(ItemTables, OtherItemsFollowTheirItemIdsAndGiftsLoveMore) {
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(g_EtcItemData.number(row, 0), 109 + row);
        EXPECT_GT(g_EtcItemData.number(row, 1), 0);
        EXPECT_GT(g_EtcItemData.number(row, 2), 0);
        EXPECT_GE(g_EtcItemData.number(row, 3), 1);
        EXPECT_LE(g_EtcItemData.number(row, 3), 3);
        // Row 10 is id 119. From there on the minimum for cell 1 rises from 1 to 10.
        if (row >= 10) {
            EXPECT_GE(g_EtcItemData.number(row, 1), 10);  // the gifts, ItemId 119..128
        }
    }
    EXPECT_EQ(g_EtcItemData.number(19, 2), 1380000);
}

TEST(ItemTables, EveryRecipeMakesItsItemFromRealIngredients) {
    // The only values cell 11 of a recipe may hold; 0 is one of them.
    const std::set<int> masteryTiers = {0, 202, 758, 2680, 4958};
    for (int recipe = 0; recipe < 89; ++recipe) {
        SCOPED_TRACE("recipe " + std::to_string(recipe));
        // Row r makes item r + 40, so the 89 rows cover ids 40 to 128. Ids 1 to 39 have no recipe.
        EXPECT_EQ(g_RecipeData.number(recipe, 0), recipe + 40);
        int filledSlots = 0;
        for (int slot = 0; slot < 4; ++slot) {
            // Each slot is an item and count pair: slot 0 reads cells 1 and 2, slot 3 reads cells
            // 7 and 8.
            const int item = g_RecipeData.number(recipe, 1 + 2 * slot);
            const int count = g_RecipeData.number(recipe, 2 + 2 * slot);
            // Either both cells are filled or both are zero; an item without a count fails, and so
            // does a count without an item.
            EXPECT_EQ(item == 0, count == 0) << "slot " << slot + 1;
            // Skips rather than stops, because an empty slot may come before a filled one, as in
            // row 79.
            if (item == 0) continue;
            ++filledSlots;
            EXPECT_GE(item, 1);
            EXPECT_LE(item, 128);
            EXPECT_NE(item, recipe + 40) << "a recipe cannot use its own result";
        }
        EXPECT_GE(filledSlots, 1);
        EXPECT_GT(g_RecipeData.number(recipe, 9), 0);
        EXPECT_GT(g_RecipeData.number(recipe, 10), 0);
        EXPECT_EQ(masteryTiers.count(g_RecipeData.number(recipe, 11)), 1u);
    }
    // Recipe 79 (Gnome Doll) has only its fourth slot: ten of ItemId 5.
    EXPECT_EQ(g_RecipeData.number(79, 7), 5);
    EXPECT_EQ(g_RecipeData.number(79, 8), 10);
    EXPECT_EQ(g_RecipeData.number(79, 1), 0);
}

}  // namespace
