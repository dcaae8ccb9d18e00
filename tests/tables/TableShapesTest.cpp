// Every table has the shape its readers index by, and carries its own name for the refusal log line.
#include <gtest/gtest.h>

#include <string>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/StageTables.h"
#include "content/TalkTables.h"

namespace {

// Only the type of the argument is used: the sizes are read from Table and no cell is touched, so
// the check can run at compile time.
template <typename Table>
constexpr bool shaped(const Table&, int rows, int cols) {
    return Table::kRows == rows && Table::kCols == cols;
}

// A wrong size stops the build here, before any test can read a cell that has moved.
static_assert(shaped(g_LabelData, 300, 6));
static_assert(shaped(g_StageData, 10, 18));
static_assert(shaped(g_MonsterData, 25, 19));
static_assert(shaped(g_MonsterItemData, 39, 10));
static_assert(shaped(g_StageItemData, 10, 10));
static_assert(shaped(g_DiaryTalkData, 75, 6));
// The 200 rows are room, not content: items fill the first 128.
static_assert(shaped(g_ItemData, 200, 15));
static_assert(shaped(g_GradeData, 5, 9));
static_assert(shaped(g_WeaponData, 23, 5) && shaped(g_ArmorData, 23, 5) && shaped(g_HelmetData, 23, 5));
static_assert(shaped(g_EtcItemData, 20, 4));
// One row for each item id from 40 to 128.
static_assert(shaped(g_RecipeData, 89, 12));
static_assert(shaped(g_SimulData, 52, 18));
static_assert(shaped(g_SimulStringData, 200, 6));
// Seven cells are the speaker and six language texts.
static_assert(shaped(g_HuntTalkData, 100, 7) && shaped(g_TourTalkData, 46, 7) &&
              shaped(g_LevelTalkData, 100, 7));
static_assert(shaped(g_LoveTalkData, 50, 7) && shaped(g_RecipeTalkData, 50, 7) &&
              shaped(g_EndingTalkData, 50, 7));
// The menu table is the one talk table with nine cells: two numbers stand between the speaker and
// the texts.
static_assert(shaped(g_QuestTalkData, 160, 7) && shaped(g_MenuTalkData, 100, 9) &&
              shaped(g_SimulTalkData, 100, 7));
static_assert(shaped(g_OpeningTalkData, 34, 7) && shaped(g_TalkData, 20, 7));
// A league's 29 cells are 6 names, 7 levels, 7 helmets, 1 difficulty, 7 rival difficulties and 1
// multiplier.
static_assert(shaped(g_LeagueData, 6, 29) && shaped(g_RivalData, 7, 2));

TEST(TableShapes, EveryTableCarriesItsOwnName) {
    // Each entry pairs the name written by hand with the one the table carries, so a table that
    // carries another one's name fails. A new table is checked only once it is added here.
    const std::pair<const char*, const char*> names[] = {
        {"g_LabelData", g_LabelData.name},
        {"g_StageData", g_StageData.name},
        {"g_MonsterData", g_MonsterData.name},
        {"g_MonsterItemData", g_MonsterItemData.name},
        {"g_StageItemData", g_StageItemData.name},
        {"g_DiaryTalkData", g_DiaryTalkData.name},
        {"g_ItemData", g_ItemData.name},
        {"g_GradeData", g_GradeData.name},
        {"g_WeaponData", g_WeaponData.name},
        {"g_ArmorData", g_ArmorData.name},
        {"g_HelmetData", g_HelmetData.name},
        {"g_EtcItemData", g_EtcItemData.name},
        {"g_RecipeData", g_RecipeData.name},
        {"g_SimulData", g_SimulData.name},
        {"g_SimulStringData", g_SimulStringData.name},
        {"g_HuntTalkData", g_HuntTalkData.name},
        {"g_TourTalkData", g_TourTalkData.name},
        {"g_LevelTalkData", g_LevelTalkData.name},
        {"g_LoveTalkData", g_LoveTalkData.name},
        {"g_RecipeTalkData", g_RecipeTalkData.name},
        {"g_EndingTalkData", g_EndingTalkData.name},
        {"g_QuestTalkData", g_QuestTalkData.name},
        {"g_MenuTalkData", g_MenuTalkData.name},
        {"g_SimulTalkData", g_SimulTalkData.name},
        {"g_OpeningTalkData", g_OpeningTalkData.name},
        {"g_TalkData", g_TalkData.name},
        {"g_LeagueData", g_LeagueData.name},
        {"g_RivalData", g_RivalData.name},
    };
    // Compares the characters, not the pointers, and reports a null name as a failure instead of
    // crashing.
    for (const auto& [expected, actual] : names) EXPECT_STREQ(actual, expected);
}

}  // namespace
