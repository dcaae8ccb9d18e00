// The shop on the real hub: buying with enough and too little gold, selling, a restock under an open
// buy list, and the tutorial's sale.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/Sprite.h"
#include "runtime/ui/ScrollView.h"

namespace {

class ShopScreenTest : public popups_test::PopupFixture {
  protected:
    // A known stock: a material, a sword of shop grade 5, an etc item, another material.
    void seedStock() {
        seedSave();
        rt::KeyValueStore& kv = game->store();
        const int items[4] = {1, 41, 110, 2};
        const int grades[4] = {1, 5, 2, 3};
        for (int slot = 1; slot <= 4; ++slot) {
            kv.setIntegerForKey("ShopIndex" + std::to_string(slot), items[slot - 1]);
            kv.setIntegerForKey("ShopGrade" + std::to_string(slot), grades[slot - 1]);
        }
        kv.setIntegerForKey("ShopRefrashTime", static_cast<int>(game->now() + 600));
    }
    void openShop(int page) {
        ui->shopPage = page;
        ui->createShop();
        game->advance(0.2);
    }
    // The Buy or Sell button of list row i.
    rt::MenuItem* rowButton(int i) {
        const std::string caption = labelRow(ui->shopPage == 2 ? 56 : 57);
        std::vector<rt::MenuItem*> buttons;
        for (rt::Label* l : game->findByText(caption))
            if (auto* b = dynamic_cast<rt::MenuItem*>(l->getParent())) buttons.push_back(b);
        // Rows stand top to bottom; the buttons were made in row order.
        return i < static_cast<int>(buttons.size()) ? buttons[i] : nullptr;
    }
    void press(rt::MenuItem* button) {
        ASSERT_NE(button, nullptr);
        button->activate();
        game->frames(2);
    }
};

TEST_F(ShopScreenTest, BuyingASwordGivesThePieceAtTheShopGradeAndTakesTheGold) {
    seedStock();
    make().store().setIntegerForKey("GOLD", 20000);
    enterHub();
    ASSERT_EQ(data->shopList.size(), 4u);
    const int price = data->shopList[1]->price;
    EXPECT_EQ(price, data->GetSellPrice(41));
    openShop(2);
    EXPECT_EQ(ui->buyListShown, 1);
    press(rowButton(1));
    EXPECT_EQ(data->gold, 20000 - price);
    EXPECT_EQ(key("GOLD"), 20000 - price);
    EXPECT_EQ(key("Inven1_4Num"), 1);  // shop grade 5 is ItemGrade 4
    EXPECT_EQ(key("ShopIndex2"), 0);
    EXPECT_EQ(ui->shopRowCount, 3);
    EXPECT_EQ(ui->moneyLabel->getString(), std::to_string(20000 - price));
}

TEST_F(ShopScreenTest, TooLittleGoldBuysNothing) {
    seedStock();
    enterHub();
    data->gold = data->shopList[1]->price - 1;
    openShop(2);
    press(rowButton(1));
    EXPECT_EQ(data->gold, data->shopList[1]->price - 1);
    EXPECT_EQ(data->shopList.size(), 4u);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/button2.wav");
}

TEST_F(ShopScreenTest, GoldEqualToThePriceBuysAndLeavesNone) {
    seedStock();
    enterHub();
    data->gold = data->shopList[0]->price;
    openShop(2);
    press(rowButton(0));
    EXPECT_EQ(data->gold, 0);
    EXPECT_EQ(data->itemInfo[0].count, 1);
    EXPECT_EQ(key("Item1Num"), 1);
}

TEST_F(ShopScreenTest, ARestockUnderTheBuyListNeverBuysAnotherItemThanTheRowShows) {
    seedStock();
    enterHub();
    openShop(2);
    rt::MenuItem* shown = rowButton(1);
    rt::Random::getInstance().script({3, 5});  // the new first slot: a material for a roll of 5
    data->SettingShop();                        // the refresh tick's restock
    const int gold = data->gold;
    press(shown);
    EXPECT_EQ(data->gold, gold);
    EXPECT_EQ(data->shopList.size(), 4u);
    EXPECT_NE(label(data->shopList[0]->name), nullptr);  // the list now shows the new stock
}

TEST_F(ShopScreenTest, SellingTheSpareArmourPaysItsPriceAndTheWornPieceIsNotForSale) {
    seedStock();
    enterHub();
    openShop(1);
    ASSERT_EQ(ui->shopRowCount, 2);  // the spare armour and the gifts; the worn single pieces are not listed
    const stEquipMent spare = *data->sellList[0];
    EXPECT_EQ(spare.invenIndex, 24);
    press(rowButton(0));
    EXPECT_EQ(data->gold, 5000 + spare.price);
    EXPECT_EQ(key("Inven24_2Num"), 0);
    EXPECT_EQ(ui->shopRowCount, 1);
    EXPECT_EQ(ui->popupState, kPopupShop);
}

TEST_F(ShopScreenTest, AGiftsLoveValueStandsBesideItsHeartNotOnIt) {
    seedStock();
    enterHub();
    openShop(1);
    const std::vector<rt::Sprite*> hearts = game->findByPicture("gear/stat_love.png");
    ASSERT_EQ(hearts.size(), 1u);  // the gifts' row
    const rt::Label* value = nullptr;
    for (rt::Label* l : game->findByText(std::to_string(data->sellList[1]->statA)))
        if (l->getParent() == hearts[0]->getParent()) value = l;
    ASSERT_NE(value, nullptr);
    const rt::Rect heart = hearts[0]->getBoundingBox();
    EXPECT_FALSE(heart.intersectsRect(value->getBoundingBox()));
    EXPECT_GE(value->getBoundingBox().getMinX(), heart.getMaxX());
}

TEST_F(ShopScreenTest, TheTutorialSaleIsPointedAtOnTheButtonWhereverItStands) {
    seedStock();
    make().store().setIntegerForKey("Inven25_0Num", 1);  // a second spare armour: two armour rows
    enterHub();
    data->tutorialStep = 16;
    openShop(1);
    EXPECT_EQ(data->tutorialStep, 17);
    rt::MenuItem* sell = rowButton(0);
    ASSERT_NE(sell, nullptr);
    const rt::Rect box = sell->getBoundingBox();
    const rt::Vec2 onScreen = sell->getParent()->convertToWorldSpace(rt::Vec2(box.getMidX(), box.getMidY()));
    std::vector<rt::Sprite*> pointers = game->findByPicture("tutorial/tutorial.png");
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_NEAR(pointers[0]->getPositionX(), onScreen.x, 1.0f);
    EXPECT_NEAR(pointers[0]->getPositionY(), onScreen.y, 120.0f);  // beside the button, not 490 above it
    press(sell);
    EXPECT_EQ(data->tutorialStep, 19);  // 18 from the sale, then the hunt tab's pointer
}

TEST_F(ShopScreenTest, TheTutorialSaleWithoutArmourDoesNotLockTheShop) {
    seedStock();
    make().store().setIntegerForKey("Inven24_2Num", 0);  // no armour to sell, only the gifts
    enterHub();
    data->tutorialStep = 16;
    openShop(1);
    EXPECT_EQ(ui->shopRowCount, 1);
    EXPECT_GE(data->tutorialStep, 18);
    ASSERT_TRUE(tapCaption(labelRow(21)));  // Close answers
    EXPECT_EQ(ui->popupState, kPopupNone);
}

}  // namespace
