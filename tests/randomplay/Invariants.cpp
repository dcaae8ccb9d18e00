/*
 * Checks a running game for values that have left their ranges and describes the first one found.
 * The store is examined first, because it can be read before the game state exists. After the logo
 * the live state is checked against the same limits and then against the store, and last a pending
 * craft is matched with the mini-game that should deliver it. An empty string means that a check
 * holds, and the helpers pass it up unchanged.
 */
#include "randomplay/Invariants.h"

#include <functional>

#include "host/ScreenQuery.h"
#include "minigame/MiniScene.h"
#include "randomplay/RunningLayer.h"
#include "randomplay/WayOut.h"
#include "runtime/platform/KeyValueStore.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"
#include "state/SavedRanges.h"

namespace random_play {

namespace {

// Both ends belong to the range: level 50 passes for 1..50 and level 51 is reported.
std::string outside(const std::string& what, long long value, long long low, long long high) {
    if (value >= low && value <= high) return std::string();
    return what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." + std::to_string(high);
}

// A key that was never saved is no fault, since a new game writes its keys only as it goes.
std::string storedOutside(const rt::KeyValueStore& kv, const std::string& key, long long low, long long high) {
    if (!kv.hasKey(key)) return std::string();
    return outside("saved " + key, kv.getIntegerForKey(key), low, high);
}

std::string inStore() {
    const rt::KeyValueStore& kv = rt::KeyValueStore::getInstance();
    using saved_range::kMaxCount;
    std::string broken;
    // Only the first finding is kept. Later checks still run, but they cannot replace it.
    auto check = [&broken](std::string found) {
        if (broken.empty()) broken = std::move(found);
    };
    check(storedOutside(kv, "GOLD", 0, saved_range::kMaxGold));
    check(storedOutside(kv, "MAXLOVE", 0, saved_range::kMaxLove));
    // Love's upper limit is itself a saved value, so without a saved maximum there is nothing to
    // compare with.
    if (kv.hasKey("MAXLOVE")) check(storedOutside(kv, "LOVE", 0, kv.getIntegerForKey("MAXLOVE")));
    check(storedOutside(kv, "EXP", 0, saved_range::kMaxExp));
    check(storedOutside(kv, "LV", 1, 50));
    check(storedOutside(kv, "MASTERY", 0, kMaxCount));
    for (int id = 1; id <= 39; ++id) check(storedOutside(kv, "Item" + std::to_string(id) + "Num", 0, kMaxCount));
    for (int index = 0; index <= 88; ++index)
        for (int grade = 0; grade <= 4; ++grade)
            check(storedOutside(kv, "Inven" + std::to_string(index) + "_" + std::to_string(grade) + "Num", 0, kMaxCount));
    return broken;
}

std::string inGameState(const DataManager& dm) {
    std::string broken;
    auto check = [&broken](std::string found) {
        if (broken.empty()) broken = std::move(found);
    };
    check(outside("gold", dm.gold, 0, saved_range::kMaxGold));
    check(outside("maximum love", dm.maxLove, 0, saved_range::kMaxLove));
    // The limit is the current maximum, not the fixed one: love 61 is broken when the maximum is
    // 60, although both are allowed values on their own.
    check(outside("love", dm.love, 0, dm.maxLove));
    if (dm.knight) {
        check(outside("the knight's level", dm.knight->level, 1, 50));
        check(outside("the knight's EXP", dm.knight->exp, 0, saved_range::kMaxExp));
    }
    if (dm.smith) check(outside("mastery", dm.smith->mastery, 0, saved_range::kMaxCount));
    // Item ids start at 1 and the array at 0, so item 128 is itemInfo[127].
    for (int id = 1; id <= 128; ++id)
        check(outside("the count of item " + std::to_string(id), dm.itemInfo[id - 1].count, 0, saved_range::kMaxCount));
    const rt::KeyValueStore& kv = rt::KeyValueStore::getInstance();
    // What the game shows is what a restart finds; between a cloud restore and the reload it
    // brings (the store is read-only meanwhile) the game still shows the game before.
    if (kv.isReadOnly()) return broken;
    // Gold within its range can still be wrong if a change was not saved. Before the first save
    // there is no stored amount to compare.
    if (kv.hasKey("GOLD") && kv.getIntegerForKey("GOLD") != dm.gold)
        check("gold is " + std::to_string(dm.gold) + " but " + std::to_string(kv.getIntegerForKey("GOLD")) +
              " is saved");
    if (kv.hasKey("LOVE") && kv.getIntegerForKey("LOVE") != dm.love)
        check("love is " + std::to_string(dm.love) + " but " + std::to_string(kv.getIntegerForKey("LOVE")) +
              " is saved");
    return broken;
}

}  // namespace

std::string brokenInvariant() {
    std::string broken = inStore();
    if (!broken.empty()) return broken;
    // The game state exists from the title on; asking for it on the logo would make it early.
    if (!pastTheLogo()) return std::string();
    broken = inGameState(*DataManager::get_instance());
    if (!broken.empty()) return broken;
    const MiniScene* mini = runningLayer<MiniScene>();
    // A craft may stay pending only while the running layer is a mini-game whose result is still
    // to come. On any other layer, or after the result was given, the piece could be given again.
    if (PendingCraft::isPending() && !(mini && mini->isResultPending()))
        return "a craft is kept as pending while no mini-game is waiting to give it";
    return std::string();
}

}  // namespace random_play
