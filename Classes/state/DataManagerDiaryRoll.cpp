// Rolling one diary entry: a fight against one of the ground's four monsters or a small happening.
// A fight's lasting effects (kills, clears, the boss, the next ground, quests) apply as it is rolled;
// the rewards wait in the entry until the diary pays it.
#include <algorithm>

#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/DiaryRules.h"
#include "state/GameData.h"
#include "state/KeyNames.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::store;

namespace {

// Truncation toward zero of a double-precision product.
int truncated(double value) {
    return static_cast<int>(value);
}

// The column of the ground's four monsters that a fight draws, by the ground's clear count and roll.
int fightColumn(int clears, int roll) {
    if (clears <= 0) return 0;
    if (clears == 1) return roll <= 55 ? 0 : 1;
    if (clears == 2) return roll <= 37 ? 0 : roll <= 70 ? 1 : 2;
    return roll <= 30 ? 0 : roll <= 57 ? 1 : roll <= 80 ? 2 : 3;
}

}  // namespace

void DataManager::SettingDiaryData(int index) {
    if (!hunt || !saved_range::isGround(hunt->ground)) return;
    using namespace diary_rules;
    const int ground = hunt->ground;
    auto entry = std::make_unique<stDiaryInfo>();

    int draw = rt::random(1, 5);
    if (diaryMode == 2) draw = 2;  // a return countdown always ends in a fight

    if (draw == 1) {
        int h = rt::random(1, 20);
        // Gold and the EXP to the next level pass through single precision, as the store's values do.
        int g = saved_range::toInt(static_cast<float>(gold));
        int m = saved_range::toInt(static_cast<float>(knight ? knight->maxExp : 0));
        if (h == 1) {
            // A gift can only be something an open recipe makes; with none open the day brings nothing.
            if (unlockedRecipes.empty()) {
                entry->result = kDayOff;
            } else {
                int pick = rt::random(0, static_cast<int>(unlockedRecipes.size()) - 1);
                entry->result = kGift;
                entry->item = unlockedRecipes[pick]->resultItemId;
                entry->grade = rt::random(1, 2);
                entry->tableRarity = g_ItemData.number(entry->item - 1, 7);
                entry->count = 1;
            }
        } else if (h == 2) {
            entry->result = kLostMoney;
            entry->gold = -truncated(g * 0.05);
        } else if (h <= 4) {
            entry->result = kStudy;
            entry->exp = truncated(m * 0.1);
        } else if (h <= 7) {
            entry->result = kDozedOff;
            entry->exp = 100;
        } else if (h == 8) {
            entry->result = kComplaint;
        } else if (h == 9) {
            entry->result = kPraise;
        } else if (h <= 12) {
            entry->result = kOverslept;
        } else if (h <= 15) {
            entry->result = kTreasure;
            entry->gold = truncated(g * 0.1 + 100);
        } else if (h <= 18) {
            entry->result = kGoodMeal;
            entry->exp = truncated(m * 0.05);
        } else {
            entry->result = kDayOff;
        }
        entry->love = loveChange(entry->result);
        entry->maxLove = maxLoveChange(entry->result);
    } else {
        int roll = rt::random(1, 100);
        int clears = hunt->clearCount[ground - 1];
        for (int& flag : hunt->columnFlags) flag = 0;
        int column = fightColumn(clears, roll);
        entry->monster = g_StageData.number(ground - 1, 13 + column);
        int flagged = monsterColumn(ground, entry->monster);
        if (flagged >= 0) hunt->columnFlags[flagged] = 1;
        entry->monsterRarity = monsterRarity(column);

        const int row = entry->monster - 1;
        int64_t bp = knight ? static_cast<int64_t>(knight->battlePoint) : 0;
        int64_t power = g_MonsterData.number(row, 15);
        int chance = bp + power > 0 ? static_cast<int>(bp * 100 / (bp + power)) : 0;
        int roll2 = rt::random(1, 100);

        if (roll2 > chance) {
            entry->result = kFightLost;
            entry->exp = truncated(g_MonsterData.number(row, 16) * 0.1);
        } else {
            entry->result = kFightWon;
            entry->exp = g_MonsterData.number(row, 16);
            entry->gold = g_MonsterData.number(row, 17);
            if (saved_range::isMonster(entry->monster) && monsters[row]) {
                stMonsterInfo& monster = *monsters[row];
                ++monster.killCount;
                store().setIntegerForKey(key_names::monsterKill(entry->monster), monster.killCount);
            }

            int drops[3];
            int n = 0;
            for (int cell = 6; cell <= 8; ++cell) {
                int material = g_MonsterData.number(row, cell);
                if (material > 0) drops[n++] = material;
            }
            int roll3 = rt::random(1, 100);
            int pick = 0;
            if (n == 3)
                pick = roll3 <= 40 ? 0 : roll3 <= 75 ? 1 : 2;
            else if (n == 2)
                pick = roll3 <= 60 ? 0 : 1;
            if (n > 0) {
                entry->item = drops[pick];
                entry->rareDrop = pick > 0 ? 1 : 0;
                entry->grade = g_ItemData.number(entry->item - 1, 7);
                entry->count = dropCount(entry->grade);
            }

            // Only a win against the monster of the column the clear count has reached counts.
            int k = std::min(clears, 3);
            if (hunt->columnFlags[k]) {
                ++hunt->clearCount[ground - 1];
                store().setIntegerForKey(key_names::huntClear(ground), hunt->clearCount[ground - 1]);
            }

            if (hunt->columnFlags[3] && entry->monsterRarity == 2) {
                hunt->bossKill[ground - 1] = 1;
                store().setIntegerForKey(key_names::bossKill(ground), 1);
                if (huntTalkCount == ground + 1 && huntTalkCount >= 2 && huntTalkCount <= 11) {
                    huntTalkPending = ground + 2;
                    huntTalkCount = ground + 2;
                    SaveHuntTalk();
                }
            }

            int frontier = getHuntMax();
            if (hunt->bossKill[ground - 1] == 1) {
                if (frontier < 10 && ground < 10 && ground - 1 == frontier) {
                    setHuntMax(frontier + 1);
                    pendingStageUnlock = frontier + 1;
                }
                if (ground == 10) {
                    huntAllClear = 1;
                    store().setIntegerForKey("HuntAllClear", 1);
                }
            }

            CheckQuest(1, ground - 1);
            CheckQuest(2, entry->monster);
            CheckQuest(5, entry->item);
        }
    }

    entry->ground = ground;
    entry->text = SettingDiaryString(entry.get());
    entry->rewardPending = true;

    if (diaryMode == 2) {
        entry->time = rt::Clock::getInstance().now();
        singleResult = std::move(entry);
        return;
    }
    // The entry's place in its stretch of time away: after the durations earlier loads rolled.
    int stretchIndex = hunt->rolledBefore + (index - hunt->keptEntries);
    if (stretchIndex < 0) stretchIndex = index;
    entry->time = hunt->startTime + static_cast<int64_t>(GameData::StageTime(ground)) * stretchIndex;
    if (index >= 0 && index < static_cast<int>(diaryEntries.size()))
        diaryEntries[index] = std::move(entry);
    else
        diaryEntries.push_back(std::move(entry));
}
