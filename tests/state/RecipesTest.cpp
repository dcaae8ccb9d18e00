// Recipe records and lists, the smithy's list order, crafting and the mastery it earns.
#include <algorithm>

#include "StateFixture.h"

using RecipesTest = StateFixture;

namespace {

std::vector<int> recipeNumbers(const std::vector<stRecipeInfo*>& list) {
    std::vector<int> numbers;
    for (const stRecipeInfo* r : list) numbers.push_back(r->recipeIndex);
    return numbers;
}

// A game past its first start with the given mastery stored; nothing bought.
DataManager* gameWithMastery(int mastery) {
    rt::KeyValueStore::getInstance().setBoolForKey("isStart", true);
    rt::KeyValueStore::getInstance().setIntegerForKey("MASTERY", mastery);
    DataManager::ReleaseInstance();
    return DataManager::get_instance();
}

}  // namespace

TEST_F(RecipesTest, AtNoMasteryOnlyTheFreeRecipesAreOpen) {
    DataManager* dm = gameWithMastery(0);
    EXPECT_EQ(recipeNumbers(dm->unlockedRecipes),
              (std::vector<int>{0, 1, 2, 3, 23, 24, 25, 26, 46, 47, 48, 49, 69, 70, 79, 80}));
}

TEST_F(RecipesTest, SmithyListOrderByMastery) {
    struct Case {
        int mastery;
        int kind;
        std::vector<int> list;
    };
    const Case cases[] = {
        // The open ones dearest first, then the dearest recipe of the next tier.
        {0, 0, {3, 1, 2, 0, 7}},
        // Within tier 1 nothing bought: the cheapest one to buy leads, then the open ones, then tier 2's
        // dearest.
        {202, 0, {4, 3, 1, 2, 0, 11}},
        // At the last tier there is no next tier to show.
        {4958, 0, {4, 3, 1, 2, 0}},
        // Other items: 69/80 and 72/82 share prices and keep their recipe order.
        {0, 3, {70, 69, 80, 79, 72}},
    };
    for (const Case& c : cases) {
        DataManager* dm = gameWithMastery(c.mastery);
        dm->prepareRecipeList();
        EXPECT_EQ(recipeNumbers(dm->smithList[c.kind]), c.list)
            << "mastery " << c.mastery << " kind " << c.kind;
    }
}

TEST_F(RecipesTest, WithinMasteryAtTheThreshold) {
    struct Case {
        int mastery;
        bool within;
    };
    for (Case c : {Case{201, false}, Case{202, true}}) {
        store().setIntegerForKey("Recipe5Unlock", 1);  // recipe 4 bought, needs 202
        DataManager* dm = gameWithMastery(c.mastery);
        EXPECT_EQ(dm->recipeInfo[4].withinMastery, c.within) << c.mastery;
        EXPECT_EQ(dm->recipeInfo[4].unlocked, c.within) << c.mastery;  // bought but above mastery stays shut
    }
}

TEST_F(RecipesTest, RecordCarriesPicturesAmountsAndValue) {
    DataManager* dm = gameWithMastery(0);
    dm->itemInfo[4].count = 3;  // Ent's Wood
    dm->SaveMaterial();
    dm->SettingItemInfo();
    dm->prepareRecipeList();
    const stRecipeInfo& r = dm->recipeInfo[0];
    EXPECT_EQ(r.resultItemId, 40);
    EXPECT_EQ(r.name, "Wood Sword");
    EXPECT_EQ(r.iconPicture, "item/sword/itemsword1.png");
    EXPECT_EQ(r.framePicture, "info/item_line1.png");
    EXPECT_EQ(r.materialValue, 2 * 333 + 2 * 200);
    EXPECT_EQ(r.ingredientIds[0], 0);
    EXPECT_EQ(r.ingredientAmounts[0], "");
    EXPECT_EQ(r.ingredientIds[2], 5);
    EXPECT_EQ(r.ingredientAmounts[2], "3/2");
    EXPECT_EQ(r.ingredientIcons[2], "item/material/item5.png");
    EXPECT_EQ(r.ingredientAmounts[3], "0/2");
    EXPECT_EQ(dm->recipeInfo[88].iconPicture, "item/etc/itemetc20.png");
    EXPECT_EQ(dm->recipeInfo[88].ingredientIcons[3], "item/etc/itemetc19.png");
    EXPECT_EQ(dm->recipeInfo[47].ingredientIcons[1], "item/helmet/itemhelmet1.png");
}

TEST_F(RecipesTest, TheEquippedPieceIsNoIngredient) {
    DataManager* dm = load();   // a new game: the Wood Sword is owned and equipped
    dm->itemInfo[5].count = 3;  // Light Handle
    dm->itemInfo[8].count = 2;  // Iron Ore
    dm->SaveMaterial();
    dm = restart();
    EXPECT_FALSE(dm->recipeInfo[1].craftable);
    dm->SettingItem(0, 1, 1);  // a second Wood Sword
    EXPECT_TRUE(dm->recipeInfo[1].craftable);
    EXPECT_EQ(recipeNumbers(dm->craftableByKind[0]), std::vector<int>{1});
}

TEST_F(RecipesTest, CraftingTakesTheIngredientsAndRaisesMasteryInMemory) {
    DataManager* dm = gameWithMastery(0);
    dm->itemInfo[4].count = 3;  // Ent's Wood
    dm->itemInfo[3].count = 2;  // Sticky Liquid
    dm->SaveMaterial();
    dm->SettingItemInfo();
    ASSERT_TRUE(dm->recipeInfo[0].craftable);

    dm->doCraft(0);
    EXPECT_EQ(dm->itemInfo[4].count, 1);
    EXPECT_EQ(dm->itemInfo[3].count, 0);
    EXPECT_EQ(intKey("Item5Num"), 1);
    EXPECT_EQ(intKey("Item4Num"), 0);
    EXPECT_EQ(dm->smith->mastery, 6);
    EXPECT_EQ(intKey("MASTERY"), 0);  // stored by the next mastery save
    dm->SaveMastery();
    EXPECT_EQ(intKey("MASTERY"), 6);

    // The flag outlives the materials until a rebuild; a second craft must take nothing.
    ASSERT_TRUE(dm->recipeInfo[0].craftable);
    dm->doCraft(0);
    EXPECT_EQ(dm->itemInfo[4].count, 1);
    EXPECT_EQ(dm->itemInfo[3].count, 0);
    EXPECT_EQ(intKey("Item4Num"), 0);
    EXPECT_EQ(dm->smith->mastery, 6);
}

TEST_F(RecipesTest, CraftingWithoutTheIngredientsDoesNothing) {
    DataManager* dm = gameWithMastery(0);
    dm->itemInfo[4].count = 1;
    dm->itemInfo[3].count = 2;
    dm->SaveMaterial();
    dm->SettingItemInfo();
    EXPECT_FALSE(dm->recipeInfo[0].craftable);
    dm->doCraft(0);
    dm->doCraft(99);
    dm->doCraft(-1);
    EXPECT_EQ(intKey("Item5Num"), 1);
    EXPECT_EQ(intKey("Item4Num"), 2);
    EXPECT_EQ(dm->smith->mastery, 0);
}

// The smithing screen's craft and the mini-game's result: an item ingredient is taken lowest grade
// first, never the equipped piece, and the remaining slots are read after the rebuild it causes.
TEST_F(RecipesTest, CraftingWithAPieceAsIngredientThenTheMiniGameAddsTheResult) {
    DataManager* dm = load();   // Wood Sword equipped at grade 0
    dm->SettingItem(0, 2, 1);   // a spare Wood Sword at grade 2
    dm->itemInfo[5].count = 4;  // Light Handle, needs 3
    dm->itemInfo[8].count = 2;  // Iron Ore, needs 2
    dm->SaveMaterial();
    dm = restart();
    ASSERT_TRUE(dm->recipeInfo[1].craftable);

    dm->doCraft(1);
    EXPECT_EQ(dm->getInven(0, 0), 1);  // the equipped piece stays
    EXPECT_EQ(dm->getInven(0, 2), 0);
    EXPECT_EQ(intKey("Item6Num"), 1);
    EXPECT_EQ(intKey("Item9Num"), 0);
    EXPECT_EQ(dm->itemInfo[5].count, 1);
    EXPECT_EQ(dm->itemInfo[8].count, 0);
    EXPECT_EQ(dm->smith->mastery, 6);

    dm->miniGameType = dm->recipeInfo[1].miniGameType;
    dm->miniGameRarity = dm->recipeInfo[1].rarity;
    dm->miniGameItem = dm->recipeInfo[1].resultItemId - 40;
    dm->SettingItem(dm->miniGameItem, 3, 1);
    EXPECT_EQ(dm->getInven(1, 3), 1);
    EXPECT_EQ(dm->itemInfo[40].count, 1);
    EXPECT_EQ(dm->miniGameType, 1);
}

TEST_F(RecipesTest, BuyingARecipeOpensItAtTheNextRebuild) {
    DataManager* dm = gameWithMastery(202);
    EXPECT_FALSE(dm->recipeInfo[4].unlocked);
    dm->SaveRecipe(4);
    EXPECT_EQ(intKey("Recipe5Unlock"), 1);
    EXPECT_FALSE(dm->recipeInfo[4].unlocked);
    dm->SettingItemInfo();
    EXPECT_TRUE(dm->recipeInfo[4].unlocked);
    dm->prepareRecipeList();
    EXPECT_EQ(recipeNumbers(dm->smithList[0]).front(), 6);  // now the cheapest one left to buy
}
