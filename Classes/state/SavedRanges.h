// Range checks for stored values that index a content table. The store can come from a cloud
// restore, so it is outside input: a value outside its range counts as none.
#pragma once

namespace saved_range {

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
