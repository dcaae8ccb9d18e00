// The earlier crafting scheme's order lists: what each order needs and owns, its state by smith
// points, and crafting one order from the "ITEM%d" counts and the inventory.
#include <string>

#include "StateFixture.h"

namespace {

class ListsSmithOrdersTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
    }
};

TEST_F(ListsSmithOrdersTest, OrdersOfAKind) {
    struct Case {
        int kind;
        int count;
        int firstResult;
    };
    const Case cases[] = {{1, 23, 40}, {2, 23, 63}, {3, 23, 86}, {4, 20, 109}};
    DataManager* dm = load();
    for (const Case& c : cases) {
        dm->createSmith(c.kind);
        EXPECT_EQ(dm->smithOrderKind, c.kind);
        EXPECT_EQ(static_cast<int>(dm->smithOrders.size()), c.count) << c.kind;
        EXPECT_EQ(dm->smithOrders[0].resultItemId, c.firstResult) << c.kind;
    }
    dm->createSmith(0);  // no such kind: the last table stays
    EXPECT_EQ(dm->smithOrderKind, 4);
}

TEST_F(ListsSmithOrdersTest, StateFollowsSmithPointsAndTheBoughtRecipe) {
    struct Case {
        int smithPoint;
        bool bought;
        int state;
    };
    // Order 4 of the swords makes ItemId 44 and needs 202 points.
    const Case cases[] = {{100, false, 0}, {300, false, 2}, {100, true, 1}, {300, true, 1}};
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("SmithPoint", c.smithPoint);
        if (c.bought) store().setIntegerForKey("Recipe44Unlock", 1);
        DataManager* dm = load();
        dm->createSmith(1);
        EXPECT_EQ(dm->smithOrders[4].state, c.state) << c.smithPoint << " " << c.bought;
        EXPECT_EQ(dm->smithOrders[0].state, 1);  // needs no points
    }
}

TEST_F(ListsSmithOrdersTest, CraftingAnOrderTakesWhatItNeeds) {
    store().setIntegerForKey("ITEM5", 2);
    store().setIntegerForKey("ITEM4", 1);
    store().setIntegerForKey("SmithPoint", 10);
    DataManager* dm = load();
    dm->createSmith(1);
    const stSmithOrder& wood = dm->smithOrders[0];  // Wood Sword: 2 of item 5, 2 of item 4
    EXPECT_EQ(wood.ingredientAmounts[2], "2/2");
    EXPECT_EQ(wood.ingredientAmounts[3], "1/2");
    EXPECT_EQ(wood.ingredientKinds[2], 5);
    EXPECT_FALSE(wood.craftable);
    EXPECT_EQ(dm->checkSmith(0), 0);
    EXPECT_EQ(store().getIntegerForKey("ITEM5"), 2);

    store().setIntegerForKey("ITEM4", 2);
    dm->createSmith(1);
    EXPECT_TRUE(dm->smithOrders[0].craftable);
    EXPECT_EQ(dm->checkSmith(0), 1);
    EXPECT_EQ(store().getIntegerForKey("ITEM5"), 0);
    EXPECT_EQ(store().getIntegerForKey("ITEM4"), 0);
    EXPECT_EQ(store().getIntegerForKey("SmithPoint"), 12);
    EXPECT_EQ(dm->lastCraftedItem, 40);
    EXPECT_EQ(dm->checkSmith(0), 0);  // nothing left for a second one
    EXPECT_EQ(dm->checkSmith(99), 0);
}

TEST_F(ListsSmithOrdersTest, TheWornPieceIsNoIngredient) {
    struct Case {
        int owned;  // Wood Swords, one of them worn
        bool craftable;
        int ownedAfter;
    };
    // Solid Wood Sword: one Wood Sword, 3 of item 6, 2 of item 9.
    const Case cases[] = {{2, false, 2}, {3, true, 2}};
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("Inven0_0Num", c.owned);
        store().setIntegerForKey("Sword", 1);
        store().setIntegerForKey("ITEM6", 3);
        store().setIntegerForKey("ITEM9", 2);
        DataManager* dm = load();
        dm->createSmith(1);
        EXPECT_EQ(dm->smithOrders[1].craftable, c.craftable) << c.owned;
        EXPECT_EQ(dm->checkSmith(1), c.craftable ? 1 : 0) << c.owned;
        EXPECT_EQ(dm->getInven(0, 0), c.ownedAfter) << c.owned;
    }
}

}  // namespace
