// Writing and reading the entries of the open hunt diary. Every entry keeps, beside its paid flag,
// what it was rolled with (ground, time, EXP, gold, grade), so that a reload pays exactly what the
// diary showed; the rest follows from these and the tables.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "content/ItemTables.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/DiaryRules.h"
#include "state/GameData.h"
#include "state/KeyNames.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "state/StoredTime.h"

using store_access::store;

namespace {

// Drops what a damaged store could have put in an entry: unknown results, monsters or items, and
// grades outside the entry's kind. An entry that is no diary result at all counts as paid.
void checkLoadedEntry(stDiaryInfo& e, int n) {
    using namespace diary_rules;
    bool fight = e.result == kFightLost || e.result == kFightWon;
    bool sound = isResult(e.result) && (!fight || saved_range::isMonster(e.monster));
    if (e.result == kFightWon && e.item != 0 && !saved_range::isMaterial(e.item)) sound = false;
    if (e.result == kGift && (e.item < 40 || e.item > 128 || e.grade < 1 || e.grade > 2)) sound = false;
    if (!sound) {
        rt::warn("stored diary entry %d (result %d, monster %d, item %d) is damaged; left out", n, e.result,
                 e.monster, e.item);
        e.rewardPending = false;
        e.result = 0;
    }
    if (!fight) e.monster = 0;
    if (!saved_range::isGround(e.ground)) e.ground = 0;
    e.exp = std::max(0, e.exp);
}

// Writes `e` into the keys of stored slot n; what the slot already holds alike is not written again.
void writeStoredEntry(int n, const stDiaryInfo& e) {
    const key_names::DiaryEntryKeys& k = key_names::diaryEntry(n);
    store_access::setBoolIfChanged(k.reward, e.rewardPending);
    store_access::setIntegerIfChanged(k.monster, e.monster);
    store_access::setIntegerIfChanged(k.result, e.result);
    store_access::setIntegerIfChanged(k.dropItem, e.item);
    store_access::setStringIfChanged(k.text, e.text);
    store_access::setIntegerIfChanged(k.ground, e.ground);
    stored_time::writeIfChanged(k.time, e.time);
    store_access::setIntegerIfChanged(k.exp, e.exp);
    store_access::setIntegerIfChanged(k.gold, e.gold);
    store_access::setIntegerIfChanged(k.grade, e.grade);
}

}  // namespace

void DataManager::SaveDiaryData(int index) {
    if (index < 0 || index >= static_cast<int>(diaryEntries.size()) || !diaryEntries[index]) return;
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    // The slot held the entry before it; what the two share (often the ground, the flag, the
    // monster) is not written again.
    writeStoredEntry(index + 1, *diaryEntries[index]);
}

void DataManager::SaveHuntResult() {
    const key_names::DiaryEntryKeys& k = key_names::diaryEntry(kHuntResultSlot);
    if (singleResult && singleResult->rewardPending) {
        rt::StoreBatch batch;
        writeStoredEntry(kHuntResultSlot, *singleResult);
    } else {
        store_access::setBoolIfChanged(k.reward, false);
    }
}

void DataManager::LoadHuntResult() {
    singleResult.reset();
    if (!store().getBoolForKey(key_names::diaryEntry(kHuntResultSlot).reward)) return;
    std::unique_ptr<stDiaryInfo> entry = readStoredEntry(kHuntResultSlot, 0);
    if (!entry->rewardPending) return;  // damaged: checkLoadedEntry said so
    rt::log("her return's fight still waits to be read");
    singleResult = std::move(entry);
}

void DataManager::LoadDiaryData(int index) {
    diaryEntries.push_back(readStoredEntry(index + 1, index));
}

std::unique_ptr<stDiaryInfo> DataManager::readStoredEntry(int n, int index) {
    using namespace diary_rules;
    auto& kv = store();
    const key_names::DiaryEntryKeys& k = key_names::diaryEntry(n);
    auto entry = std::make_unique<stDiaryInfo>();
    stDiaryInfo& e = *entry;
    e.rewardPending = kv.getBoolForKey(k.reward);
    e.monster = kv.getIntegerForKey(k.monster);
    e.result = kv.getIntegerForKey(k.result);
    e.text = kv.getStringForKey(k.text);
    e.item = kv.getIntegerForKey(k.dropItem);
    e.exp = kv.getIntegerForKey(k.exp);
    e.gold = kv.getIntegerForKey(k.gold);
    e.grade = kv.getIntegerForKey(k.grade);
    // Entries written before the ground and time were kept belong to the current hunt.
    int ground = hunt ? hunt->ground : 0;
    e.ground = store_access::storedInteger(k.ground).value_or(ground);
    if (std::optional<int64_t> time = stored_time::readIfStored(k.time))
        e.time = *time;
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
    return entry;
}
