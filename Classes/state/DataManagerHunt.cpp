// The away hunt: how much time away the current stretch holds, the love it costs, and which diary
// entries it earns. Each stretch is rolled once: unpaid entries stay in the store until the diary
// pays them, and a later load rolls only the durations that no earlier load has rolled.
#include <algorithm>
#include <limits>

#include "content/StageTables.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/DiaryStore.h"
#include "state/GameData.h"
#include "state/KeyNames.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::store;

namespace {

// The diary limit ("DiaryMAX", 10 unless another value is stored), within the stored diary's size.
int diaryLimit(DataManager& dm) {
    int limit = dm.getDiaryMAX();
    if (limit < 1 || limit > diary_store::kMaxEntries) {
        rt::warnOnce("diary:limit",
                     "stored DiaryMAX " + std::to_string(limit) + " is outside 1..10; 10 is used");
        limit = diary_store::kMaxEntries;
    }
    return limit;
}

// The love that `hours` full hours away cost: the level table's row of that many hours, taken no
// further than max love and the table's last row; nothing before the first full hour.
int downLoveFor(int64_t hours, int maxLove) {
    int64_t row = std::min<int64_t>({hours, static_cast<int64_t>(maxLove), 50});
    return row >= 1 ? GameData::getDownLove(static_cast<int>(row)) : 0;
}

}  // namespace

void DataManager::SettingHunt() {
    auto& kv = store();
    // The hunt's roll writes every diary entry, the counts and the clears: all of it, or none.
    rt::StoreBatch batch;
    hunt = std::make_unique<stHuntInfo>();
    for (int g = 1; g <= 10; ++g) {
        hunt->clearCount[g - 1] = saved_range::count(kv.getIntegerForKey(key_names::huntClear(g)));
        hunt->bossKill[g - 1] = kv.getIntegerForKey(key_names::bossKill(g)) == 1 ? 1 : 0;
    }

    int ground = kv.getIntegerForKey("HuntType");
    if (ground == 0) {
        // A new game (never started, or just reset) has no hunt: an end time still ahead belongs to
        // a hunt of the game before the reset, and so do the entries still stored.
        if (!kv.getBoolForKey("isStart")) {
            if (getHuntTime() > rt::Clock::getInstance().now()) setHuntTime(0);
            huntingNow = 0;
            if (diary_store::storedCount() != 0) diary_store::setStoredCount(0);
        }
        diaryEntries.clear();
        return;
    }
    if (!saved_range::isGround(ground)) {
        rt::warnOnce("hunt:ground",
                     "stored HuntType " + std::to_string(ground) + " is outside 1..10; no hunt");
        diaryEntries.clear();
        return;
    }

    hunt->ground = ground;
    hunt->groundName = g_StageData.text(ground - 1, 1, language);
    hunt->startTime = getStartHuntTime();
    hunt->now = rt::Clock::getInstance().now();
    hunt->elapsed = hunt->now - hunt->startTime;

    // The diary as earlier loads left it, without the entries already paid.
    diaryMode = 1;
    SettingDiary();
    size_t before = diaryEntries.size();
    diaryEntries.erase(
        std::remove_if(diaryEntries.begin(), diaryEntries.end(),
                       [](const std::unique_ptr<stDiaryInfo>& e) { return !e->rewardPending; }),
        diaryEntries.end());
    if (diaryEntries.size() != before) {
        for (size_t i = 0; i < diaryEntries.size(); ++i) SaveDiaryData(static_cast<int>(i));
        diary_store::setStoredCount(static_cast<int>(diaryEntries.size()));
    }
    int kept = static_cast<int>(diaryEntries.size());

    // Only durations no earlier load rolled count; those beyond the diary limit pass unrolled, as
    // a single look at the whole stretch would leave them.
    diary_store::RolledStretch rolled = diary_store::readRolledStretch();
    int64_t durations = hunt->elapsed > 0 ? hunt->elapsed / GameData::StageTime(ground) : 0;
    int64_t fresh = std::max<int64_t>(0, durations - rolled.durations);
    int room = std::max(0, diaryLimit(*this) - kept);
    hunt->keptEntries = kept;
    hunt->rolledBefore = rolled.durations;
    hunt->toRoll = static_cast<int>(std::min<int64_t>(fresh, room));
    hunt->entries = kept;

    // The stretch costs the love of its whole length once: what earlier loads took is set against it.
    int64_t hours = hunt->elapsed > 0 ? hunt->elapsed / 3600 : 0;
    int downLove = downLoveFor(hours, maxLove);
    if (downLove > rolled.loveLost) {
        int loss = downLove - rolled.loveLost;
        rt::log("DownLove : %d", loss);
        love = std::max(0, love - loss);
        SaveLP();
        rolled.loveLost = downLove;
    }

    // Written before the roll: a crash mid-roll may lose a few entries but never pays any twice.
    rolled.durations = static_cast<int>(
        std::min<int64_t>(std::max<int64_t>(durations, rolled.durations), std::numeric_limits<int>::max()));
    diary_store::writeRolledStretch(rolled);

    diaryMode = 0;
    SettingDiary();
}

void DataManager::SettingDiary() {
    if (!hunt || hunt->ground <= 0) return;
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    switch (diaryMode) {
        case 0: {
            // New entries go behind those carried over, each written at once.
            int first = static_cast<int>(diaryEntries.size());
            for (int j = 0; j < hunt->toRoll; ++j) {
                SettingDiaryData(first + j);
                SaveDiaryData(first + j);
            }
            hunt->toRoll = 0;
            hunt->entries = static_cast<int>(diaryEntries.size());
            diary_store::setStoredCount(hunt->entries);
            diaryMode = 1;
            break;
        }
        case 1: {
            diaryEntries.clear();
            int count = diary_store::storedCount();
            for (int index = 0; index < count; ++index) LoadDiaryData(index);
            hunt->entries = static_cast<int>(diaryEntries.size());
            break;
        }
        case 2:
            SettingDiaryData(0);
            SaveHuntResult();
            break;
        default:
            break;
    }
}

void DataManager::setDiaryIndex(int direction) {
    diaryPage += direction == 1 ? 1 : -1;
    int last;
    if (diaryMode == 3)
        last = keptDiaryCount;
    else if (diaryMode == 4)
        last = static_cast<int>(events.size()) / 10;
    else
        last = hunt ? hunt->entries : 0;
    if (diaryPage > last) diaryPage = last;
    if (diaryPage < 0) diaryPage = 0;
}
