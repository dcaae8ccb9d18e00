/*
 * Turns the time since the stored hunt start into a list of fought rounds and pays them out.
 * Construction runs Datainit, which measures the time, takes the love loss and sets roundCount;
 * setPlayer must follow to fill the list. Its first run rolls and saves the rounds and switches to
 * mode 1, after which it loads them from the store. The current round's monster, result, drop and
 * marks live in members that rollDrop and SettingHuntData set and SettingString partly reads.
 * GetReward pays by list index and restarts the hunt clock after the last round.
 */
#include "superseded/HuntManager.h"

#include <algorithm>
#include <climits>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "superseded/SupersededText.h"

using store_access::key;
using store_access::store;

HuntManager* HuntManager::instance = nullptr;

namespace {

// Pieces of a drop by the material's table grade 1..5.
int dropCountOfGrade(int grade) {
    static const int counts[5] = {10, 7, 4, 2, 1};
    return grade >= 1 && grade <= 5 ? counts[grade - 1] : 0;
}

// What each sentence row names, in order: Stage, Monster, Item, Knight, Blacksmith.
const char* argumentsOfRow(int row) {
    // Entry 0 belongs to label row 78, so row 86 uses entry 8, "MB": the monster, then the smith.
    // A new sentence row needs an entry here and a wider range in the check below.
    static const char* const rows[25] = {
        "SMI", "MKI", "SMI", "MIB", "MI", "MI", "MI", "M", "MB", "SK", "SIB", "KM", "MB",
        "BIM", "MMM", "M", "MS", "M", "MMM", "BM", "M", "IM", "I", "BI", "BI"};
    return row >= 78 && row <= 102 ? rows[row - 78] : "";
}

constexpr int kSentenceColumn = 0;

int saturatingAdd(int a, int b) {
    // Adding in long long keeps a huge count from overflowing: INT_MAX plus 10 stays INT_MAX.
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

HuntManager* HuntManager::getInstance() {
    if (!instance) instance = new HuntManager();
    return instance;
}

void HuntManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

HuntManager::HuntManager() : dataManager(DataManager::get_instance()) {
    Datainit();
}

std::vector<s_HuntInfo>& HuntManager::listOfMode() {
    return mode == 2 ? singleRounds : rounds;
}

void HuntManager::Datainit() {
    mode = 0;
    stage = store().getIntegerForKey("HuntType");
    if (!saved_range::isGround(stage)) {
        // A stored ground outside 1..10 is no hunt.
        stage = 0;
        noHunt = 1;
        return;
    }
    noHunt = 0;
    huntStart = dataManager->getStartHuntTime();
    now = rt::Clock::getInstance().now();
    int64_t away = std::max<int64_t>(0, now - huntStart);
    rt::log("Rest : %lld", static_cast<long long>(away));

    int64_t hours = away / 3600;
    if (hours > 0) {
        // Only full hours count, and at most 50 are passed on: 7300 seconds are 2 hours, and 90
        // hours are taken as 50.
        int loss = GameData::getDownLove(static_cast<int>(std::min<int64_t>(hours, 50)));
        // Through the live love and its save, so the live game keeps the loss and never reads < 0.
        dataManager->love = std::max(0, dataManager->love - loss);
        dataManager->SaveLP();
    }

    // Only completed rounds count. With a StageTime of 600, 7300 seconds give 12 rounds, then
    // limited to the diary's maximum. The limit is applied in 64 bits, before the cast to int.
    int64_t count = away / GameData::StageTime(stage);
    roundCount = static_cast<int>(std::min<int64_t>(count, dataManager->getDiaryMAX()));
    rt::log("HuntNum : %d", roundCount);
    for (int s = 1; s <= 10; ++s) stageClears[s - 1] = store().getIntegerForKey(key("Hunt%dClear", s));
}

void HuntManager::setPlayer() {
    stage = store().getIntegerForKey("HuntType");
    if (!saved_range::isGround(stage)) stage = 0;
    float power = dataManager->knight ? dataManager->knight->battlePoint : 0.0f;
    // Casting a float outside the range of int is undefined, so a power that is negative, not a
    // number, or 2.0e9 and above becomes 0.
    knightPower = power > 0.0f && power < 2.0e9f ? static_cast<int>(power) : 0;
    rt::log("PlayerStat : %d", knightPower);
    if (stage <= 0) return;

    // SettingHuntData appends the round and SaveHuntData then reads it by index, so they run in
    // this order. The mode turns to 1 only after the loop, because a round rolled in mode 1 is not
    // kept.
    if (mode == 0) {
        rounds.clear();
        for (int r = 0; r < roundCount; ++r) {
            SettingHuntData(r);
            SaveHuntData(r);
        }
        mode = 1;
    } else if (mode == 1) {
        rounds.clear();
        for (int r = 0; r < roundCount; ++r) LoadHuntData(r);
    } else if (mode == 2) {
        singleRounds.clear();
        SettingHuntData(0);
    }
}

int HuntManager::drawMonster(int roll) const {
    int clears = stageClears[stage - 1];
    int column = 0;  // A, B, C, D
    if (clears <= 0) {
        column = 0;
    } else if (clears == 1) {
        column = roll <= 60 ? 0 : 1;
    } else if (clears == 2) {
        column = roll <= 50 ? 0 : roll <= 80 ? 1 : 2;
    } else {
        // The chances are 40, 40, 15 and 5 in 100: a roll of 95 is still column 2 and 96 is column
        // 3. With fewer clears the later columns cannot be drawn.
        column = roll <= 40 ? 0 : roll <= 80 ? 1 : roll <= 95 ? 2 : 3;
    }
    return column;
}

void HuntManager::rollDrop(int monsterNumber) {
    int row = monsterNumber - 1;
    int columns = 0;
    for (int c = 6; c <= 8; ++c)
        if (g_MonsterData.number(row, c) > 0) ++columns;
    // The pick is added to 5 to find the column, so the filled columns must come first: with two
    // filled, a roll of 71 gives pick 2 and column 7. With fewer than two filled there is no drop.
    int pick = 0;  // 0 none, else 1..3
    if (columns == 3) {
        int r = rt::random(1, 100);
        pick = r <= 45 ? 1 : r <= 85 ? 2 : 3;
    } else if (columns == 2) {
        pick = rt::random(1, 100) <= 70 ? 1 : 2;
    } else {
        rt::warn("result monster dropitem error");
    }
    if (pick >= 2) rareMark = 1;
    dropItem = pick ? g_MonsterData.number(row, 5 + pick) : 0;
    if (!saved_range::isMaterial(dropItem)) dropItem = 0;
    dropCount = dropGrade = 0;
    if (dropItem) {
        dropCounters[dropItem - 1] = 1;
        dropGrade = g_ItemData.number(dropItem - 1, 7);
        dropCount = dropCountOfGrade(dropGrade);
    }
    rt::log("DropItem : %d", dropItem);
}

void HuntManager::SettingHuntData(int round) {
    if (stage <= 0) return;
    int roll = rt::random(1, 100);
    // Both marks are members and outlive a round, so they are reset before the draw; otherwise the
    // previous round's marks would choose this round's sentence.
    bossMark = rareMark = 0;
    int column = drawMonster(roll);
    if (column >= 2) bossMark = 1;
    monster = g_StageData.number(stage - 1, 13 + column);
    if (!saved_range::isMonster(monster)) monster = 0;
    rt::log("MobType : %d", monster);

    monsterPower = monster ? g_MonsterData.number(monster - 1, 15) : 0;
    rt::log("Mob Stat : %d", monsterPower);
    long long sum = static_cast<long long>(knightPower) + monsterPower;
    // The chance is the knight's share of the combined power: 300 against 100 gives 75, so rolls 1
    // to 75 win. If both are 0 the round is lost. The product is taken in long long because a
    // power times 100 can exceed int.
    int winChance = sum > 0 ? static_cast<int>(static_cast<long long>(knightPower) * 100 / sum) : 0;
    result = rt::random(1, 100) <= winChance ? 2 : 1;

    if (result == 2) {
        rt::log("HuntWin");
        // A reference into the array, so drawMonster already counts this win in the next round.
        int& clears = stageClears[stage - 1];
        clears = saturatingAdd(clears, 1);
        store().setIntegerForKey(key("Hunt%dClear", stage), clears);
        int huntMax = dataManager->getHuntMax();
        int level = dataManager->knight ? dataManager->knight->level : 0;
        // A new ground opens only from the newest one, where stage - 1 equals huntMax: at stage 3
        // with huntMax 2, it becomes 3. Rows count from 0, so row stage is the next ground's and
        // gives the level it asks for; stage <= 9 keeps that row in the table.
        if (clears >= 3 && huntMax <= 9 && stage <= 9 && stage - 1 == huntMax &&
            level >= g_StageData.number(stage, 0))
            dataManager->setHuntMax(huntMax + 1);
        dataManager->CheckQuest(1, stage - 1);

        dataManager->CheckQuest(2, monster);
        exp = monster ? g_MonsterData.number(monster - 1, 16) : 0;
        gold = monster ? g_MonsterData.number(monster - 1, 17) : 0;
        if (monster) rollDrop(monster);
    } else {
        rt::log("HuntFail");
        exp = gold = 0;
        dropItem = dropCount = dropGrade = 0;
    }
    rt::log("MobEXP : %d", exp);
    rt::log("MobGold : %d", gold);

    if (mode == 0 || mode == 2) {
        s_HuntInfo info;
        info.rewardPending = result == 2;
        info.time = mode == 2 ? static_cast<int>(rt::Clock::getInstance().now())
                              : static_cast<int>(huntStart + static_cast<int64_t>(round) * GameData::StageTime(stage));
        info.monster = monster;
        info.result = result;
        info.exp = exp;
        info.gold = gold;
        info.dropItem = dropItem;
        info.dropGrade = dropGrade;
        info.dropCount = dropCount;
        std::vector<s_HuntInfo>& list = listOfMode();
        // The record goes in before its sentence is made, because SettingString looks up the
        // monster and the drop by index in the list.
        list.push_back(info);
        text = SettingString(result, mode, static_cast<int>(list.size()) - 1);
        list.back().text = text;
        dataManager->CheckQuest(5, dropItem);
    }
    std::fill(std::begin(dropCounters), std::end(dropCounters), 0);
    rt::log("MobSetting End");
}

void HuntManager::SaveHuntData(int round) {
    if (round < 0 || round >= static_cast<int>(rounds.size())) return;
    const s_HuntInfo& info = rounds[round];
    // Only these four values are stored, under numbers counted from 1; LoadHuntData works out the
    // rest from the tables and the start time.
    store().setBoolForKey(key("HuntReward%d", round + 1), info.rewardPending);
    store().setIntegerForKey(key("HuntMob%d", round + 1), info.monster);
    store().setIntegerForKey(key("HuntResult%d", round + 1), info.result);
    store().setIntegerForKey(key("HuntDropItem%d", round + 1), info.dropItem);
}

void HuntManager::LoadHuntData(int round) {
    s_HuntInfo info;
    info.rewardPending = store().getBoolForKey(key("HuntReward%d", round + 1));
    info.monster = store().getIntegerForKey(key("HuntMob%d", round + 1));
    if (!saved_range::isMonster(info.monster)) info.monster = 0;
    info.result = store().getIntegerForKey(key("HuntResult%d", round + 1));
    info.time = static_cast<int>(huntStart + static_cast<int64_t>(round + 1) * GameData::StageTime(stage));
    if (info.result == 2 && info.monster) {
        info.exp = g_MonsterData.number(info.monster - 1, 16);
        info.gold = g_MonsterData.number(info.monster - 1, 17);
        info.dropItem = store().getIntegerForKey(key("HuntDropItem%d", round + 1));
        if (!saved_range::isMaterial(info.dropItem)) info.dropItem = 0;
        if (info.dropItem) {
            info.dropGrade = g_ItemData.number(info.dropItem - 1, 7);
            info.dropCount = dropCountOfGrade(info.dropGrade);
        }
    } else {
        // Only a won round can still be owed anything.
        info.rewardPending = false;
    }
    rounds.push_back(info);
    // The sentence is not stored, so it is drawn again at each load and can differ from the
    // earlier one.
    rounds.back().text = SettingString(info.result, mode, static_cast<int>(rounds.size()) - 1);
}

void HuntManager::GetReward(int round) {
    if (mode == 0) return;
    std::vector<s_HuntInfo>& list = listOfMode();
    if (round < 0 || round >= static_cast<int>(list.size())) return;
    s_HuntInfo& info = list[round];
    // Paid once: the pending mark is cleared (and, for a kept round, saved) before anything else.
    if (info.rewardPending) {
        info.rewardPending = false;
        if (mode == 1) store().setBoolForKey(key("HuntReward%d", round + 1), false);
        if (info.dropItem)
            dataManager->setItem(info.dropItem, saturatingAdd(dataManager->getItem(info.dropItem), info.dropCount));
        dataManager->setGold(saturatingAdd(dataManager->getGold(), info.gold));
        rt::log("DropGold : %d", info.gold);
        rt::log("DropEXP : %d", info.exp);
    }
    // This stands outside the pending check, so a lost round restarts the hunt clock too: in mode
    // 2 at each call, in mode 1 only for the last round, index 4 of 5.
    if (mode == 2) {
        dataManager->setStartHuntTime();
    } else if (round == roundCount - 1) {
        rt::log("Final Reward");
        dataManager->setStartHuntTime();
        finalRewardTaken = true;
    }
}

std::string HuntManager::SettingString(int resultOfRound, int listMode, int round) {
    if (resultOfRound == 1) return "사냥실패";
    int row;
    // Rows 94 to 98 serve a boss, 99 to 102 a rare drop, and 78 to 93 neither; with both marks
    // set, either of the first two groups may be drawn.
    if (bossMark && rareMark) {
        row = rt::random(94, 102);
    } else if (bossMark) {
        row = rt::random(94, 98);
    } else if (rareMark) {
        row = rt::random(99, 102);
    } else {
        row = rt::random(78, 93);
    }
    const std::vector<s_HuntInfo>& list = listMode == 2 ? singleRounds : rounds;
    const s_HuntInfo* info = round >= 0 && round < static_cast<int>(list.size()) ? &list[round] : nullptr;
    const int lang = dataManager->getLang();
    superseded_text::Names names;
    names.stage = saved_range::isGround(stage) ? g_StageData.text(stage - 1, 1, lang) : "";
    names.monster = info && saved_range::isMonster(info->monster) ? g_MonsterData.text(info->monster - 1, 0, lang) : "";
    names.item = info && saved_range::isItemId(info->dropItem) ? g_ItemData.text(info->dropItem - 1, 1, lang) : "";
    names.knight = dataManager->getKnightName();
    names.smith = dataManager->getBlackSmithName();
    // The sentence rows are read from the Korean column whatever the device speaks: they were
    // written in Korean only, and the column of an English device (2) holds none of them.
    return superseded_text::fill(g_LabelData.text(row, 0, kSentenceColumn), argumentsOfRow(row), names);
}

void HuntManager::setTime(long long time) {
    if (stage <= 0) return;
    endTime = time;
    result = 0;
    std::fill(std::begin(dropCounters), std::end(dropCounters), 0);
    rt::log("%lld", time);
}

void HuntManager::setHunt(int direction) {
    if (stage <= 0) {
        rt::log("huntime end");
        return;
    }
    rt::log("HuntStart");
    page += direction == 1 ? 1 : -1;
    // Pages run from 1 to one past the rounds: with 4 rounds, 1 to 5. As page starts at 0, the
    // first call gives 1 in either direction.
    page = std::max(1, std::min(page, roundCount + 1));
}
