/*
 * Gathers what a stage popup shows about one ground. createStage copies values from the content
 * tables and the game state into plain members, calling winChance for each valid monster and
 * difficultyRow once for the ground. The static helpers keep no state and can be called without a
 * record. Table rows count from 0 while grounds, monsters and items count from 1, hence the - 1 at
 * the lookups.
 */
#include "hunting/StageManager.h"

#include <cmath>
#include <cstdio>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/SavedRanges.h"

namespace {

// The table grade of a material, 0 for no item.
int itemGrade(int itemId) {
    // Checked before the lookup, so an id outside the item range never becomes a table row.
    if (!saved_range::isItemId(itemId)) return 0;
    return g_ItemData.number(itemId - 1, 7);
}

}  // namespace

StageManager::StageManager() : gameState(DataManager::get_instance()) {}

int StageManager::winChance(float battlePoint, float power) {
    const float total = power + battlePoint;
    // A NaN total gets past this test, because NaN differs from 0; the isfinite check below
    // catches it.
    if (!(total != 0.0f)) return 0;
    // Battle point 100 against power 200 gives 10000 / 300 = 33.33, shown as 33.
    const float chance = battlePoint * 100.0f / total;
    // Converting an infinite or NaN float to int is undefined, so such a chance becomes 0 first.
    if (!std::isfinite(chance)) return 0;
    return static_cast<int>(chance);
}

// The float nearest 0.7 lies just below the double 0.7, so a ratio of 0.7f still gives row 171;
// likewise 1.4f gives 173. A NaN ratio fails each comparison and ends at 174.
int StageManager::difficultyRow(float ratio) {
    if (static_cast<double>(ratio) < 0.7) return 171;
    if (ratio < 1.0f) return 172;
    if (static_cast<double>(ratio) < 1.4) return 173;
    return 174;
}

std::string StageManager::durationText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // 3725 seconds give 01:02:05, and 360000 give 100:00:00. Even the largest count needs only 16
    // hour digits, so the text fits the buffer.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return text;
}

void StageManager::createStage(int ground) {
    if (!saved_range::isGround(ground)) {
        rt::warn("StageManager: ground %d is outside 1..10; no stage facts", ground);
        return;
    }
    const int lang = gameState->language;
    stage = ground;
    stageTime = GameData::StageTime(ground);
    clearCount = gameState->hunt ? gameState->hunt->clearCount[ground - 1] : 0;

    const float battlePoint = gameState->knight ? gameState->knight->battlePoint : 0.0f;
    float powerSum = 0.0f;
    for (int i = 0; i < kMonsters; ++i) {
        const int m = g_StageData.number(ground - 1, 13 + i);
        monsterNumber[i] = m;
        if (!saved_range::isMonster(m)) {
            rt::warnOnce("stage:monster",
                         "stage table: monster number " + std::to_string(m) + " is outside 1..25");
            // A refused slot keeps the values it had, which are the defaults in a fresh record,
            // and adds nothing to powerSum.
            continue;
        }
        const int row = m - 1;
        monsterName[i] = g_MonsterData.text(row, 0, lang);
        monsterGrade[i] = g_MonsterData.number(row, 9);
        leftCombatValue[i] = g_MonsterData.number(row, 13);
        rightCombatValue[i] = g_MonsterData.number(row, 10);
        const float power = g_MonsterData.real(row, 15);
        winRate[i] = winChance(battlePoint, power);
        winRateText[i] = std::to_string(winRate[i]) + "%";
        killCount[i] = gameState->monsters[row] ? gameState->monsters[row]->killCount : 0;
        killCountText[i] = std::to_string(killCount[i]);
        powerSum += power;
        for (int j = 0; j < kMonsterDrops; ++j) {
            const int item = g_MonsterData.number(row, 6 + j);
            // The drops lie flat, three to a monster: drop 1 of monster 2, both counted from 0, is
            // at 2 * 3 + 1 = 7.
            monsterDrop[i * kMonsterDrops + j] = item;
            monsterDropGrade[i * kMonsterDrops + j] = item != 0 ? itemGrade(item) : 0;
        }
    }

    // Powers 100, 200, 300 and 400 have the mean 250; battle point 300 then gives 1.2, which is
    // row 173.
    const float ratio = battlePoint / (powerSum / 4.0f);
    difficultyLabel = difficultyRow(ratio);
    difficultyWord = g_LabelData.text(difficultyLabel, 0, lang);

    // A text of any length: the interface-text file may give a longer description than the tables.
    description = g_StageData.text(ground - 1, 7, lang);

    for (int k = 0; k < kStageDrops; ++k) {
        const int item = g_StageItemData.number(ground - 1, k);
        stageDrop[k] = item;
        if (item != 0) stageDropGrade[k] = itemGrade(item);
    }
}
