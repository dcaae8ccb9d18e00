// A hunt that runs out while the hub shows something else: whatever screen, popup, dialog or
// window switch it ends under, her return is announced, its diary shown and its result paid
// exactly once, and the player comes back to what was open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PopupFixture.h"
#include "application/ItemInfoManager.h"
#include "application/RecallPopup.h"
#include "hunting/HuntScene.h"
#include "runtime/app/Director.h"
#include "runtime/scene/Scene.h"
#include "state/GameRecords.h"
#include "story/DiaryManager.h"

namespace {

constexpr int kConfirmRow = 211;
constexpr int64_t kHuntSeconds = 4;

class HuntReturnTest : public popups_test::PopupFixture {
  public:
    // What a case opens before her time runs out.
    UIManager& hub() { return *ui; }
    void openTab(int tab) { tapTab(tab); }
    // The shop tab, its merchant's greeting read to its end: the shop popup over the room.
    void openShop() {
        tapTab(kTabShop);
        game->advance(0.6);
        for (int i = 0; i < 10 && ui->popupState != kPopupShop; ++i) {
            game->tap(320.0f, 568.0f);
            game->advance(0.3);
        }
        ASSERT_EQ(ui->popupState, kPopupShop);
    }

  protected:
    // A settled save whose knight is out on the first ground for a few more seconds.
    void enterWhileHunting() {
        seedSave();
        seedHunt(1, kHuntSeconds);
        enterHub();
        game->advance(1.0);
        ASSERT_EQ(data->huntingNow, 1);
    }
    bool noticeShown() const { return !game->textsOnScreen("is back", true).empty(); }
    // Taps the topmost visible text `text`; false when none shows.
    bool tapShown(const std::string& text) {
        const std::vector<rt::Node*> shown = game->textsOnScreen(text);
        if (shown.empty()) return false;
        const bool tapped = game->tap(shown.back());
        game->frames(2);
        return tapped;
    }
    // The result as rolled, read before it is paid.
    void takeResult() {
        ASSERT_NE(data->singleResult, nullptr);
        ASSERT_TRUE(data->singleResult->rewardPending);
        resultGold = data->singleResult->gold;
    }
    // Her time runs out and the hub brings her back; a second to spare.
    void runOut() { game->advance(static_cast<double>(kHuntSeconds) + 1.0); }
    // A switch to another window for `seconds`, and back; then the hub's next tick.
    void awayFor(double seconds) {
        game->goBackground();
        game->passTime(seconds);
        game->goForeground();
        game->advance(1.0);
    }
    // The open diary's pages, one tap each, until it closes; then the hub's next tick.
    void readDiary() {
        for (int i = 0; i < 30 && ui->diary->closed == 0; ++i) {
            game->tap(320.0f, 568.0f);
            game->advance(0.4);
        }
        ASSERT_EQ(ui->diary->closed, 1);
        game->advance(1.2);
    }
    // Confirm, then the diary's pages until it closes.
    void confirmAndRead() {
        ASSERT_TRUE(tapShown(ui->labelText(kConfirmRow)));
        game->advance(0.5);
        ASSERT_EQ(ui->diary->closed, 0) << "Confirm opens the diary of her hunt";
        EXPECT_EQ(data->diaryMode, 2);
        readDiary();
    }
    // Paid once: the gold moved by the result's own amount, and nothing waits any more.
    void expectPaidOnce(int goldBefore) {
        EXPECT_FALSE(recall_popup::huntResultWaits(*data));
        EXPECT_EQ(data->gold, goldBefore + resultGold);
        EXPECT_EQ(key("GOLD"), data->gold);
        game->advance(3.0);
        EXPECT_FALSE(noticeShown()) << "no second notice";
        EXPECT_EQ(data->gold, goldBefore + resultGold);
    }

    int resultGold = 0;
};

struct UnderCase {
    const char* name;
    std::function<void(HuntReturnTest&)> open;
    // What stands again once her diary is read: the popup state, and the tab.
    int popupAfter;
    int tabAfter;
};

void PrintTo(const UnderCase& c, std::ostream* out) { *out << c.name; }

class HuntEndsUnderTest : public HuntReturnTest, public ::testing::WithParamInterface<UnderCase> {};

TEST_P(HuntEndsUnderTest, HerReturnIsShownAndPaidOnceAndThePlayerComesBack) {
    enterWhileHunting();
    GetParam().open(*this);
    const int goldBefore = data->gold;
    runOut();
    EXPECT_EQ(data->huntingNow, 0);
    ASSERT_TRUE(noticeShown());
    takeResult();
    confirmAndRead();
    expectPaidOnce(goldBefore);
    EXPECT_EQ(ui->popupState, GetParam().popupAfter);
    EXPECT_EQ(ui->mainTab, GetParam().tabAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HuntEndsUnderTest,
    ::testing::Values(
        UnderCase{"Smithy", [](HuntReturnTest&) {}, kPopupNone, kTabSmithy},
        UnderCase{"RoomCountdown", [](HuntReturnTest& t) { t.openTab(kTabRoom); }, kPopupNone, kTabSmithy},
        UnderCase{"RecallQuestion",
                  [](HuntReturnTest& t) {
                      t.openTab(kTabRoom);
                      t.hub().closeRecall();
                  },
                  kPopupNone, kTabSmithy},
        UnderCase{"Options", [](HuntReturnTest& t) { t.hub().doOPTION(); }, kPopupOption, kTabSmithy},
        UnderCase{"Shop", [](HuntReturnTest& t) { t.openShop(); }, kPopupShop, kTabShop},
        UnderCase{"SmithyCategories", [](HuntReturnTest& t) { t.hub().createSmithBox(); }, kPopupNone, kTabSmithy},
        UnderCase{"RecipeList", [](HuntReturnTest& t) { t.hub().docreateSmith(1); }, kPopupNone, kTabSmithy},
        UnderCase{"ItemPopupOverTheRecipes",
                  [](HuntReturnTest& t) {
                      t.hub().docreateSmith(1);
                      t.hub().itemInfo->CreateItmeInfoPop(t.hub().recipeTopLayer, 5, 13);
                  },
                  kPopupNone, kTabSmithy},
        UnderCase{"OkDialog",
                  [](HuntReturnTest& t) {
                      t.hub().okKind = 2;
                      t.hub().createOK(t.hub().noticeLayer);
                  },
                  kPopupNone, kTabSmithy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuntReturnTest, UnderTheDiarysEventListHerReturnWaitsForTheListToClose) {
    enterWhileHunting();
    ui->doMainButton(kTabDiary);
    ASSERT_EQ(ui->diary->closed, 0);
    const int goldBefore = data->gold;
    game->advance(static_cast<double>(kHuntSeconds) + 2.0);
    EXPECT_FALSE(noticeShown()) << "nothing stands over the list's pages";
    EXPECT_EQ(data->diaryMode, 4) << "the open list keeps its mode";
    EXPECT_EQ(data->singleResult, nullptr) << "nothing is rolled under it";
    ui->diary->CloseDiary();
    game->advance(1.0);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    ASSERT_TRUE(noticeShown());
    takeResult();
    confirmAndRead();
    expectPaidOnce(goldBefore);
}

TEST_F(HuntReturnTest, UnderTheExitQuestionTheNoticeWaitsBeneathItUntilNo) {
    enterWhileHunting();
    game->back();
    ASSERT_EQ(ui->exitShown, 1);
    const int goldBefore = data->gold;
    runOut();
    takeResult();
    game->back();  // No: the question goes, the notice stands
    ASSERT_TRUE(noticeShown());
    confirmAndRead();
    expectPaidOnce(goldBefore);
}

TEST_F(HuntReturnTest, AWindowSwitchWithTheNoticeUpStillOpensHerHunt) {
    enterWhileHunting();
    const int goldBefore = data->gold;
    runOut();
    takeResult();
    awayFor(1.0);
    ASSERT_TRUE(noticeShown());
    confirmAndRead();
    expectPaidOnce(goldBefore);
}

TEST_F(HuntReturnTest, ADiaryOfTimeAwayOverTheNoticeGivesItBackWhenItCloses) {
    enterWhileHunting();
    runOut();
    takeResult();
    // An hour away with the notice up: the diary of that hour opens over it and sweeps it away.
    awayFor(3600.0);
    ASSERT_EQ(ui->diary->closed, 0);
    EXPECT_EQ(data->diaryMode, 1);
    readDiary();
    ASSERT_TRUE(noticeShown()) << "her hunt's notice comes back";
    const int goldBefore = data->gold;
    confirmAndRead();
    expectPaidOnce(goldBefore);
}

TEST_F(HuntReturnTest, AWindowSwitchWithHerDiaryOpenPaysItOnce) {
    enterWhileHunting();
    const int goldBefore = data->gold;
    runOut();
    takeResult();
    ASSERT_TRUE(tapShown(ui->labelText(kConfirmRow)));
    game->advance(0.5);
    ASSERT_EQ(ui->diary->closed, 0);
    awayFor(1.0);
    EXPECT_EQ(data->diaryMode, 2) << "the open diary keeps its mode";
    readDiary();
    expectPaidOnce(goldBefore);
}

TEST_F(HuntReturnTest, AHuntThatRunsOutUnderAnotherSceneComesBackWithTheNextHub) {
    enterWhileHunting();
    // A screen that counts no hunt (as the mini-game, a bout or a replay) while her time runs out.
    rt::Director::getInstance()->replaceScene(rt::Scene::create());
    game->advance(static_cast<double>(kHuntSeconds) + 3.0);
    rt::Director::getInstance()->replaceScene(MainScene::createScene());
    game->frames(1);
    ui = UIManager::getInstance();
    const int goldBefore = data->gold;
    game->advance(1.5);
    ASSERT_TRUE(noticeShown());
    takeResult();
    confirmAndRead();
    expectPaidOnce(goldBefore);
}

TEST_F(HuntReturnTest, AResultWhoseNoticeLeftWithTheHubIsShownOnTheMap) {
    enterWhileHunting();
    runOut();
    takeResult();
    // The hub goes before the notice is confirmed (it is rebuilt with every hub scene).
    ui->ChangeScene(kSceneHunt);
    game->advance(1.0);
    HuntScene* map = game->runningLayer<HuntScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(noticeShown());
}

TEST_F(HuntReturnTest, ARestoredGameOwesNoReturnOfTheGameBefore) {
    enterWhileHunting();
    runOut();
    ASSERT_TRUE(recall_popup::huntResultWaits(*data));
    data->huntingNow = 1;
    data->resetData();
    data->DataInit();  // the title's load after a reset
    EXPECT_EQ(data->huntingNow, 0);
    EXPECT_FALSE(recall_popup::huntResultWaits(*data));
}

}  // namespace
