// Pictures of the hub's popups as a player sees them, for the README: the talk menu, the equipment,
// the shop, the options and the bracket. Each is taken once its fade-in has ended; the pictures go
// to $POPUP_SCREENS_DIR when set, else to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PopupFixture.h"

namespace {

class PopupPicturesTest : public popups_test::PopupFixture {
  protected:
    std::string pathOf(const std::string& name) const {
        const char* dir = std::getenv("POPUP_SCREENS_DIR");
        const std::filesystem::path folder =
            dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "popup-screens";
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }
    void picture(const std::string& name) {
        game->advance(0.6);
        const std::string path = pathOf(name);
        ASSERT_TRUE(game->screenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
    void toRoom() {
        ui->doMainButton(kTabRoom);
        game->advance(0.6);
    }
    // The room tab, then taps through the knight's greeting until the talk menu stands.
    void toTalkMenu() {
        toRoom();
        for (int i = 0; i < 20 && !(ui->popupState == kPopupTalk && talk()->TalkState == 0); ++i) {
            game->tap(320.0f, 100.0f);
            game->advance(0.3);
        }
        ASSERT_EQ(ui->popupState, kPopupTalk);
        ASSERT_EQ(talk()->TalkState, 0);
    }
};

TEST_F(PopupPicturesTest, TalkMenu) {
    enterSettledHub();
    toTalkMenu();
    picture("talk-menu.png");
    EXPECT_TRUE(game->isReallyVisible(label("Choice 1")));
}

TEST_F(PopupPicturesTest, Equipment) {
    enterSettledHub();
    toTalkMenu();
    ui->equipKind = 2;
    ui->doTalkEvent(1);
    for (int i = 0; i < 20 && ui->popupState != kPopupEquip; ++i) {  // her answer, then the popup
        game->tap(320.0f, 100.0f);
        game->advance(0.3);
    }
    ASSERT_EQ(ui->popupState, kPopupEquip);
    picture("equipment.png");
    EXPECT_TRUE(game->isReallyVisible(label(labelRow(53))));
}

TEST_F(PopupPicturesTest, ShopBuyList) {
    enterSettledHub();
    ui->shopPage = 2;
    ui->createShop();
    picture("shop-buy.png");
    EXPECT_TRUE(game->isReallyVisible(label(labelRow(56))));
}

TEST_F(PopupPicturesTest, ShopSellList) {
    enterSettledHub();
    ui->shopPage = 1;
    ui->createShop();
    picture("shop-sell.png");
    EXPECT_TRUE(game->isReallyVisible(label(labelRow(57))));
}

TEST_F(PopupPicturesTest, Options) {
    enterSettledHub();
    data->tutorialDone = 1;
    ui->doOPTION();
    picture("options.png");
    EXPECT_TRUE(game->isReallyVisible(label(labelRow(229))));
}

TEST_F(PopupPicturesTest, BracketInTheSemifinal) {
    enterSettledHub();
    toRoom();
    tour()->currentLeague = 1;
    tour()->setLeague(1);
    ui->createTourList();
    tour()->currentRound = 1;
    tour()->setLeague(1);
    ui->doLeagueContinue();
    game->advance(1.5);
    picture("bracket.png");
    EXPECT_TRUE(game->isReallyVisible(label("Ria")));
}

}  // namespace
