// The item popup: the material and gear layouts by item id, the stat ranges of the lowest and best
// grades, an id outside the item table refused before any table is read, one popup at a time, and
// closing by the backdrop with the button sound.
#include <gtest/gtest.h>

#include "application/ItemInfoManager.h"
#include "runtime/platform/Log.h"
#include "smithy/PopupFixture.h"

namespace smithy_test {
namespace {

// Opens the item popup through its single manager on the fixture's host layer, then looks through
// the scene for the pictures and texts it put there. The manager's own fields tell whether it is
// open and which item it holds. That state outlives a call, so the later tests check that a
// refusal, a tap on the backdrop or a lost layer leaves the manager able to open the next popup.
struct PopupCase {
    const char* name;
    int itemId;
    const char* panel;
    const char* picture;
    const char* firstRange;   // "" when the layout shows none
    const char* secondRange;  // "" for the material layout
    int kind;
};

// Ids 39 and 40 stand on either side of the change from the material to the gear layout. Picture
// numbers start again at 1 for swords, armour and etc items, but the gifts carry on in the etc
// folder: 109 is itemetc1 and 119 is itemetc11, although their kinds are 4 and 5.
const PopupCase kCases[] = {
    {"LastMaterial", 39, ItemInfoManager::kMaterialPanelPicture, "item/material/item39.png", "", "", 0},
    {"FirstSword", 40, ItemInfoManager::kGearPanelPicture, "item/sword/itemsword1.png", "10-27", "7-19", 1},
    {"FirstArmour", 63, ItemInfoManager::kGearPanelPicture, "item/armor/itemarmor1.png", "", "", 2},
    {"FirstEtcItem", 109, ItemInfoManager::kGearPanelPicture, "item/etc/itemetc1.png", "", "1485-3712", 4},
    {"FirstGift", 119, ItemInfoManager::kGearPanelPicture, "item/etc/itemetc11.png", "", "6-15", 5},
};

class ItemInfoLayoutTest : public PopupFixture, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(ItemInfoLayoutTest, ShowsTheLayoutOfTheItemsKind) {
    const PopupCase& c = GetParam();
    ItemInfoManager* pop = ItemInfoManager::getInstane();
    pop->CreateItmeInfoPop(host, 5, c.itemId);
    frames(1);
    EXPECT_TRUE(pop->isOpen());
    EXPECT_TRUE(hasPicture(c.panel));
    EXPECT_TRUE(hasPicture(c.picture));
    EXPECT_EQ(pop->itemKind, c.kind);
    // An empty range is skipped, not checked for absence, so the armour row says nothing about
    // ranges.
    if (*c.firstRange) {
        EXPECT_TRUE(hasText(c.firstRange)) << c.firstRange;
    }
    if (*c.secondRange) {
        EXPECT_TRUE(hasText(c.secondRange)) << c.secondRange;
    }
    // The panel stands one above the order passed in: 5 gives 6.
    EXPECT_EQ(pop->panel->getLocalZOrder(), 6);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemInfoLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupFixture, EtcItemShowsGoldOnTheLeftAndNoFirstRange) {
    ItemInfoManager::getInstane()->CreateItmeInfoPop(host, 5, 109);
    EXPECT_TRUE(hasPicture("gear/stat_gold.png"));
    // hasText would be content with two equal ranges, so the matches are counted.
    int ranges = 0;
    for (const std::string& t : texts())
        if (t == "1485-3712") ++ranges;
    EXPECT_EQ(ranges, 1);  // only the right-hand range
}

TEST_F(PopupFixture, MaterialShowsWhereItDropsAndHowManyAreOwned) {
    // The count goes into the store first. Dropping the data manager and making it again then
    // loads the 7 from there.
    rt::KeyValueStore::getInstance().setIntegerForKey("Item1Num", 7);
    DataManager::ReleaseInstance();
    DataManager::get_instance();
    ItemInfoManager::getInstane()->CreateItmeInfoPop(host, 5, 1);
    EXPECT_TRUE(hasText("7"));
    EXPECT_TRUE(hasText("Drop Area"));
    EXPECT_FALSE(ItemInfoManager::getInstane()->dropAreas[0].empty());
}

TEST_F(PopupFixture, IdsOutsideTheItemTableOpenNothing) {
    ItemInfoManager* pop = ItemInfoManager::getInstane();
    for (int id : {0, 129, 200, 201, 100000}) {
        SCOPED_TRACE(id);
        // Cleared for each id, so the message found below belongs to this id and not to an earlier
        // one.
        rt::LogSink::getInstance().clear();
        pop->CreateItmeInfoPop(host, 5, id);
        EXPECT_FALSE(pop->isOpen());
        EXPECT_EQ(pop->ready, 1);
        EXPECT_TRUE(rt::LogSink::getInstance().contains("not info"));
        // A name still empty shows that the refusal came before any item data was taken over.
        EXPECT_TRUE(pop->name.empty());
    }
    // A valid id must still open after five refusals, so none of them may leave the manager marked
    // as busy.
    pop->CreateItmeInfoPop(host, 5, 40);
    EXPECT_TRUE(pop->isOpen());
}

TEST_F(PopupFixture, ASecondOpenWhileOneIsOpenChangesNothing) {
    ItemInfoManager* pop = ItemInfoManager::getInstane();
    pop->CreateItmeInfoPop(host, 5, 40);
    // Kept as a copy, because a reference would follow any change the second call made and the
    // comparison would always hold.
    const std::string first = pop->name;
    // A material on purpose: its panel differs from the gear panel, so a second popup would show
    // by its picture.
    pop->CreateItmeInfoPop(host, 5, 1);
    EXPECT_EQ(pop->name, first);
    EXPECT_FALSE(hasPicture(ItemInfoManager::kMaterialPanelPicture));
}

TEST_F(PopupFixture, TappingTheBackdropClosesWithTheButtonSound) {
    ItemInfoManager* pop = ItemInfoManager::getInstane();
    pop->CreateItmeInfoPop(host, 5, 40);
    frames(1);
    tap(rt::Vec2(20.0f, 20.0f));  // outside the panel
    frames(1);
    EXPECT_FALSE(pop->isOpen());
    // The whole list is compared, so opening the popup must be silent and closing it must sound
    // exactly once.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/button1.wav"});
    EXPECT_FALSE(hasPicture(ItemInfoManager::kGearPanelPicture));
    EXPECT_FALSE(hasPicture(ItemInfoManager::kBackdropPicture));
    // The manager must be ready for another item straight after a close.
    pop->CreateItmeInfoPop(host, 5, 1);
    EXPECT_TRUE(pop->isOpen());
}

TEST_F(PopupFixture, APopupWhoseLayerWentAwayCountsAsClosed) {
    ItemInfoManager* pop = ItemInfoManager::getInstane();
    pop->CreateItmeInfoPop(host, 5, 40);
    // Takes the popup away together with its layer, without the manager being asked to close it.
    host->removeFromParentAndCleanup(true);
    frames(1);
    rt::Layer* next = rt::Layer::create();
    scene->addChild(next);
    // If the manager still counted the lost popup as open, the rule of one popup at a time would
    // refuse this one.
    pop->CreateItmeInfoPop(next, 5, 1);
    EXPECT_TRUE(pop->isOpen());
    EXPECT_TRUE(hasPicture(ItemInfoManager::kMaterialPanelPicture));
}

}  // namespace
}  // namespace smithy_test
