// Keeping the item and recipe records in step with one item's count: a purchase, a sale, a gift or
// a craft changes one line, so only that line, its item record and the recipes that use it are
// made again. Whatever else the records were built from is checked first (cheaply, from memory and
// six equip keys); if any of it moved, everything is rebuilt, so the result always equals a whole
// rebuild.
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/IngredientValue.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

namespace {

// Whether the equipped pieces in the store are still those the records were built with.
bool sameEquipped(const DataManager& dm) {
    static const int kOffsets[3] = {-1, 22, 45};
    for (int kind = 0; kind < 3; ++kind) {
        store_access::Equipped piece = store_access::readEquipped(store_access::kEquipNumberKeys[kind],
                                                                  store_access::kEquipGradeKeys[kind]);
        int index = piece.number == 0 ? -1 : piece.number + kOffsets[kind];
        if (index != dm.equipIndex[kind] || piece.grade != dm.equipGrade[kind]) return false;
    }
    return true;
}

// Whether the recipes' gates (bought, within mastery, the sorted lists' tier) still hold.
bool sameRecipeGates(const DataManager& dm) {
    if (dm.recipeUnlocksChanged) return false;
    const int mastery = dm.smith ? dm.smith->mastery : 0;
    const int tier = dm.smith ? dm.smith->masteryTier : 0;
    if (tier != dm.recipesTier) return false;
    for (const stRecipeInfo& recipe : dm.recipeInfo)
        if (recipe.withinMastery != (recipe.requiredMastery <= mastery)) return false;
    return true;
}

}  // namespace

void DataManager::refreshItem(int itemId) {
    if (!saved_range::isItemId(itemId)) return;
    if (language != recordsLanguage || !sameEquipped(*this)) {
        SettingItemInfo();
        return;
    }
    stItemInfo& item = itemInfo[itemId - 1];
    if (itemId >= 40) {
        SettingInvenLine(itemId - 40);
        item.count = invenInfo[itemId - 40].total;
    }
    if (!sameRecipeGates(*this)) {
        SettingRecipe();
        return;
    }
    bool listsMoved = false;
    for (const auto& [recipeIndex, slot] : recipesUsing[itemId - 1]) {
        stRecipeInfo& recipe = recipeInfo[recipeIndex];
        if (!recipeListStale)
            setIngredientAmount(recipe.ingredientAmounts[slot], item.count, recipe.ingredientCounts[slot]);
        const bool craftable = recipe.unlocked && missingIngredient(recipe) == 0;
        if (craftable == recipe.craftable) continue;
        recipe.craftable = craftable;
        listsMoved = true;
    }
    if (listsMoved) listCraftable();
}
