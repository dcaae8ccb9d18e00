/*
 * Keeps the diary's entry count and its rolled stretch under a few store keys, limiting the
 * numbers as they are read and tying the stretch to the start time it was written for.
 */
#include "state/DiaryStore.h"

#include <algorithm>
#include <string>

#include "runtime/platform/Log.h"
#include "state/StoreAccess.h"

using store_access::store;

namespace diary_store {

// Only the returned number is clamped, so a stored 14 reads as 10 and stays 14 until something
// writes the key.
int storedCount() {
    int count = store().getIntegerForKey("DiaryNum");
    if (count < 0 || count > kMaxEntries) {
        rt::warnOnce("diary:count",
                     "stored DiaryNum " + std::to_string(count) + " is outside 0..10; read within it");
        count = std::clamp(count, 0, kMaxEntries);
    }
    return count;
}

void setStoredCount(int count) {
    store_access::setIntegerIfChanged("DiaryNum", std::clamp(count, 0, kMaxEntries));
}

RolledStretch readRolledStretch() {
    // Compared as stored text, so any start time, even one that is not a number, has its own record.
    if (!store().hasKey("DiaryRollStart") ||
        store().getStringForKey("DiaryRollStart") != store().getStringForKey("HuntStartTime"))
        return {};
    RolledStretch stretch;
    stretch.durations = std::max(0, store().getIntegerForKey("DiaryRollCount"));
    stretch.loveLost = std::max(0, store().getIntegerForKey("DiaryLoveLost"));
    return stretch;
}

// Copies the current HuntStartTime, so it has to run after any change to that key; otherwise the
// next read finds nothing rolled.
void writeRolledStretch(const RolledStretch& stretch) {
    store_access::setStringIfChanged("DiaryRollStart", store().getStringForKey("HuntStartTime"));
    store_access::setIntegerIfChanged("DiaryRollCount", stretch.durations);
    store_access::setIntegerIfChanged("DiaryLoveLost", stretch.loveLost);
}

}  // namespace diary_store
