/*
 * Holds the crafting job under three store keys, from begin or keepJob until give or settle
 * removes them. The manager's fields are filled before keepJob runs, because keepJob writes what
 * it finds there.
 */
#include "state/PendingCraft.h"

#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::store;

namespace {

void forget() {
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    store().deleteValueForKey(PendingCraft::kTypeKey);
    store().deleteValueForKey(PendingCraft::kRarityKey);
    store().deleteValueForKey(PendingCraft::kItemKey);
}

}  // namespace

void PendingCraft::begin(DataManager& dm, int type, int rarity, int item) {
    dm.miniGameType = type;
    dm.miniGameRarity = rarity;
    dm.miniGameItem = item;
    keepJob(dm);
}

void PendingCraft::keepJob(const DataManager& dm) {
    auto& kv = store();
    rt::StoreBatch batch(kv);
    kv.setIntegerForKey(kTypeKey, dm.miniGameType);
    kv.setIntegerForKey(kRarityKey, dm.miniGameRarity);
    kv.setIntegerForKey(kItemKey, dm.miniGameItem);
}

bool PendingCraft::isPending() {
    // Either key alone counts, so a partly stored record still reaches settle and is removed
    // there.
    return store().hasKey(kTypeKey) || store().hasKey(kItemKey);
}

void PendingCraft::give(DataManager& dm, int item, int grade) {
    rt::StoreBatch batch;
    dm.SettingItem(item, grade, 1);
    forget();
}

void PendingCraft::settle(DataManager& dm) {
    if (!isPending()) return;
    int item = store().getIntegerForKey(kItemKey, -1);
    // Items 0 and 88 pass and 89 is dropped; a record without its item key is dropped too, even
    // when the type key is there.
    if (!store().hasKey(kItemKey) || !saved_range::isInvenIndex(item)) {
        rt::warn("PendingCraft: the stored craft names item %d, outside the inventory; dropped", item);
        forget();
        return;
    }
    rt::log("PendingCraft: a craft left unfinished gives item %d at grade %d", item, kSettledGrade);
    give(dm, item, kSettledGrade);
}
