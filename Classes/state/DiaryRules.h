// Small rules of diary entries that the roll, the reload and the sentence share: pieces by rarity,
// the love a happening is worth, where a monster stands in its ground's row, the sentence category.
#pragma once

#include "state/GameRecords.h"

namespace diary_rules {

// Diary results: 1 fight lost, 2 fight won, 3..12 the happenings.
enum Result {
    kFightLost = 1,
    kFightWon = 2,
    kGift = 3,
    kLostMoney = 4,
    kStudy = 5,
    kDozedOff = 6,
    kComplaint = 7,
    kPraise = 8,
    kOverslept = 9,
    kTreasure = 10,
    kGoodMeal = 11,
    kDayOff = 12,
};

inline bool isResult(int result) {
    return result >= kFightLost && result <= kDayOff;
}

// Pieces of a dropped material by its rarity 1..5: 10, 7, 4, 2, 1; 0 outside.
inline int dropCount(int rarity) {
    static const int kCounts[5] = {10, 7, 4, 2, 1};
    return rarity >= 1 && rarity <= 5 ? kCounts[rarity - 1] : 0;
}

// The love and max-love changes of a happening; fights change neither.
inline int loveChange(int result) {
    return result == kComplaint ? -10 : result == kOverslept ? 3 : 0;
}
inline int maxLoveChange(int result) {
    return result == kPraise ? 1 : 0;
}

// The column 0..3 of `monster` in the ground's row of four (the fourth is the boss), -1 if absent.
int monsterColumn(int ground, int monster);
// 0 for the first two columns, 1 for the third, 2 for the boss.
inline int monsterRarity(int column) {
    return column == 3 ? 2 : column == 2 ? 1 : 0;
}
// Whether `item` came from the monster's second or third drop column.
bool isRareDrop(int monster, int item);

// The sentence category 1..18 of an entry; `dangerGrade` is the monster's 1..5.
int textCategory(const stDiaryInfo& entry, int dangerGrade);

}  // namespace diary_rules
