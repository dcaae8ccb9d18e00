// Small helpers the game-state manager's sources share: the store, indexed key names and the
// checked read of an equipped piece.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "runtime/platform/KeyValueStore.h"

namespace store_access {

inline rt::KeyValueStore& store() {
    return rt::KeyValueStore::getInstance();
}

// An indexed key such as "Inven%d_%dNum"; the format is always one of the game's own literals.
// Names with one number are made once per format and number (the load reads hundreds of them).
const std::string& numberedKey(const char* format, int a);
inline std::string key(const char* format, int a) {
    return numberedKey(format, a);
}
inline std::string key(const char* format, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The integer stored under a key, or nothing when the key is missing; one lookup unless the
// stored value is the rare one that also marks a missing key.
std::optional<int> storedInteger(const std::string& key);

// Sets a key only when the store does not already hold that value under it (a missing key is
// always set), for operations that rewrite many keys of which few change. True when it was set.
bool setIntegerIfChanged(const std::string& key, int value);
void setBoolIfChanged(const std::string& key, bool value);
void setStringIfChanged(const std::string& key, const std::string& value);

// The equipped piece of one kind ("Sword"/"SwordGrade", ...): its number 1..23 and grade 0..4, or
// 0 and 0 (nothing equipped) when the stored pair is out of range.
struct Equipped {
    int number = 0;
    int grade = 0;
};
Equipped readEquipped(const char* numberKey, const char* gradeKey);

// The equip keys of EquipKind 1..3 (index kind - 1).
constexpr const char* kEquipNumberKeys[3] = {"Sword", "Armor", "Helmet"};
constexpr const char* kEquipGradeKeys[3] = {"SwordGrade", "ArmorGrade", "HelmetGrade"};

// Mastery tier 0..4 from mastery points.
int masteryTier(int mastery);

}  // namespace store_access
