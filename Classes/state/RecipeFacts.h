// What each recipe (RecipeIndex 0..88) takes, costs and is worth, from the number tables. Those
// never change, so they are read once; every rebuild of the recipes copies from here.
#pragma once

struct RecipeFacts {
    int resultItemId;
    int ingredientIds[4];
    int ingredientCounts[4];
    int unlockPrice;
    int masteryValue;
    int requiredMastery;
    int tier;  // the mastery tier 1..4 its required mastery opens, 0 for the first recipes
    int materialValue;
};

// recipeIndex 0..88 (callers check the range).
const RecipeFacts& recipeFacts(int recipeIndex);

// The gold value of a recipe's ingredients (slots whose ItemId is no item count nothing).
int materialValueOf(const int (&ids)[4], const int (&counts)[4]);
