// The knight's sentence for a diary entry: a row drawn from the entry's category, filled with the
// names of the ground, the monster, the item, the smith and the knight, or with the gold.
#include <vector>

#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/DiaryRules.h"
#include "state/SavedRanges.h"

namespace {

// What fills each row, in slot order: G ground, M monster, I item, S smith, K knight, $ the gold
// (- the gold lost, as a positive number). "=" marks a row shown as it stands, never filled.
// clang-format off
const char* const kRowFill[] = {
    /* 0 */  "M",  "GM", "M",  "MK", "GM",  "MIS", "IS", "I",  "MI",  "IS",
    /* 10 */ "M",  "KG", "M",  "SS", "MS",  "MM",  "M",  "MI", "MSI", "MM",
    // Rows 28 and 32 name the monster's kind twice in some cells.
    /* 20 */ "M",  "M",  "M",  "MS", "MSG", "S",   "M",  "M",  "MM",  "MS",
    /* 30 */ "M",  "S",  "MM", "MS", "M",   "MK",  "=",  "M",  "MS",  "M",
    // Rows 40..44 belong to the level-up page.
    /* 40 */ "",   "",   "",   "",   "",
    /* 45 */ "I",  "I",  "I",  "S",  "-",   "=",   "=",  "K",  "=",   "=",
    /* 55 */ "=",  "=",  "S",  "S",  "S",   "SS",  "S",  "S",  "=",   "S",
    /* 65 */ "S",  "$",  "=",  "$S", "=",   "=",   "S",  "=",  "S",   "=",
};
// clang-format on
static_assert(sizeof kRowFill / sizeof kRowFill[0] == 75, "one fill per sentence row");

// The fill is the row's in every language; only the Traditional Chinese cell of row 11 names the
// knight alone. (The built-in English cells of rows 1, 4 and 35, which the text file replaces at
// launch, name their two values the other way round.)
const char* rowFill(int row, int language) {
    if (row == 11 && language == 2) return "K";
    return kRowFill[row];
}

// The rows a category draws from: five per fight category (0..39), three per happening (45..74).
void categoryRows(int category, int* first, int* last) {
    if (category >= 1 && category <= 8) {
        *first = (category - 1) * 5;
        *last = *first + 4;
    } else {
        *first = 45 + (category - 9) * 3;
        *last = *first + 2;
    }
}

}  // namespace

std::string DataManager::SettingDiaryString(stDiaryInfo* entry) {
    if (!entry) return std::string();
    int danger = saved_range::isMonster(entry->monster) && monsters[entry->monster - 1]
                     ? monsters[entry->monster - 1]->dangerGrade
                     : 0;
    entry->textCategory = diary_rules::textCategory(*entry, danger);
    if (entry->textCategory < 1) return std::string();

    int first = 0, last = 0;
    categoryRows(entry->textCategory, &first, &last);
    int row = rt::random(first, last);

    const std::string cell = g_DiaryTalkData.text(row, 0, language);
    const char* fill = rowFill(row, language);
    if (fill[0] == '=') return cell;

    // Only the names the row fills are looked up.
    std::vector<TextArg> arguments;
    arguments.reserve(3);
    for (const char* letter = fill; *letter; ++letter) {
        switch (*letter) {
            case 'G':
                arguments.emplace_back(
                    saved_range::isGround(entry->ground) ? g_StageData.text(entry->ground - 1, 1, language) : "");
                break;
            case 'M':
                arguments.emplace_back(saved_range::isMonster(entry->monster)
                                           ? g_MonsterData.text(entry->monster - 1, 0, language)
                                           : "");
                break;
            case 'I':
                arguments.emplace_back(
                    saved_range::isItemId(entry->item) ? g_ItemData.text(entry->item - 1, 1, language) : "");
                break;
            case 'S':
                arguments.emplace_back(smith ? smith->name : std::string());
                break;
            case 'K':
                arguments.emplace_back(knight ? knight->name : std::string());
                break;
            case '$':
                arguments.emplace_back(entry->gold);
                break;
            case '-':
                arguments.emplace_back(-entry->gold);
                break;
        }
    }
    return formatText(cell, arguments);
}
