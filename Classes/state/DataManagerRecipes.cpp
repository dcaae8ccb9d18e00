// Recipe records, the smithy's recipe lists, crafting and the mastery it earns.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/IngredientValue.h"
#include "state/KeyNames.h"
#include "state/RecipeFacts.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "state/TextAssign.h"

using store_access::key;
using store_access::store;

void setIngredientAmount(std::string& amount, int owned, int needed) {
    // Made for every ingredient of every recipe at each rebuild: no format string, no temporaries.
    char text[32];
    char* end = std::to_chars(text, text + 12, owned).ptr;
    *end++ = '/';
    end = std::to_chars(end, text + sizeof text, needed).ptr;
    assignText(amount, text, static_cast<size_t>(end - text));
}

int ingredientUnitValue(int itemId) {
    if (itemId <= 39) return g_MonsterItemData.number(itemId - 1, 1);
    if (itemId <= 62) return g_WeaponData.number(itemId - 40, 3);
    if (itemId <= 85) return g_ArmorData.number(itemId - 63, 3);
    if (itemId <= 108) return g_HelmetData.number(itemId - 86, 3);
    return g_EtcItemData.number(itemId - 109, 2);
}

namespace {

std::string picture(const char* format, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

// The picture of a sword, armour, helmet or other item by ItemId; materials have their own.
std::string makeItemIcon(int itemId) {
    if (itemId <= 39) return picture("item/material/item%d.png", itemId);
    if (itemId <= 62) return picture("item/sword/itemsword%d.png", itemId - 39);
    if (itemId <= 85) return picture("item/armor/itemarmor%d.png", itemId - 62);
    if (itemId <= 108) return picture("item/helmet/itemhelmet%d.png", itemId - 85);
    return picture("item/etc/itemetc%d.png", itemId - 108);
}

std::string makeFramePicture(int rarity) {
    return picture("info/item_line%d.png", rarity);
}

// The picture names every rebuild of the recipes assigns, made once; anything outside the tables'
// ranges is made on the spot (used before the next call).
class RecipePictures {
  public:
    static const RecipePictures& get() {
        static const RecipePictures pictures;
        return pictures;
    }
    const std::string& icon(int itemId) const {
        if (itemId >= 1 && itemId <= 128) return icons_[itemId - 1];
        return other_ = makeItemIcon(itemId);
    }
    const std::string& frame(int rarity) const {
        if (rarity >= 0 && rarity <= 9) return frames_[rarity];
        return other_ = makeFramePicture(rarity);
    }

  private:
    RecipePictures() {
        for (int id = 1; id <= 128; ++id) icons_[id - 1] = makeItemIcon(id);
        for (int r = 0; r <= 9; ++r) frames_[r] = makeFramePicture(r);
    }
    std::string icons_[128];
    std::string frames_[10];
    mutable std::string other_;
};

// Recipe blocks by kind: weapon, armour, helmet, other.
constexpr int kBlockStart[4] = {0, 23, 46, 69};
constexpr int kBlockEnd[4] = {23, 46, 69, 89};

int kindOfRecipe(int recipeIndex) {
    for (int kind = 3; kind >= 0; --kind)
        if (recipeIndex >= kBlockStart[kind]) return kind;
    return 0;
}

}  // namespace

void DataManager::SettingRecipe() {
    int mastery = smith ? smith->mastery : 0;
    for (auto& uses : recipesUsing) uses.clear();
    recipeUnlocksChanged = false;
    for (int i = 0; i <= 88; ++i) {
        // Every field is assigned over the old record (the texts keep their buffers) or reset here.
        stRecipeInfo& recipe = recipeInfo[i];
        recipe.sortKey = 0;
        recipe.craftable = false;
        recipe.unlocked = false;
        recipe.withinMastery = false;
        const stItemInfo& result = itemInfo[i + 39];
        assignText(recipe.name, result.name);
        recipe.rarity = result.rarity;
        recipe.miniGameType = invenInfo[i].miniGameType;
        recipe.recipeIndex = i;
        recipe.resultItemId = i + 40;

        const RecipeFacts& facts = recipeFacts(i);
        std::copy(std::begin(facts.ingredientIds), std::end(facts.ingredientIds), recipe.ingredientIds);
        std::copy(std::begin(facts.ingredientCounts), std::end(facts.ingredientCounts), recipe.ingredientCounts);
        recipe.unlockPrice = facts.unlockPrice;
        recipe.masteryValue = facts.masteryValue;
        recipe.requiredMastery = facts.requiredMastery;
        recipe.tier = facts.tier;
        recipe.materialValue = facts.materialValue;

        for (int slot = 0; slot < 4; ++slot) {
            int id = recipe.ingredientIds[slot];
            if (!saved_range::isItemId(id)) {
                recipe.ingredientRarities[slot] = 0;
                continue;
            }
            recipe.ingredientRarities[slot] = itemInfo[id - 1].rarity;
            recipesUsing[id - 1].emplace_back(i, slot);
        }

        // A bought recipe above the smith's mastery stays shut, whatever the store says.
        if (recipe.requiredMastery <= mastery) {
            recipe.withinMastery = true;
            recipe.unlocked =
                store().getIntegerForKey(key_names::recipeUnlock(i + 1)) == 1 || recipe.requiredMastery == 0;
        }
    }
    recipesTier = smith ? smith->masteryTier : 0;
    recipeListStale = true;
    CheckRecipe();
}

void DataManager::prepareRecipeList() {
    if (recipeListStale) SettingRecipeSort();
}

void DataManager::makeRecipeTexts() {
    const RecipePictures& pictures = RecipePictures::get();
    for (stRecipeInfo& recipe : recipeInfo) {
        assignText(recipe.description, itemInfo[recipe.resultItemId - 1].description);
        assignText(recipe.framePicture, pictures.frame(recipe.rarity));
        assignText(recipe.iconPicture, pictures.icon(recipe.resultItemId));
        for (int slot = 0; slot < 4; ++slot) {
            int id = recipe.ingredientIds[slot];
            if (!saved_range::isItemId(id)) {
                recipe.ingredientIcons[slot].clear();
                recipe.ingredientFrames[slot].clear();
                recipe.ingredientAmounts[slot].clear();
                continue;
            }
            const stItemInfo& ingredient = itemInfo[id - 1];
            assignText(recipe.ingredientIcons[slot], pictures.icon(id));
            assignText(recipe.ingredientFrames[slot], pictures.frame(ingredient.rarity));
            setIngredientAmount(recipe.ingredientAmounts[slot], ingredient.count, recipe.ingredientCounts[slot]);
        }
    }
}

void DataManager::setCraftPrice(int recipeIndex) {
    if (recipeIndex < 0 || recipeIndex > 88) return;
    stRecipeInfo& recipe = recipeInfo[recipeIndex];
    recipe.materialValue = materialValueOf(recipe.ingredientIds, recipe.ingredientCounts);
}

void DataManager::CheckRecipe() {
    unlockedRecipes.clear();
    rt::log("__CRAFTCHECK__");
    // One line per craftable recipe, "WEAPON_<name>" and the like: a load logs dozens, so they are
    // put together here rather than through a format string.
    static const char* const kLogPrefix[4] = {"WEAPON_", "ARMOR_", "HELMET_", "ETC_"};
    static std::string line;
    for (int i = 0; i <= 88; ++i) {
        stRecipeInfo& recipe = recipeInfo[i];
        // Set both ways: a flag left from before a material was spent would offer a craft it lacks.
        recipe.craftable = recipe.unlocked && missingIngredient(recipe) == 0;
        if (recipe.unlocked) unlockedRecipes.push_back(&recipe);
        if (!recipe.craftable) continue;
        line.assign(kLogPrefix[kindOfRecipe(i)]).append(recipe.name.c_str());
        rt::LogSink::getInstance().write(line);
    }
    listCraftable();
    rt::log("__CRAFTCHECK__END_");
}

int DataManager::missingIngredient(const stRecipeInfo& recipe) const {
    for (int slot = 0; slot < 4; ++slot) {
        int id = recipe.ingredientIds[slot];
        if (id > 0 && (!saved_range::isItemId(id) || itemInfo[id - 1].count < recipe.ingredientCounts[slot]))
            return id;
    }
    return 0;
}

void DataManager::listCraftable() {
    craftableRecipes.clear();
    for (auto& list : craftableByKind) list.clear();
    for (stRecipeInfo* recipe : unlockedRecipes) {
        if (!recipe->craftable) continue;
        craftableRecipes.push_back(recipe);
        craftableByKind[kindOfRecipe(recipe->recipeIndex)].push_back(recipe);
    }
}

void DataManager::SettingRecipeSort() {
    if (recipeListStale) makeRecipeTexts();
    recipeListStale = false;
    sortedRecipes.clear();
    for (int i = 0; i <= 88; ++i) {
        recipeInfo[i].sortKey = recipeInfo[i].unlockPrice;
        sortedRecipes.push_back(&recipeInfo[i]);
    }
    // Dearest first within each kind; equal prices keep recipe order.
    for (int kind = 0; kind < 4; ++kind)
        std::stable_sort(
            sortedRecipes.begin() + kBlockStart[kind], sortedRecipes.begin() + kBlockEnd[kind],
            [](const stRecipeInfo* a, const stRecipeInfo* b) { return a->sortKey > b->sortKey; });

    int tier = smith ? smith->masteryTier : 0;
    recipesTier = tier;
    for (int kind = 0; kind < 4; ++kind) {
        unlockedByKind[kind].clear();
        lockedRecipes[kind].clear();
        nextTierRecipes[kind].clear();
        smithList[kind].clear();
        for (int position = kBlockStart[kind]; position < kBlockEnd[kind]; ++position) {
            stRecipeInfo* recipe = sortedRecipes[position];
            if (recipe->unlocked)
                unlockedByKind[kind].push_back(recipe);
            else if (recipe->withinMastery)
                lockedRecipes[kind].push_back(recipe);
            if (recipe->tier == tier + 1) nextTierRecipes[kind].push_back(recipe);
        }
        // The cheapest recipe that can be bought now, every open one, then a glimpse of the next tier.
        if (!lockedRecipes[kind].empty()) smithList[kind].push_back(lockedRecipes[kind].back());
        smithList[kind].insert(smithList[kind].end(), unlockedByKind[kind].begin(),
                               unlockedByKind[kind].end());
        if (!nextTierRecipes[kind].empty() && tier <= 3)
            smithList[kind].push_back(nextTierRecipes[kind].front());
    }
}

void DataManager::SaveRecipe(int recipeIndex) {
    if (recipeIndex < 0 || recipeIndex > 88) return;
    store().setIntegerForKey(key_names::recipeUnlock(recipeIndex + 1), 1);
    recipeUnlocksChanged = true;
}

void DataManager::doCraft(int recipeIndex) {
    if (recipeIndex < 0 || recipeIndex > 88 || !recipeInfo[recipeIndex].craftable) return;

    // Taking ingredients can rebuild every record, so the recipe's slots are copied first.
    const stRecipeInfo& recipe = recipeInfo[recipeIndex];
    int ids[4], counts[4];
    std::copy(std::begin(recipe.ingredientIds), std::end(recipe.ingredientIds), ids);
    std::copy(std::begin(recipe.ingredientCounts), std::end(recipe.ingredientCounts), counts);
    int masteryGain = 3 * recipe.masteryValue;

    // Crafting on a stale craftable flag would take counts below 0, so the ingredients are checked again.
    if (int missing = missingIngredient(recipe)) {
        rt::warn("doCraft: recipe %d lacks ingredient %d; nothing crafted", recipeIndex, missing);
        return;
    }

    rt::StoreBatch batch;  // every ingredient goes, or none
    bool gearTaken = false;
    for (int slot = 0; slot < 4; ++slot) {
        int id = ids[slot];
        int need = counts[slot];
        if (id <= 0) continue;
        stItemInfo& item = itemInfo[id - 1];
        item.count = std::max(0, item.count - need);
        if (id <= 39) {
            store().setIntegerForKey(key_names::item(id), item.count);
        } else {
            RemoveInven(id - 40, need);
            gearTaken = true;
        }
    }
    // Taking gear refreshes the records, and then the materials' recipes with them; materials
    // alone leave the records as they were until the next rebuild (the check above covers that).
    if (gearTaken)
        for (int id : ids)
            if (id >= 1 && id <= 39) refreshItem(id);
    if (smith) smith->mastery = saved_range::addSaturating(smith->mastery, masteryGain);
}
