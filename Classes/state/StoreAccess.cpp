#include "state/StoreAccess.h"

#include "runtime/platform/Log.h"
#include "state/SavedRanges.h"

namespace store_access {

Equipped readEquipped(const char* numberKey, const char* gradeKey) {
    Equipped piece{store().getIntegerForKey(numberKey), store().getIntegerForKey(gradeKey)};
    if (piece.number == 0) return {0, saved_range::isItemGrade(piece.grade) ? piece.grade : 0};
    if (!saved_range::isEquipNumber(piece.number) || !saved_range::isItemGrade(piece.grade)) {
        rt::logOnce(std::string("equip:") + numberKey,
                    std::string("stored ") + numberKey + " " + std::to_string(piece.number) + " grade " +
                        std::to_string(piece.grade) + " is out of range; nothing of that kind is equipped");
        return {0, 0};
    }
    return piece;
}

int masteryTier(int mastery) {
    if (mastery < 202) return 0;
    if (mastery < 758) return 1;
    if (mastery < 2680) return 2;
    if (mastery < 4958) return 3;
    return 4;
}

}  // namespace store_access
