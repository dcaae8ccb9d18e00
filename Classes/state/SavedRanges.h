// Range checks for stored values that index a content table, and the ranges stored amounts are
// read into. The store can come from a cloud restore, so it is outside input: a value outside its
// range counts as none, and an amount is read into a range no later step can overflow.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace saved_range {

// Counts (items held, clears, kills, EXP, mastery): far beyond any play, and a few hundred of them
// summed, or one of them raised by a win, still fit an int.
constexpr int kMaxCount = 1000000;
// Gold: beyond any play, and exact in single precision (gold passes through a float).
constexpr int kMaxGold = 1000000000;
// Love and its limit.
constexpr int kMaxLove = 1000000;

inline int count(int stored) {
    return std::clamp(stored, 0, kMaxCount);
}
inline int gold(int stored) {
    return std::clamp(stored, 0, kMaxGold);
}
// EXP (the last level asks for some 59 million) and smith points.
constexpr int kMaxExp = 1000000000;
inline int exp(int stored) {
    return std::clamp(stored, 0, kMaxExp);
}
inline int love(int stored) {
    return std::clamp(stored, -kMaxLove, kMaxLove);
}

// a + b, held at the ends of int instead of wrapping.
inline int addSaturating(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A float as an int, truncated toward zero: NaN is 0, and values beyond int are held at its ends.
inline int toInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline bool isGround(int ground) {
    return ground >= 1 && ground <= 10;
}
inline bool isLevel(int level) {
    return level >= 1 && level <= 50;
}
inline bool isEquipNumber(int number) {
    return number >= 1 && number <= 23;
}
inline bool isItemGrade(int grade) {
    return grade >= 0 && grade <= 4;
}
inline bool isShopGrade(int grade) {
    return grade >= 1 && grade <= 5;
}
inline bool isItemId(int itemId) {
    return itemId >= 1 && itemId <= 128;
}
inline bool isMaterial(int itemId) {
    return itemId >= 1 && itemId <= 39;
}
inline bool isInvenIndex(int index) {
    return index >= 0 && index <= 88;
}
inline bool isMonster(int monster) {
    return monster >= 1 && monster <= 25;
}
inline bool isEventType(int type) {
    return type >= 1 && type <= 6;
}
inline bool isQuestKind(int kind) {
    return kind >= 0 && kind <= 8;
}

// Whether `target` is a target a quest of `kind` can have (kind 0 takes any target).
inline bool isQuestTarget(int kind, int target) {
    switch (kind) {
        case 0:
            return true;
        case 1:
            return target >= 0 && target <= 9;  // 0-based ground
        case 2:
            return isMonster(target);
        case 3:
            return target >= 0 && target <= 5;  // league - 1
        case 4:
            return target >= 1 && target <= 7;  // rival
        case 5:
            return isMaterial(target);
        case 6:
        case 8:
            return target >= 0 && target <= 68;  // recipe of a sword, armour or helmet
        case 7:
            return target >= 1 && target <= 5;  // grade + 1
        default:
            return false;
    }
}

}  // namespace saved_range
