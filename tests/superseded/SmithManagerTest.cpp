// The earlier crafting manager: recipe slots by category, lock states, gifts, views and its craft,
// beside the live lists on the same store.
#include "content/ItemTables.h"
#include "superseded/SupersededFixture.h"

namespace {

using SmithManagerTest = SupersededFixture;

// The first items follow from the slot counts: 40 + 23 = 63, 63 + 23 = 86, 86 + 23 = 109. The last
// two cases, 0 and 9, lie outside 1 to 4 and must give category 1's list.
TEST_F(SmithManagerTest, SlotsByCategory) {
    load();
    struct Case {
        int category, shown, slots, firstItem;
    } cases[] = {{1, 1, 23, 40}, {2, 2, 23, 63}, {3, 3, 23, 86}, {4, 4, 20, 109}, {0, 1, 23, 40}, {9, 1, 23, 40}};
    SmithManager* smith = SmithManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        smith->createSmith(c.category);
        EXPECT_EQ(smith->category, c.shown);
        EXPECT_EQ(smith->slotCount, c.slots);
        EXPECT_EQ(smith->slots[0].item, c.firstItem);
    }
}

TEST_F(SmithManagerTest, LockStateFollowsSmithPointsAndTheUnlockKey) {
    load();
    SmithManager* smith = SmithManager::getInstance();
    // Find a slot with a threshold above 0 in the first category.
    smith->createSmith(1);
    int slot = -1;
    for (int s = 0; s < smith->slotCount && slot < 0; ++s)
        if (smith->slots[s].unlockThreshold > 0) slot = s;
    // Stops the test when no slot has a threshold, since the lines below would otherwise index the
    // slots with -1.
    ASSERT_GE(slot, 0);
    const int threshold = smith->slots[slot].unlockThreshold;
    const std::string unlockKey = "Recipe" + std::to_string(smith->slots[slot].item) + "Unlock";

    // The threshold is inclusive, and points count before the key: one point short gives 0 even
    // with the key set, enough points without the key give 2, and both together give 1.
    struct Case {
        int smithPoint, unlockKey, state;
    } cases[] = {{threshold - 1, 1, 0}, {threshold, 0, 2}, {threshold, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smithPoint);
        store().setIntegerForKey("SmithPoint", c.smithPoint);
        store().setIntegerForKey(unlockKey, c.unlockKey);
        // Made again after both keys are written, so that the state read next belongs to this
        // case.
        smith->createSmith(1);
        EXPECT_EQ(smith->slots[slot].lockState, c.state);
    }
    // Slot 0 is judged only when its threshold is 0, and must then be in state 1; with a higher
    // threshold the expression is simply 1 and the check passes.
    EXPECT_EQ(smith->slots[0].unlockThreshold == 0 ? smith->slots[0].lockState : 1, 1);
}

TEST_F(SmithManagerTest, WornPieceAloneIsHiddenAndNotAnIngredient) {
    DataManager* dm = load();  // sword 1 (line 0) grade 0 worn, one piece
    SmithManager* smith = SmithManager::getInstance();
    smith->createEquip(1);
    EXPECT_EQ(smith->viewSizes[0], 0);

    // With three pieces some are left beside the worn one, so a view appears. LoadInven() comes
    // before createEquip() so that the manager takes in the new count first.
    dm->setInven(0, 0, 3);
    smith->LoadInven();
    smith->createEquip(1);
    ASSERT_EQ(smith->viewSizes[0], 1);
    EXPECT_EQ(smith->views[0][0].equipped, 1);
    EXPECT_EQ(smith->views[0][0].picture, "item/sword/itemsword1.png");
}

TEST_F(SmithManagerTest, GiftLoveStopsAtMaxLoveThroughTheLiveSave) {
    DataManager* dm = load();
    dm->love = dm->maxLove - 1;
    dm->SaveLP();
    // Inventory lines start at ItemId 40, hence 88 + 40 = 128.
    dm->setInven(88, 0, 1);  // ItemId 128, a gift
    SmithManager* smith = SmithManager::getInstance();
    smith->LoadInven();
    smith->createGift();
    ASSERT_EQ(smith->gifts.size(), 1u);
    // Love is one short of the maximum, so the gift must be worth more than 1 for the limit to be
    // tested at all.
    ASSERT_GT(smith->gifts[0].statA, 1);
    smith->UseGift(0);
    EXPECT_EQ(dm->love, dm->maxLove);
    EXPECT_EQ(intKey("LOVE"), dm->maxLove);
    EXPECT_EQ(dm->getInven(88, 0), 0);
    smith->UseGift(5);  // no such gift: nothing happens
}

TEST_F(SmithManagerTest, CraftSpendsItsOwnKeysOnly) {
    DataManager* dm = load();
    SmithManager* smith = SmithManager::getInstance();
    smith->createSmith(1);
    // This reference serves only until createSmith() runs again; the later checks index the slots
    // afresh.
    const s_SmithSlot& first = smith->slots[0];
    // Two more than needed are stocked, so a craft that spends the right amount once leaves
    // exactly 2: for a need of 3, 5 - 3 = 2. Item 0 marks an unused ingredient place.
    for (const s_SmithIngredient& ingredient : first.ingredients)
        if (ingredient.item) dm->setItem(ingredient.item, ingredient.needed + 2);
    // Both live values are read after the stocking, so a difference at the end could come only
    // from the later steps.
    const int liveGold = dm->gold;
    const int liveFabric = intKey("Item13Num");
    smith->createSmith(1);
    ASSERT_TRUE(smith->slots[0].craftable);
    EXPECT_EQ(smith->checkSmith(0), 1);
    for (const s_SmithIngredient& ingredient : smith->slots[0].ingredients)
        if (ingredient.item && ingredient.item <= 39) { EXPECT_EQ(dm->getItem(ingredient.item), 2); }
    EXPECT_EQ(intKey("SmithPoint"), smith->slots[0].smithPoints);
    EXPECT_EQ(dm->gold, liveGold);
    EXPECT_EQ(intKey("Item13Num"), liveFabric);

    // Short of an ingredient: refused, nothing spent.
    store().setIntegerForKey("SmithPoint", 0);
    // SmithPoint was set back to 0 beforehand, so the last check shows whether a refused craft
    // adds points.
    for (const s_SmithIngredient& ingredient : smith->slots[0].ingredients)
        if (ingredient.item) dm->setItem(ingredient.item, 0);
    smith->createSmith(1);
    EXPECT_EQ(smith->checkSmith(0), 0);
    EXPECT_EQ(intKey("SmithPoint"), 0);
}

TEST_F(SmithManagerTest, CraftPriceAgreesWithTheLiveRecipe) {
    DataManager* dm = load();
    SmithManager* smith = SmithManager::getInstance();
    for (int category = 1; category <= 4; ++category) {
        smith->createSmith(category);
        for (int s = 0; s < smith->slotCount; ++s) {
            // Recipes count from 0 where items count from 40, so item 63, the first of category 2,
            // is recipe 23.
            int recipe = smith->slots[s].item - 40;
            // Has to run before the comparison, which reads the live recipe's materialValue.
            dm->setCraftPrice(recipe);
            EXPECT_EQ(smith->slots[s].craftPrice, dm->recipeInfo[recipe].materialValue) << recipe;
        }
    }
}

}  // namespace
