#include "state/StartedGame.h"

#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"

namespace started_game {

namespace {

// Written by the first start, in the same operation as "isStart": its kit, the shop it stocks, the
// knight's level and conditions.
constexpr const char* kStartedGameKeys[] = {
    "GOLD",   "LOVE",        "MAXLOVE",     "Sword",        "SwordGrade",      "Armor",     "ArmorGrade",
    "Helmet", "HelmetGrade", "Inven0_0Num", "Inven23_0Num", "Inven46_0Num",    "Item13Num", "Item16Num",
    "LV",     "HP",          "Mental",      "Clean",        "ShopRefrashTime",
};

}  // namespace

bool isStarted(rt::KeyValueStore& store) {
    if (store.hasKey("isStart")) return store.getBoolForKey("isStart");
    for (const char* key : kStartedGameKeys) {
        if (!store.hasKey(key)) continue;
        rt::warn(
            "the save holds \"%s\" but no \"isStart\": a started game that lost it; the first start "
            "is not run again",
            key);
        store.setBoolForKey("isStart", true);
        return true;
    }
    return false;
}

}  // namespace started_game
