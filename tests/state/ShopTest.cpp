// The shop: four offers drawn from the open recipes and the materials, kept in the store across
// restarts until the next restock, each remembering its own slot; and the price of every item.
#include <string>
#include <vector>

#include "StateFixture.h"

namespace {

// Tests the shop's stock and prices through the manager: offers are either drawn by a restock from
// scripted random values or read back from the stored ShopIndex and ShopGrade keys at load. A
// restart after each change shows what the store really kept. Each offer carries its slot, 1 to 4,
// which links it to its keys even after earlier offers have left the list. Stored offers must be
// written before the load that reads them.
class ShopTest : public StateFixture {
  protected:
    // With the restock time still ahead, a load reads the stored offers instead of drawing new
    // ones, so the stock is empty unless a test stored some.
    void SetUp() override {
        StateFixture::SetUp();
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
    }

    static void script(const std::vector<double>& values) {
        for (double v : values) rt::Random::getInstance().pushScripted(v);
    }
    static void storeOffer(int slot, int itemId, int grade) {
        store().setIntegerForKey("ShopIndex" + std::to_string(slot), itemId);
        store().setIntegerForKey("ShopGrade" + std::to_string(slot), grade);
    }
    // What the hub does with the gold paid: the offer at `position` leaves the stock, its own slot
    // is marked bought.
    static void buy(DataManager& dm, int position) {
        // The slot has to be read before the erase. It is not the position plus one: after slot 2
        // is bought, position 1 holds slot 3. Item id 0 marks the slot as bought; its grade key is
        // left as it was.
        store().setIntegerForKey("ShopIndex" + std::to_string(dm.shopList.at(position)->slot), 0);
        dm.shopList.erase(dm.shopList.begin() + position);
    }
    static std::vector<int> slotsOf(const DataManager& dm) {
        std::vector<int> slots;
        for (const auto& offer : dm.shopList) slots.push_back(offer->slot);
        return slots;
    }
    static std::vector<int> itemsOf(const DataManager& dm) {
        std::vector<int> items;
        for (const auto& offer : dm.shopList) items.push_back(offer->itemId);
        return items;
    }
};

TEST_F(ShopTest, PriceOfEveryItem) {
    struct Case {
        int itemId;
        int price;
    };
    // The ids sit at the edges of the item groups: materials end at 39, swords at 62, helmets at
    // 108 and other items at 128. Ids outside 1 to 128 give price 0 and a log message.
    const Case cases[] = {{1, 1934},   {39, 3000},     {40, 3200}, {62, 301800}, {63, 3800}, {108, 299400},
                          {109, 4950}, {128, 2760000}, {0, 0},     {129, 0},     {-5, 0}};
    DataManager* dm = load();
    for (const Case& c : cases) {
        // Cleared for each row, or a message logged for an earlier id would count for this one.
        rt::LogSink::getInstance().clear();
        EXPECT_EQ(dm->GetSellPrice(c.itemId), c.price) << c.itemId;
        EXPECT_EQ(rt::LogSink::getInstance().contains("DataManager::GetSellPrice_OutofIndex"), c.price == 0)
            << c.itemId;
    }
}

TEST_F(ShopTest, RestockDrawsFourOffersAndStoresThem) {
    DataManager* dm = load();
    // A new smith's open recipes: swords, armour and helmets 0-3, 23-26, 46-49, then 69, 70, 79, 80.
    ASSERT_EQ(dm->unlockedRecipes.size(), 16u);
    // Each offer takes three draws: grade, roll and pick. A recipe pick gives the recipe's number
    // plus 40, so the last open recipe, 80, becomes item 120, while a material pick is the item id
    // itself.
    script({3, 5, 12,     // a material
            1, 1, 99,     // any open recipe: the last
            5, 2, 0,      // an open recipe for other items: the first of those
            2, 10, 39});  // a material
    dm->SettingShop();
    EXPECT_EQ(itemsOf(*dm), (std::vector<int>{12, 120, 109, 39}));
    EXPECT_EQ(slotsOf(*dm), (std::vector<int>{1, 2, 3, 4}));
    const int grades[] = {3, 1, 5, 2};
    // Grade does not enter the price: item 109 at grade 5 costs the same 4950 that GetSellPrice
    // gives for the bare id.
    const int prices[] = {2600, 6076, 4950, 3000};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(dm->shopList[s]->shopGrade, grades[s]) << s;
        EXPECT_EQ(dm->shopList[s]->price, prices[s]) << s;
        EXPECT_EQ(intKey("ShopIndex" + std::to_string(s + 1)), dm->shopList[s]->itemId);
        EXPECT_EQ(intKey("ShopGrade" + std::to_string(s + 1)), grades[s]);
    }
    EXPECT_EQ(dm->shopList[0]->name, "Mithril Ingot");
    // Rarity belongs to the item, while the shop grade, 3 for this offer, was drawn.
    EXPECT_EQ(dm->shopList[0]->rarity, 4);
    EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u);
}

TEST_F(ShopTest, OffersForOtherItemsComeFromTheOpenOnes) {
    struct Case {
        int draw;
        int itemId;
    };
    // The draw is a position in the list of sixteen open recipes, where other items hold 12 to 15.
    // A draw of 0 ends at position 12, recipe 69, hence item 109; 14 is recipe 79, item 119.
    const Case cases[] = {{0, 109}, {13, 110}, {14, 119}, {15, 120}};
    DataManager* dm = load();
    for (const Case& c : cases) {
        for (int roll : {2, 3}) {
            script({1, static_cast<double>(roll), static_cast<double>(c.draw)});
            // Scripts the other three offers as materials, so no draw is left to chance and none
            // remains for the next round.
            script({1, 5, 1, 1, 5, 1, 1, 5, 1});
            dm->SettingShop();
            EXPECT_EQ(dm->shopList[0]->itemId, c.itemId) << c.draw << " roll " << roll;
        }
    }
}

TEST_F(ShopTest, WithNoOpenRecipeEveryOfferIsAMaterial) {
    DataManager* dm = load();
    dm->unlockedRecipes.clear();
    // Rolls 1, 2 and 3 would pick recipes if one were open. With the list empty they fall back to
    // materials and still use three draws per offer.
    script({1, 1, 7, 2, 2, 8, 3, 3, 9, 4, 10, 10});
    dm->SettingShop();
    EXPECT_EQ(itemsOf(*dm), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u);
}

TEST_F(ShopTest, SameOffersAfterARestartUntilTheRestock) {
    storeOffer(1, 12, 3);
    storeOffer(2, 120, 1);
    storeOffer(3, 109, 5);
    storeOffer(4, 39, 2);
    DataManager* dm = load();
    EXPECT_EQ(itemsOf(*dm), (std::vector<int>{12, 120, 109, 39}));
    EXPECT_EQ(dm->shopList[2]->shopGrade, 5);
    EXPECT_EQ(dm->shopList[2]->price, 4950);

    // Exactly at the stored time the old stock still holds; the restock comes one second later.
    rt::Clock::getInstance().setFixed(kNow + 600);
    dm = restart();
    EXPECT_EQ(itemsOf(*dm), (std::vector<int>{12, 120, 109, 39}));

    rt::Clock::getInstance().setFixed(kNow + 601);
    // Queued before the restart because the load itself draws the new stock. The next restock is
    // then set 600 seconds after the current clock, 601 + 600 = 1201.
    script({1, 5, 1, 1, 5, 2, 1, 5, 3, 1, 5, 4});
    dm = restart();
    EXPECT_EQ(itemsOf(*dm), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(intKey("ShopRefrashTime"), kNow + 1201);
}

TEST_F(ShopTest, BoughtOffersStayGoneAfterARestart) {
    struct Case {
        std::vector<int> bought;  // positions in the stock as the hub shows it
        std::vector<int> slotsLeft;
    };
    // Positions refer to the list as it shrinks: buying 1 and then 1 again takes slots 2 and 3,
    // which leaves 1 and 4.
    const Case cases[] = {
        {{1, 1}, {1, 4}}, {{0, 0}, {3, 4}}, {{3, 0}, {2, 3}}, {{2, 1}, {1, 4}}, {{1, 1, 1}, {1}},
    };
    const int items[] = {12, 120, 109, 39};
    for (const Case& c : cases) {
        SetUp();
        for (int s = 1; s <= 4; ++s) storeOffer(s, items[s - 1], s);
        DataManager* dm = load();
        for (int position : c.bought) buy(*dm, position);
        dm = restart();
        EXPECT_EQ(slotsOf(*dm), c.slotsLeft);
        for (const auto& offer : dm->shopList) EXPECT_EQ(offer->itemId, items[offer->slot - 1]);
        // A purchase after the restart clears the right slot too.
        int first = dm->shopList[0]->slot;
        buy(*dm, 0);
        dm = restart();
        for (int slot : slotsOf(*dm)) EXPECT_NE(slot, first);
        EXPECT_EQ(dm->shopList.size(), c.slotsLeft.size() - 1);
    }
}

TEST_F(ShopTest, DamagedStoredOffersAreLeftOutOrReadWithinRange) {
    struct Case {
        int itemId;
        int grade;
        bool offered;
        int gradeRead;
    };
    // Grades outside 1 to 5 are read as 1, so 0, 9 and -2 all give 1 while 4 is kept. An item id
    // outside the table drops the offer altogether.
    const Case cases[] = {{5, 0, true, 1},    {5, 9, true, 1},   {5, -2, true, 1}, {5, 4, true, 4},
                          {200, 3, false, 0}, {-7, 3, false, 0}, {128, 5, true, 5}};
    for (const Case& c : cases) {
        SetUp();
        storeOffer(1, c.itemId, c.grade);
        DataManager* dm = load();
        // An ASSERT, so that a missing offer ends the test before shopList[0] is read.
        ASSERT_EQ(dm->shopList.size(), c.offered ? 1u : 0u) << c.itemId << "/" << c.grade;
        if (c.offered) {
            EXPECT_EQ(dm->shopList[0]->shopGrade, c.gradeRead) << c.itemId << "/" << c.grade;
            EXPECT_EQ(dm->shopList[0]->slot, 1);
        }
        EXPECT_EQ(intKey("ShopIndex1"), c.itemId);  // nothing saved is lost
    }
}

}  // namespace
