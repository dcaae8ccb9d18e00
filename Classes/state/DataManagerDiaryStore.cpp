// Writing and reading the entries of the open hunt diary. Every entry keeps, beside its paid flag,
// what it was rolled with (ground, time, EXP, gold, grade), so that a reload pays exactly what the
// diary showed; the rest follows from these and the tables.
#include <algorithm>
#include <cstdint>

#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/DiaryRules.h"
#include "state/GameData.h"
#include "state/ItemTables.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::key;
using store_access::store;

namespace {

// Integer keys hold 32 bits: a time keeps its low 32 bits and is widened with its sign on reading.
int low32(int64_t time) {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(time)));
}

// Drops what a damaged store could have put in an entry: unknown results, monsters or items, and
// grades outside the entry's kind. An entry that is no diary result at all counts as paid.
void checkLoadedEntry(stDiaryInfo& e, int n) {
    using namespace diary_rules;
    bool fight = e.result == kFightLost || e.result == kFightWon;
    bool sound = isResult(e.result) && (!fight || saved_range::isMonster(e.monster));
    if (e.result == kFightWon && e.item != 0 && !saved_range::isMaterial(e.item)) sound = false;
    if (e.result == kGift && (e.item < 40 || e.item > 128 || e.grade < 1 || e.grade > 2)) sound = false;
    if (!sound) {
        rt::log("stored diary entry %d (result %d, monster %d, item %d) is damaged; left out", n, e.result,
                e.monster, e.item);
        e.rewardPending = false;
        e.result = 0;
    }
    if (!fight) e.monster = 0;
    if (!saved_range::isGround(e.ground)) e.ground = 0;
    e.exp = std::max(0, e.exp);
}

}  // namespace

void DataManager::SaveDiaryData(int index) {
    if (index < 0 || index >= static_cast<int>(diaryEntries.size()) || !diaryEntries[index]) return;
    const stDiaryInfo& e = *diaryEntries[index];
    auto& kv = store();
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    const int n = index + 1;
    kv.setBoolForKey(key("DiaryReward%d", n), e.rewardPending);
    kv.setIntegerForKey(key("DiaryMob%d", n), e.monster);
    kv.setIntegerForKey(key("DiaryResult%d", n), e.result);
    kv.setIntegerForKey(key("DiaryDropItem%d", n), e.item);
    kv.setStringForKey(key("DiaryString%d", n), e.text);
    kv.setIntegerForKey(key("DiaryZone%d", n), e.ground);
    kv.setIntegerForKey(key("DiaryTime%d", n), low32(e.time));
    kv.setIntegerForKey(key("DiaryEXP%d", n), e.exp);
    kv.setIntegerForKey(key("DiaryGold%d", n), e.gold);
    kv.setIntegerForKey(key("DiaryGrade%d", n), e.grade);
}

void DataManager::LoadDiaryData(int index) {
    using namespace diary_rules;
    auto& kv = store();
    const int n = index + 1;
    auto entry = std::make_unique<stDiaryInfo>();
    stDiaryInfo& e = *entry;
    e.rewardPending = kv.getBoolForKey(key("DiaryReward%d", n));
    e.monster = kv.getIntegerForKey(key("DiaryMob%d", n));
    e.result = kv.getIntegerForKey(key("DiaryResult%d", n));
    e.text = kv.getStringForKey(key("DiaryString%d", n));
    e.item = kv.getIntegerForKey(key("DiaryDropItem%d", n));
    e.exp = kv.getIntegerForKey(key("DiaryEXP%d", n));
    e.gold = kv.getIntegerForKey(key("DiaryGold%d", n));
    e.grade = kv.getIntegerForKey(key("DiaryGrade%d", n));
    // Entries written before the ground and time were kept belong to the current hunt.
    int ground = hunt ? hunt->ground : 0;
    e.ground = kv.hasKey(key("DiaryZone%d", n)) ? kv.getIntegerForKey(key("DiaryZone%d", n)) : ground;
    if (kv.hasKey(key("DiaryTime%d", n)))
        e.time = kv.getIntegerForKey(key("DiaryTime%d", n));
    else if (hunt)
        e.time = hunt->startTime + static_cast<int64_t>(GameData::StageTime(ground)) * index;
    checkLoadedEntry(e, n);

    if (e.result == kFightWon) {
        // A drop's grade and count follow from the material's rarity.
        e.grade = saved_range::isMaterial(e.item) ? g_ItemData.number(e.item - 1, 7) : 0;
        e.count = dropCount(e.grade);
    } else if (e.result == kGift) {
        e.count = 1;
        e.tableRarity = g_ItemData.number(e.item - 1, 7);
    } else {
        e.item = 0;
        e.grade = 0;
    }
    // Only the results that can carry gold or EXP keep what the store says of them.
    const bool carriesGold = e.result == kFightWon || e.result == kLostMoney || e.result == kTreasure;
    const bool carriesExp = e.result == kFightLost || e.result == kFightWon || e.result == kStudy ||
                            e.result == kDozedOff || e.result == kGoodMeal;
    if (!carriesGold) e.gold = 0;
    if (!carriesExp) e.exp = 0;
    e.love = loveChange(e.result);
    e.maxLove = maxLoveChange(e.result);
    int column = monsterColumn(e.ground, e.monster);
    e.monsterRarity = column >= 0 ? monsterRarity(column) : 0;
    e.rareDrop = e.result == kFightWon && isRareDrop(e.monster, e.item) ? 1 : 0;
    int danger = saved_range::isMonster(e.monster) && monsters[e.monster - 1]
                     ? monsters[e.monster - 1]->dangerGrade
                     : 0;
    e.textCategory = textCategory(e, danger);
    diaryEntries.push_back(std::move(entry));
}
