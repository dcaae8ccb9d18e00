// The earlier crafting scheme's smith orders, with its own material counts ("ITEM%d") and smith
// points ("SmithPoint"); nothing in play calls them.
#include <algorithm>
#include <cstdio>

#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/RecipeFacts.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::key;
using store_access::store;

namespace {

// Materials and other items are counted in "ITEM%d" here; equipment in the inventory lines.
bool countedAsMaterial(int itemId) {
    // Ids 40..108 live in invenInfo at id - 40, so they are left out here. An id of 0 also answers
    // true, which is why callers test saved_range::isItemId first.
    return itemId < 40 || itemId > 108;
}

// Kind 1 sword, 2 armour, 3 helmet, 4 other, 5 material, and the picture number within it.
void kindAndPicture(int itemId, int* kind, int* pictureNumber) {
    // Pictures restart at 1 in each band by taking off the last id of the band before: item 70
    // gives kind 2, picture 8. There is no lower bound, so callers pass only ids that
    // saved_range::isItemId accepted.
    if (itemId <= 39) {
        *kind = 5;
        *pictureNumber = itemId;
    } else if (itemId <= 62) {
        *kind = 1;
        *pictureNumber = itemId - 39;
    } else if (itemId <= 85) {
        *kind = 2;
        *pictureNumber = itemId - 62;
    } else if (itemId <= 108) {
        *kind = 3;
        *pictureNumber = itemId - 85;
    } else {
        *kind = 4;
        *pictureNumber = itemId - 108;
    }
}

// Reads the same table columns as GetSellPrice, but neither doubles the number nor checks the
// range, so the id has to be valid already.
int valueOf(int itemId) {
    if (itemId <= 39) return g_MonsterItemData.number(itemId - 1, 1);
    if (itemId <= 62) return g_WeaponData.number(itemId - 40, 3);
    if (itemId <= 85) return g_ArmorData.number(itemId - 63, 3);
    if (itemId <= 108) return g_HelmetData.number(itemId - 86, 3);
    return g_EtcItemData.number(itemId - 109, 2);
}

}  // namespace

// Rebuilds smithOrders for one kind from the recipe facts, the inventory and the smith points.
// checkCraft and checkSmith work on this snapshot, so it has to run before they can find an order.
// A kind outside 1..4 leaves the previous list in place.
void DataManager::createSmith(int kind) {
    if (kind < 1 || kind > 4) return;
    rt::log("SmithStart");
    LoadInven();
    smithOrderKind = kind;
    smithOrderCount = kind == 4 ? 20 : 23;
    smithOrders.assign(smithOrderCount, stSmithOrder{});
    // Recipes are numbered from 0 in blocks of 23: kind 3 covers 46..68 and kind 4, with its 20
    // orders, 69..88.
    const int firstRecipe = (kind - 1) * 23;
    const int smithPoint = getSmithPoint();

    for (int j = 0; j < smithOrderCount; ++j) {
        stSmithOrder& order = smithOrders[j];
        const int recipe = firstRecipe + j;
        const RecipeFacts& facts = recipeFacts(recipe);
        order.resultItemId = facts.resultItemId;
        order.resultName = g_ItemData.text(order.resultItemId - 1, 1, language);
        std::copy(std::begin(facts.ingredientIds), std::end(facts.ingredientIds), order.ingredientIds);
        std::copy(std::begin(facts.ingredientCounts), std::end(facts.ingredientCounts), order.ingredientCounts);
        order.unlockPrice = facts.unlockPrice;
        order.masteryValue = facts.masteryValue;
        order.requiredMastery = facts.requiredMastery;

        for (int slot = 0; slot < 4; ++slot) {
            const int id = order.ingredientIds[slot];
            // A slot without an item keeps the values of a fresh stSmithOrder, and its id never
            // reaches a table or invenInfo.
            if (!saved_range::isItemId(id)) continue;
            int owned;
            if (countedAsMaterial(id)) {
                owned = getItem(id);
            } else {
                // A worn piece does not count as available: a total of 3 with one equipped gives
                // 2.
                const stInvenInfo& line = invenInfo[id - 40];
                owned = line.total - (line.equipped ? 1 : 0);
            }
            order.ingredientOwned[slot] = owned;
            smithOrderOwned[id] = owned;
            char amount[32];
            std::snprintf(amount, sizeof amount, "%d/%d", owned, order.ingredientCounts[slot]);
            order.ingredientAmounts[slot] = amount;
            order.ingredientRarities[slot] = g_ItemData.number(id - 1, 7);
            order.ingredientNames[slot] = g_ItemData.text(id - 1, 1, language);
            kindAndPicture(id, &order.ingredientKinds[slot], &order.ingredientPictures[slot]);
        }
        if (saved_range::isItemId(order.resultItemId)) {
            kindAndPicture(order.resultItemId, &order.resultKind, &order.resultPicture);
            order.resultRarity = g_ItemData.number(order.resultItemId - 1, 7);
            order.resultDescription = g_ItemData.text(order.resultItemId - 1, 8, language);
            order.resultMiniGameType = invenInfo[order.resultItemId - 40].miniGameType;
            order.resultValue = valueOf(order.resultItemId);
        }

        // The order of the tests decides: enough smith points give state 2, then a stored unlock
        // or a recipe that needs no mastery overrides it with 1. The unlock key carries the
        // result's item id, not the recipe number.
        order.state = 0;
        if (smithPoint >= order.requiredMastery) order.state = 2;
        if (store().getIntegerForKey(key("Recipe%dUnlock", order.resultItemId)) == 1 ||
            order.requiredMastery == 0)
            order.state = 1;

        // The earlier scheme refreshed the live recipe of the same number, not of this order's result.
        setCraftPrice(j);
        // Has to follow the slot loop, which fills the owned counts it compares.
        checkCraft(j);
    }
    rt::log("SmithEnd");
}

// One short slot is enough to clear the flag. The counts are the ones createSmith copied, not the
// live inventory.
void DataManager::checkCraft(int order) {
    if (order < 0 || order >= static_cast<int>(smithOrders.size())) return;
    stSmithOrder& o = smithOrders[order];
    o.craftable = true;
    for (int slot = 0; slot < 4; ++slot)
        if (o.ingredientOwned[slot] < o.ingredientCounts[slot]) o.craftable = false;
}

// Carries out an order and returns 1, or 0 when it is refused. Both checks finish before the first
// ingredient is taken, so a refused order costs no materials, equipment or points.
int DataManager::checkSmith(int order) {
    if (order < 0 || order >= static_cast<int>(smithOrders.size())) return 0;
    stSmithOrder& o = smithOrders[order];
    for (int slot = 0; slot < 4; ++slot) {
        if (o.ingredientOwned[slot] < o.ingredientCounts[slot]) {
            rt::log("CraftFail");
            return 0;
        }
    }
    lastCraftedItem = o.resultItemId;
    for (int slot = 0; slot < 4; ++slot) lastCraftedIngredients[slot] = o.ingredientIds[slot];
    rt::log("Craft Item : %d", o.resultItemId);

    for (int slot = 0; slot < 4; ++slot) {
        const int id = o.ingredientIds[slot];
        rt::log("RecipeItemIndex %d : %d", slot + 1, id);
        if (id >= 40 && id <= 108) {
            const stInvenInfo& line = invenInfo[id - 40];
            // Looks at the live inventory line rather than the copied counts, so a last piece that
            // was put on after createSmith still blocks the order.
            if (line.total == 1 && line.equipped) {
                rt::log("CraftFail");
                return 0;
            }
        }
    }

    rt::log("CraftSuccess");
    for (int slot = 0; slot < 4; ++slot) {
        const int id = o.ingredientIds[slot];
        const int need = o.ingredientCounts[slot];
        if (!saved_range::isItemId(id)) continue;
        if (countedAsMaterial(id)) {
            setItem(id, getItem(id) - need);
        } else {
            rt::log("EquipDelete : %d, %d", id - 40, need);
            RemoveInven(id - 40, need);
        }
        // Only this order's count follows the spending; its amount text, its craftable flag and
        // the other orders are not recomputed here.
        o.ingredientOwned[slot] -= need;
    }
    setSmithPoint(getSmithPoint() + o.masteryValue);
    return 1;
}
