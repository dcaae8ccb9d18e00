/*
 * Finds a monster's column in its ground and a drop's place among the monster's materials, and
 * turns a diary entry into its sentence category. For a won fight the boss column outranks a rare
 * drop, and a rare drop outranks the danger grade.
 */
#include "state/DiaryRules.h"

#include "content/StageTables.h"
#include "state/SavedRanges.h"

namespace diary_rules {

int monsterColumn(int ground, int monster) {
    if (!saved_range::isGround(ground) || monster <= 0) return -1;
    for (int column = 0; column < 4; ++column)
        if (g_StageData.number(ground - 1, 13 + column) == monster) return column;
    return -1;
}

bool isRareDrop(int monster, int item) {
    if (!saved_range::isMonster(monster) || item <= 0) return false;
    // The drop columns that hold a material, in order: the first is the common one.
    int found = 0;
    // Cells without a material are not counted: with cells 0, 5 and 9, material 5 is the common
    // drop and 9 a rare one.
    for (int cell = 6; cell <= 8; ++cell) {
        int material = g_MonsterData.number(monster - 1, cell);
        if (material <= 0) continue;
        if (material == item) return found > 0;
        ++found;
    }
    return false;
}

int textCategory(const stDiaryInfo& entry, int dangerGrade) {
    if (entry.result == kFightWon) {
        if (monsterColumn(entry.ground, entry.monster) == 3) return 1;
        if (entry.rareDrop) return 2;
        return dangerGrade >= 4 ? 3 : 4;
    }
    if (entry.result == kFightLost) {
        if (dangerGrade >= 5) return 5;
        if (dangerGrade == 4) return 6;
        if (dangerGrade >= 2) return 7;
        return 8;
    }
    // Happenings 3..12 become categories 9..18; an unknown result gives 0.
    return isResult(entry.result) ? entry.result + 6 : 0;
}

}  // namespace diary_rules
