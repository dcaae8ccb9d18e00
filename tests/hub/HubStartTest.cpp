// What the hub opens on, and how it treats the knight's hunt, the back key and the exit question.
#include "HubFixture.h"
#include "application/WebviewManager.h"
#include "runtime/app/Director.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/SimulManager.h"
#include "tournament/TourManager.h"

namespace hub_test {
namespace {

class HubStartTest : public HubFixture {};

TEST_F(HubStartTest, AnOrdinaryStartOpensTheSmithyWithTheTabBarAndTheClockRunning) {
    enterHub();
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    EXPECT_EQ(ui->hostLayer, hubLayer()->getChildLayer());
    for (int i = 0; i < UIManager::kTabCount; ++i) ASSERT_NE(ui->tabButtons[i], nullptr);
    EXPECT_EQ(ui->tabButtons[kTabSmithy]->getPictureName(), "main/botton_mainmenu_on2.png");
    EXPECT_EQ(ui->tabButtons[kTabRoom]->getPictureName(), "main/botton_mainmenu1.png");
    EXPECT_EQ(ui->tabLabels[kTabRoom]->getString(), "Room");
    EXPECT_TRUE(hubLayer()->isScheduled(MainScene::kTickKey));
    EXPECT_TRUE(logged("MAINSCENE_LOADDATA_END"));
}

// Games booted one after another in one process (tests, benchmarks) each reach their own hub: the
// clean-up lets the interface layer go with the game, and a hub scene takes the managers as they
// are now, never those of a game already gone.
TEST_F(HubStartTest, ASecondGameInOneProcessGetsAHubOfItsOwn) {
    enterHub();
    game.reset();
    EXPECT_EQ(UIManager::peekInstance(), nullptr) << "the clean-up kept the interface layer";
    enterHub();
    EXPECT_EQ(ui->data, DataManager::get_instance());
    EXPECT_EQ(ui->simul, SimulManager::getInstance());
    EXPECT_EQ(ui->statusGold, std::to_string(ui->data->gold));
}

TEST_F(HubStartTest, ANewHubSceneTakesAManagerMadeAnewSince) {
    enterHub();
    SimulManager::releaseInstance();
    ui->simul = nullptr;  // what it held is gone (a new one may even reuse its address)
    SimulManager* fresh = SimulManager::getInstance();
    rt::Director::getInstance()->replaceScene(MainScene::createScene());
    game->frames(2);
    ASSERT_NE(hubLayer(), nullptr);
    EXPECT_EQ(ui->simul, fresh);
}

struct HuntEndCase {
    const char* name;
    int64_t endFromNow;  // seconds after the hub's first frame
    int hunting;
};

class HuntingFlagTest : public HubFixture, public ::testing::WithParamInterface<HuntEndCase> {};

TEST_P(HuntingFlagTest, TheKnightIsAwayOnlyWhileTheStoredEndLiesAhead) {
    make();
    // The hub is built 2.5 s of frames after the boot (logo, title, fade).
    const int64_t hubStart = game->now() + 2;
    game->store().setIntegerForKey("HuntType", 1);
    game->store().setStringForKey("HuntEndTime", std::to_string(hubStart + GetParam().endFromNow));
    enterHub();
    EXPECT_EQ(data->huntingNow, GetParam().hunting);
}

INSTANTIATE_TEST_SUITE_P(Ends, HuntingFlagTest,
                         ::testing::Values(HuntEndCase{"past", -50, 0}, HuntEndCase{"ahead", 10, 1},
                                           // further ahead than a hunt on ground 1 lasts (19 s): the
                                           // clock went back, and the hunt counts as ended
                                           HuntEndCase{"clockWentBack", 3600, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubStartTest, ALeagueInProgressReopensTheRoomWithTheKnight) {
    make();
    enterHub();
    TourManager::get_instance()->currentLeague = 2;
    rt::Director::getInstance()->replaceScene(MainScene::createScene());
    game->frames(2);
    EXPECT_EQ(ui->knightShown, 1);
    EXPECT_FALSE(game->findByPicture("main/character/base_body.png").empty());
}

TEST_F(HubStartTest, TheBackKeyOpensAndClosesTheExitQuestion) {
    enterHub();
    game->back();
    game->frames(1);
    EXPECT_EQ(ui->exitShown, 1);
    EXPECT_FALSE(ui->exitLayer->getChildren().empty());
    game->back();
    game->frames(1);
    EXPECT_EQ(ui->exitShown, 0);
    EXPECT_TRUE(ui->exitLayer->getChildren().empty());
    EXPECT_FALSE(game->hasQuit());
}

TEST_F(HubStartTest, TheBackKeyClosesTheWebPageFirst) {
    enterHub();
    WebviewManager* web = WebviewManager::get_instance();
    web->openWebview();
    ASSERT_EQ(web->hidden, 0);
    game->back();
    game->frames(1);
    EXPECT_EQ(web->hidden, 1);
    EXPECT_EQ(ui->exitShown, 0);
    game->back();
    game->frames(1);
    EXPECT_EQ(ui->exitShown, 1);
}

TEST_F(HubStartTest, NoClosesTheExitQuestionAndYesEndsTheGame) {
    enterHub();
    ui->AndBackButton();
    ui->doEXIT(0);
    EXPECT_EQ(ui->exitShown, 0);
    EXPECT_FALSE(rt::Director::getInstance()->isEnding());
    ui->AndBackButton();
    ui->doEXIT(1);
    EXPECT_TRUE(rt::Director::getInstance()->isEnding());
}

}  // namespace
}  // namespace hub_test
