// The equipment, gift and sell lists built from the inventory, and giving a gift.
#include <string>
#include <vector>

#include "StateFixture.h"

namespace {

// Each test writes its inventory straight into the store and then loads. "isStart" keeps the
// starting equipment out of the lists, and a restock time 600 seconds ahead keeps the shop from
// being restocked during the load.
class ListsTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
    }

    // Writes to the store only, so it has to run before load(). For example own(79, 0, 2) sets
    // "Inven79_0Num" to 2.
    static void own(int index, int grade, int count) {
        store().setIntegerForKey("Inven" + std::to_string(index) + "_" + std::to_string(grade) + "Num",
                                 count);
    }
    static void equipSword(int number, int grade) {
        store().setIntegerForKey("Sword", number);
        store().setIntegerForKey("SwordGrade", grade);
    }

    // (InvenIndex, grade) of each entry, in list order.
    static std::vector<std::pair<int, int>> rows(const std::vector<stEquipMent*>& list) {
        std::vector<std::pair<int, int>> out;
        for (const stEquipMent* e : list) out.emplace_back(e->invenIndex, e->grade);
        return out;
    }
};

TEST_F(ListsTest, EquippedPieceIsMarkedAndSoldOnlyWhenThereIsAnother) {
    struct Case {
        const char* name;
        int count;
        int sortKey;
        int sellable;
    };
    // A worn piece with no spare gets sort key 0, which puts it at the head of the list, and
    // cannot be sold. With a spare the key is 3000000 less the price of 800, and one sell entry
    // appears.
    const Case cases[] = {{"the only one", 1, 0, 0}, {"one of two", 2, 3000000 - 800, 1}};
    for (const Case& c : cases) {
        SetUp();
        own(0, 0, c.count);
        equipSword(1, 0);
        DataManager* dm = load();
        dm->LoadInven();
        dm->createEquip(1);
        ASSERT_EQ(dm->swordList.size(), 1u) << c.name;
        EXPECT_EQ(dm->swordList[0]->equipped, 1) << c.name;
        EXPECT_EQ(dm->swordList[0]->count, c.count) << c.name;
        EXPECT_EQ(dm->swordList[0]->sortKey, c.sortKey) << c.name;
        EXPECT_EQ(dm->sellCount[0], c.sellable) << c.name;
        EXPECT_EQ(dm->sellList.size(), static_cast<size_t>(c.sellable)) << c.name;
    }
}

TEST_F(ListsTest, EntryShowsItsGradeScaledStatsAndPrice) {
    struct Case {
        int kind;
        int index;
        int grade;
        const char* icon;
        const char* gradePicture;
        int statA;
        int statB;
        int price;
    };
    // The same sword at grades 4 and 0 shows that both stats and the price follow the grade: 18 x
    // 1.5 = 27, and 13 x 1.5 = 19.5 is cut to 19. The doll has a single stat, so its second one
    // stays 0.
    const Case cases[] = {
        {1, 0, 4, "item/sword/itemsword1.png", "info/tier5.png", 27, 19, 3200},
        {1, 0, 0, "item/sword/itemsword1.png", "info/tier1.png", 10, 7, 800},
        {4, 79, 0, "item/etc/itemetc11.png", "info/tier1.png", 6, 0, 1250},  // Gnome Doll
    };
    for (const Case& c : cases) {
        SetUp();
        own(c.index, c.grade, 1);
        DataManager* dm = load();
        dm->LoadInven();
        dm->createEquip(c.kind);
        const stEquipMent& e = *(c.kind == 1 ? dm->swordList : dm->etcList).at(0);
        EXPECT_EQ(e.icon, c.icon);
        EXPECT_EQ(e.gradePicture, c.gradePicture);
        EXPECT_EQ(e.frame, "info/item_line1.png");
        EXPECT_EQ(e.statA, c.statA) << c.index << "/" << c.grade;
        EXPECT_EQ(e.statB, c.statB) << c.index << "/" << c.grade;
        EXPECT_EQ(e.price, c.price) << c.index << "/" << c.grade;
        EXPECT_EQ(e.equipped, 0);
    }
}

TEST_F(ListsTest, EquipmentListHeadsWithTheWornPieceThenDearestFirst) {
    own(0, 0, 1);  // Wood Sword, worn
    own(2, 2, 1);  // Leather Sword 3025
    own(1, 2, 2);  // Solid Wood Sword 4350
    own(4, 2, 1);  // Bone Sword 6100
    own(0, 3, 1);  // Wood Sword tier 2: 1600 x 1.3 = 2080
    equipSword(1, 0);
    DataManager* dm = load();
    dm->LoadInven();
    // LoadInven alone leaves the entries in inventory order, by line and then by grade; the
    // sorting happens in createEquip.
    EXPECT_EQ(rows(dm->swordList),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {1, 2}, {2, 2}, {4, 2}}));
    dm->createEquip(1);
    // The worn piece leads although it is the cheapest at 800. The others follow by falling price:
    // 6100, 4350, 3025, 2080.
    EXPECT_EQ(rows(dm->swordList),
              (std::vector<std::pair<int, int>>{{0, 0}, {4, 2}, {1, 2}, {2, 2}, {0, 3}}));
    // The sell list keeps inventory order and leaves the worn single piece out.
    EXPECT_EQ(rows(dm->sellList), (std::vector<std::pair<int, int>>{{0, 3}, {1, 2}, {2, 2}, {4, 2}}));
}

TEST_F(ListsTest, SellListRunsOverAllFourKindsInOrder) {
    own(23, 0, 1);  // Wooden Armor, worn
    own(24, 1, 1);
    own(46, 0, 2);  // Leaf Hat, worn, one spare
    own(69, 0, 3);  // Sticky Lump
    own(79, 2, 1);  // Gnome Doll
    own(5, 0, 1);
    store().setIntegerForKey("Armor", 1);
    store().setIntegerForKey("Helmet", 1);
    DataManager* dm = load();
    dm->LoadInven();
    // Each call appends its own kind to the shared sell list, so the order of the calls is the
    // order of the list.
    for (int kind = 1; kind <= 4; ++kind) dm->createEquip(kind);
    EXPECT_EQ(rows(dm->sellList),
              (std::vector<std::pair<int, int>>{{5, 0}, {24, 1}, {46, 0}, {69, 0}, {79, 2}}));
    EXPECT_EQ(std::vector<int>(dm->sellCount, dm->sellCount + 4), (std::vector<int>{1, 1, 1, 2}));

    // Built again without LoadInven the kinds are appended a second time; LoadInven starts afresh.
    dm->createEquip(4);
    // The five entries from before plus the two of kind 4 again make seven, so a caller that
    // rebuilds the lists must run LoadInven first.
    EXPECT_EQ(dm->sellList.size(), 7u);
    dm->LoadInven();
    EXPECT_TRUE(dm->sellList.empty());
}

TEST_F(ListsTest, GiftsAreTheOtherItemsFromTheGnomeDollOn) {
    own(69, 0, 1);  // Sticky Lump (109)
    own(78, 0, 1);  // ItemId 118
    own(79, 0, 2);  // Gnome Doll (119)
    own(88, 4, 1);  // Tiara (128)
    DataManager* dm = load();
    dm->LoadInven();
    EXPECT_EQ(dm->etcList.size(), 4u);
    EXPECT_EQ(rows(dm->giftList), (std::vector<std::pair<int, int>>{{79, 0}, {88, 4}}));
    dm->createGift();
    EXPECT_EQ(dm->giftList[0]->statA, 6);
    EXPECT_EQ(dm->giftList[0]->icon, "item/etc/itemetc11.png");
    EXPECT_EQ(dm->giftList[0]->name, "Gnome Doll");
}

TEST_F(ListsTest, GivingAGiftRaisesLoveWithinItsMaximumAndTakesOnePiece) {
    struct Case {
        int love;
        int maxLove;
        int loveAfter;
    };
    // The doll is worth 6 love: 10 becomes 16, 48 would become 54 and stops at 50, and 50 stays
    // where it is. The piece is used up even when love cannot rise.
    const Case cases[] = {{10, 50, 16}, {48, 50, 50}, {50, 50, 50}};
    for (const Case& c : cases) {
        SetUp();
        store().setIntegerForKey("LOVE", c.love);
        store().setIntegerForKey("MAXLOVE", c.maxLove);
        own(79, 0, 2);
        DataManager* dm = load();
        dm->LoadInven();
        dm->createGift();
        dm->UseGift(0);
        EXPECT_EQ(dm->love, c.loveAfter) << c.love;
        EXPECT_EQ(intKey("LOVE"), c.loveAfter) << c.love;
        EXPECT_EQ(dm->getInven(79, 0), 1) << c.love;
        // The logged number is the count before the gift is taken, so it reads 2 although one
        // piece is left.
        EXPECT_TRUE(rt::LogSink::getInstance().contains("Gift index : 79[0],  num : 2, stat : 6"));
    }
}

TEST_F(ListsTest, GiftOutsideTheListChangesNothing) {
    own(79, 0, 1);
    store().setIntegerForKey("LOVE", 10);
    store().setIntegerForKey("MAXLOVE", 50);
    DataManager* dm = load();
    dm->LoadInven();
    dm->createGift();
    // The list holds one entry, so 1 is the first position past its end. The other two lie below
    // the start and far beyond the end; none may change love or take the piece.
    for (int position : {-1, 1, 40}) dm->UseGift(position);
    EXPECT_EQ(dm->love, 10);
    EXPECT_EQ(dm->getInven(79, 0), 1);
}

}  // namespace
