// Paying diary entries, and the kept diaries (a list of past entries that nothing in play fills).
#include <cstdint>

#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/DiaryRules.h"
#include "state/KeyNames.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "state/StoredTime.h"

using store_access::key;
using store_access::store;

namespace {

// Adds an entry's rewards to the members and saves them. It does not look at rewardPending, so the
// caller must check and clear that flag first.
void pay(DataManager& dm, const stDiaryInfo& entry) {
    using namespace diary_rules;
    if (entry.result == kFightLost || entry.result == kFightWon) {
        // Only a won fight yields material, but a lost one still adds its gold below.
        if (entry.result == kFightWon && saved_range::isMaterial(entry.item)) {
            dm.itemInfo[entry.item - 1].count = saved_range::addSaturating(dm.itemInfo[entry.item - 1].count, entry.count);
            dm.SaveMaterial();
        }
        dm.gold = saved_range::addSaturating(dm.gold, entry.gold);
        dm.SaveGold();
        return;
    }
    if (!isResult(entry.result)) return;
    // Equipment ids start at 40 and grades at 1, while the inventory counts both from 0: item 63
    // of grade 1 adds one piece at index 23, grade 0.
    if (entry.result == kGift && entry.item >= 40) dm.SettingItem(entry.item - 40, entry.grade - 1, 1);
    dm.gold = saved_range::addSaturating(dm.gold, entry.gold);
    dm.love = saved_range::addSaturating(dm.love, entry.love);
    // Must be raised before SaveLP, which limits love to maxLove. With both at 50 and an entry
    // giving 5 to each, saving love against the old maximum would cut 55 back to 50.
    dm.maxLove = saved_range::addSaturating(dm.maxLove, entry.maxLove);
    dm.SaveGold();
    dm.SaveLP();
    dm.SaveMAXLP();
}

}  // namespace

// Mode 1 pays the diary entry at the 0-based index; mode 2 pays singleResult and ignores the
// index. Any other mode changes nothing.
void DataManager::GetDiaryReward(int index) {
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    rt::log("DiaryINDEX : %d", index);
    if (diaryMode == 1) {
        if (index < 0 || index >= static_cast<int>(diaryEntries.size())) return;
        stDiaryInfo& entry = *diaryEntries[index];
        if (entry.rewardPending) {
            // Cleared in memory and in the store along with the payment, so asking again for the
            // same entry pays nothing. The stored slot is index + 1 because slot 0 belongs to
            // singleResult.
            entry.rewardPending = false;
            store().setBoolForKey(key_names::diaryEntry(index + 1).reward, false);
            pay(*this, entry);
        }
        // Tested outside the pending check, so reaching the last entry restarts the time away even
        // if it was paid before. With 5 entries, that is index 4.
        if (hunt && index == hunt->entries - 1) {
            rt::log("Final Reward");
            setStartHuntTime();
            finalReward = true;
        }
    } else if (diaryMode == 2) {
        if (singleResult && singleResult->rewardPending) {
            singleResult->rewardPending = false;
            pay(*this, *singleResult);
        }
        // Comes after the flag is cleared, so that the stored result no longer counts as owed.
        SaveHuntResult();
        setStartHuntTime();
    } else {
        return;
    }
    SaveMonsterKill();
}

// Keeps its own copy, so the caller's entry may go away afterwards.
void DataManager::SettingReadDiaryData(stDiaryInfo* entry) {
    if (!entry) return;
    keptDiaries.push_back(std::make_unique<stDiaryInfo>(*entry));
    // An eleventh entry pushes out the oldest and moves the others down one place, which is why
    // every slot is rewritten below.
    if (keptDiaries.size() > 10) keptDiaries.erase(keptDiaries.begin());
    for (size_t i = 0; i < keptDiaries.size(); ++i) SaveReadDiaryData(static_cast<int>(i));
    keptDiaryCount = static_cast<int>(keptDiaries.size());
    store().setIntegerForKey("MAXDIARY", keptDiaryCount);
}

// Experience, gold, grade and count are not stored; LoadReadDiaryData works them out again from
// the monster and item tables.
void DataManager::SaveReadDiaryData(int index) {
    rt::log("READ_DIARY_SAVE : %d", index);
    if (index < 0 || index >= static_cast<int>(keptDiaries.size())) return;
    const stDiaryInfo& e = *keptDiaries[index];
    auto& kv = store();
    const int n = index + 1;
    kv.setIntegerForKey(key("ReadDiaryZone%d", n), e.ground);
    stored_time::write(key("ReadDiaryTime%d", n), e.time);
    kv.setIntegerForKey(key("ReadDiaryMob%d", n), e.monster);
    kv.setIntegerForKey(key("ReadDiaryResult%d", n), e.result);
    kv.setIntegerForKey(key("ReadDiaryDropItem%d", n), e.item);
    kv.setStringForKey(key("ReadDiaryString%d", n), e.text);
}

// Appends the entry instead of placing it at index, so positions match the stored slots only when
// loading starts from an empty list and goes upward from 0. keptDiaryCount is left as it was.
void DataManager::LoadReadDiaryData(int index) {
    rt::log("READ_DIARY_LOAD : %d", index);
    auto& kv = store();
    const int n = index + 1;
    auto entry = std::make_unique<stDiaryInfo>();
    stDiaryInfo& e = *entry;
    e.ground = kv.getIntegerForKey(key("ReadDiaryZone%d", n));
    e.time = stored_time::read(key("ReadDiaryTime%d", n));
    e.monster = kv.getIntegerForKey(key("ReadDiaryMob%d", n));
    e.result = kv.getIntegerForKey(key("ReadDiaryResult%d", n));
    e.item = kv.getIntegerForKey(key("ReadDiaryDropItem%d", n));
    e.text = kv.getStringForKey(key("ReadDiaryString%d", n));
    if (!saved_range::isGround(e.ground)) e.ground = 0;
    // A monster number out of range becomes 0, which also keeps it from being used as a table row
    // below.
    if (!saved_range::isMonster(e.monster)) e.monster = 0;
    if (e.result == diary_rules::kFightWon && e.monster > 0) {
        // Monsters count from 1 and table rows from 0, so monster 25 reads row 24.
        e.exp = g_MonsterData.number(e.monster - 1, 16);
        e.gold = g_MonsterData.number(e.monster - 1, 17);
        if (saved_range::isMaterial(e.item)) {
            e.grade = g_ItemData.number(e.item - 1, 7);
            e.count = diary_rules::dropCount(e.grade);
        } else {
            // The win keeps its experience and gold, only without a drop.
            e.item = 0;
        }
    } else {
        e.item = 0;
    }
    keptDiaries.push_back(std::move(entry));
}
