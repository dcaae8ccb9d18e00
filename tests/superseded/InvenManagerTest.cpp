// The earlier inventory manager: its starting gear, its view of the equipped lines, and removals
// that never take the worn piece.
#include "superseded/SupersededFixture.h"

namespace {

using InvenManagerTest = SupersededFixture;

TEST_F(InvenManagerTest, StartingGearOnlyWhenNoLiveGameHasStarted) {
    DataManager* dm = load();  // the live first start gives its own kit
    const int liveSwords = dm->getInven(0, 0);
    InvenManager* inven = InvenManager::getInstance();
    EXPECT_TRUE(store().getBoolForKey("isStartItem"));
    EXPECT_EQ(dm->getInven(0, 0), liveSwords);
    EXPECT_EQ(inven->swordLine, 0);

    // Without a live start, the manager gives and equips its own gear, once.
    releaseManagers();
    store().setBoolForKey("isStart", false);
    store().setBoolForKey("isStartItem", false);
    InvenManager::getInstance();
    EXPECT_EQ(dm->getInven(0, 0), liveSwords + 1);
    EXPECT_EQ(dm->getInven(23, 0), 2);
    EXPECT_EQ(dm->getInven(46, 0), 2);
    releaseManagers();
    InvenManager::getInstance();
    EXPECT_EQ(dm->getInven(0, 0), liveSwords + 1);
}

TEST_F(InvenManagerTest, NothingEquippedIsNoLineAtAll) {
    load();
    store().setIntegerForKey("Sword", 0);
    store().setIntegerForKey("Armor", 0);
    store().setIntegerForKey("Helmet", 0);
    InvenManager* inven = InvenManager::getInstance();
    EXPECT_EQ(inven->swordLine, -1);
    EXPECT_EQ(inven->armorLine, -1);
    EXPECT_EQ(inven->helmetLine, -1);
    EXPECT_FALSE(inven->lines[22].equipped);  // "Armor" + 22 with nothing worn
    EXPECT_FALSE(inven->lines[45].equipped);
}

TEST_F(InvenManagerTest, SellKeepsTheWornPiece) {
    struct Case {
        const char* name;
        int grade0, grade1, request;
        int left0, left1;
    } cases[] = {
        {"worn grade partly", 2, 5, 3, 1, 3},
        {"only the worn piece", 1, 0, 2, 1, 0},
        {"fewer than a grade holds", 4, 0, 2, 2, 0},
        {"more than the line holds", 3, 1, 10, 1, 0},
    };
    DataManager* dm = load();  // sword 1 at grade 0 is worn
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->setInven(0, 0, c.grade0);
        dm->setInven(0, 1, c.grade1);
        InvenManager::getInstance()->SellItem(0, c.request);
        EXPECT_EQ(dm->getInven(0, 0), c.left0);
        EXPECT_EQ(dm->getInven(0, 1), c.left1);
    }
}

TEST_F(InvenManagerTest, AnEmptyLineIsNotOwned) {
    load();
    InvenManager* inven = InvenManager::getInstance();
    EXPECT_FALSE(inven->lines[5].owned);
    EXPECT_EQ(inven->lines[5].total, 0);
    EXPECT_TRUE(inven->lines[0].owned);
}

}  // namespace
