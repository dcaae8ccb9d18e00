/*
 * Builds numbered key names and reads and writes the key-value store with checks around it. The
 * writers compare with the stored value first and skip a write that would change nothing. The
 * readers tell a missing key from a stored value, or turn an out-of-range equipment pair into
 * nothing equipped.
 */
#include "state/StoreAccess.h"

#include <climits>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "runtime/platform/Log.h"
#include "state/SavedRanges.h"

namespace store_access {

// The reference is short-lived: a later call with a larger number can resize the table and move
// its strings, and the next uncached call overwrites the shared string. Copy it if it must last,
// as key() does.
const std::string& numberedKey(const char* format, int a) {
    // Keyed by the literal's address: every call site passes a literal, and two copies of one
    // literal only make two tables of the same names.
    constexpr int kCached = 4096;
    static std::unordered_map<const char*, std::vector<std::string>> made;
    static std::string uncached;
    auto format1 = [format](int n) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, n);
        return std::string(buffer);
    };
    if (a < 0 || a >= kCached) return uncached = format1(a);
    std::vector<std::string>& names = made[format];
    if (names.size() <= static_cast<size_t>(a)) names.resize(static_cast<size_t>(a) + 1);
    std::string& name = names[static_cast<size_t>(a)];
    if (name.empty()) name = format1(a);
    return name;
}

std::optional<int> storedInteger(const std::string& key) {
    constexpr int kMissing = INT_MIN;
    int value = store().getIntegerForKey(key, kMissing);
    if (value == kMissing && !store().hasKey(key)) return std::nullopt;
    return value;
}

// One lookup: a missing key reads as a default unlike the value, so it is written too.
bool setIntegerIfChanged(const std::string& key, int value) {
    if (store().getIntegerForKey(key, ~value) == value) return false;
    store().setIntegerForKey(key, value);
    return true;
}

void setBoolIfChanged(const std::string& key, bool value) {
    if (store().getBoolForKey(key, !value) != value) store().setBoolForKey(key, value);
}

void setStringIfChanged(const std::string& key, const std::string& value) {
    // No default string is sure to differ from the value, so a missing key needs its own test;
    // otherwise an empty value might never be written.
    if (!store().hasKey(key) || store().getStringForKey(key) != value) store().setStringForKey(key, value);
}

Equipped readEquipped(const char* numberKey, const char* gradeKey) {
    Equipped piece{store().getIntegerForKey(numberKey), store().getIntegerForKey(gradeKey)};
    // An empty slot keeps a valid stored grade and logs nothing.
    if (piece.number == 0) return {0, saved_range::isItemGrade(piece.grade) ? piece.grade : 0};
    // One bad half discards both: number 5 with grade 7 reads as 0 and 0.
    if (!saved_range::isEquipNumber(piece.number) || !saved_range::isItemGrade(piece.grade)) {
        rt::warnOnce(std::string("equip:") + numberKey,
                     std::string("stored ") + numberKey + " " + std::to_string(piece.number) + " grade " +
                         std::to_string(piece.grade) + " is out of range; nothing of that kind is equipped");
        return {0, 0};
    }
    return piece;
}

// Each limit belongs to the tier above it: 201 is tier 0, 202 is tier 1, and 4958 or more is tier
// 4.
int masteryTier(int mastery) {
    if (mastery < 202) return 0;
    if (mastery < 758) return 1;
    if (mastery < 2680) return 2;
    if (mastery < 4958) return 3;
    return 4;
}

}  // namespace store_access
