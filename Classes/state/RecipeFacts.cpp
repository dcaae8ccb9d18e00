/*
 * Copies the recipe number table into a static list on the first recipeFacts call and adds two
 * derived values, the tier and the ingredients' gold value. Later calls return a reference into
 * that list.
 */
#include "state/RecipeFacts.h"

#include <vector>

#include "content/ItemTables.h"
#include "state/IngredientValue.h"
#include "state/SavedRanges.h"

namespace {

// The match is exact, not a threshold: 758 gives tier 2, while 759 gives 0.
int tierOf(int requiredMastery) {
    switch (requiredMastery) {
        case 202:
            return 1;
        case 758:
            return 2;
        case 2680:
            return 3;
        case 4958:
            return 4;
        default:
            return 0;
    }
}

RecipeFacts readFacts(int i) {
    RecipeFacts f{};
    f.resultItemId = g_RecipeData.number(i, 0);
    for (int slot = 0; slot < 4; ++slot) {
        // Each slot takes two columns, the id and then the count: slot 0 reads 1 and 2, slot 3
        // reads 7 and 8.
        f.ingredientIds[slot] = g_RecipeData.number(i, 1 + 2 * slot);
        f.ingredientCounts[slot] = g_RecipeData.number(i, 2 + 2 * slot);
    }
    f.unlockPrice = g_RecipeData.number(i, 9);
    f.masteryValue = g_RecipeData.number(i, 10);
    f.requiredMastery = g_RecipeData.number(i, 11);
    f.tier = tierOf(f.requiredMastery);
    // Needs the ids and counts that the loop above has filled.
    f.materialValue = materialValueOf(f.ingredientIds, f.ingredientCounts);
    return f;
}

}  // namespace

const RecipeFacts& recipeFacts(int recipeIndex) {
    static const std::vector<RecipeFacts> facts = [] {
        std::vector<RecipeFacts> all;
        for (int i = 0; i <= 88; ++i) all.push_back(readFacts(i));
        return all;
    }();
    return facts[static_cast<size_t>(recipeIndex)];
}

int materialValueOf(const int (&ids)[4], const int (&counts)[4]) {
    int value = 0;
    for (int slot = 0; slot < 4; ++slot)
        if (saved_range::isItemId(ids[slot])) value += counts[slot] * ingredientUnitValue(ids[slot]);
    return value;
}
