// Trips to the background and back: the frame loop stops and starts, the time away is counted from
// the moment the app left, unpaid diary entries survive the trip, and an open diary is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/AppDelegate.h"
#include "application/TitleScene.h"
#include "runtime/platform/Log.h"
#include "application/ShellFixture.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace shell_test {
namespace {

class LifecycleTest : public GameFixture {
  protected:
    // A game in progress whose knight was sent to ground 1 `durations` hunts ago (and a little more),
    // with a shop that needs no restock.
    void seedHunt(int durations) {
        rt::KeyValueStore& store = make().store();
        const int64_t start = options.clockStart - durations * GameData::StageTime(1) - 5;
        store.setBoolForKey("isStart", true);
        store.setIntegerForKey("OPENING", 1);
        store.setIntegerForKey("ShopRefrashTime", static_cast<int>(options.clockStart + 100000));
        store.setIntegerForKey("HuntType", 1);
        store.setStringForKey("HuntStartTime", std::to_string(start));
        store.setStringForKey("HuntEndTime", std::to_string(options.clockStart + 100000));
    }

    static std::vector<std::string> describe(const DataManager& dm) {
        std::vector<std::string> out;
        for (const auto& e : dm.diaryEntries)
            out.push_back(std::to_string(e->time) + "/" + std::to_string(e->result) + "/" +
                          std::to_string(e->monster) + "/" + std::to_string(e->item) + "/" +
                          std::to_string(e->gold) + "/" + std::to_string(e->rewardPending) + "/" + e->text);
        return out;
    }
};

TEST_F(LifecycleTest, TheBackgroundStopsTheLoopAndStoresWhenTheAppLeft) {
    boot();
    toTitle();
    game->advance(3.0);
    const int64_t leftAt = game->now();
    game->goBackground();
    EXPECT_FALSE(rt::Director::getInstance()->isAnimating());
    EXPECT_TRUE(rt::LogSink::getInstance().contains("BACK_GROUND"));
    EXPECT_EQ(game->store().getStringForKey("HuntStartTime"), std::to_string(leftAt));
    EXPECT_EQ(DataManager::get_instance()->getStartHuntTime(), leftAt);

    // Frames do nothing while the loop is stopped.
    TitleScene* title = game->runningLayer<TitleScene>();
    game->tap(320.0f, 568.0f);
    EXPECT_FALSE(title->isTouched());

    game->passTime(600.0);
    game->goForeground();
    EXPECT_TRUE(rt::Director::getInstance()->isAnimating());
    EXPECT_TRUE(rt::LogSink::getInstance().contains("FORE_GROUND"));
    EXPECT_EQ(DataManager::get_instance()->ForegroundMarker, 2);
    EXPECT_EQ(game->store().getStringForKey("HuntStartTime"), std::to_string(leftAt));
    game->tap(320.0f, 568.0f);
    EXPECT_TRUE(title->isTouched());
}

TEST_F(LifecycleTest, TheBackgroundDuringTheLogoLoadsTheGameWhichTheTitleLoadsAgain) {
    make().store().setIntegerForKey("GOLD", 321);
    make().store().setBoolForKey("isStart", true);
    boot();
    rt::LogSink& log = rt::LogSink::getInstance();
    EXPECT_FALSE(log.contains("DataManager INIT"));
    game->goBackground();
    EXPECT_EQ(log.count("DataManager INIT"), 1u);
    EXPECT_EQ(log.count("==DATAINIT__END=="), 1u);
    EXPECT_EQ(DataManager::get_instance()->gold, 321);
    game->goForeground();

    game->store().setIntegerForKey("GOLD", 654);  // changed under the running game
    toTitle();
    ASSERT_NE(game->runningLayer<TitleScene>(), nullptr);
    EXPECT_EQ(log.count("DataManager INIT"), 1u);
    EXPECT_EQ(log.count("==DATAINIT__END=="), 2u);
    EXPECT_EQ(DataManager::get_instance()->gold, 654);
}

TEST_F(LifecycleTest, UnpaidDiaryEntriesSurviveATripToTheBackground) {
    seedHunt(3);
    boot();
    toTitle();
    DataManager* dm = DataManager::get_instance();
    const std::vector<std::string> before = describe(*dm);
    ASSERT_EQ(before.size(), 3u);

    game->goBackground();
    game->passTime(2.0 * GameData::StageTime(1) + 1.0);
    game->goForeground();

    const std::vector<std::string> after = describe(*dm);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3), before);
    for (const auto& e : dm->diaryEntries) EXPECT_TRUE(e->rewardPending);
    EXPECT_EQ(dm->diaryMode, 1);
    EXPECT_EQ(dm->ForegroundMarker, 2);
}

struct OpenDiaryCase {
    const char* name;
    bool diaryOpen;
};

class OpenDiaryTest : public LifecycleTest, public ::testing::WithParamInterface<OpenDiaryCase> {};

TEST_P(OpenDiaryTest, TheForegroundLeavesAnOpenDiarysModeAndPagesAlone) {
    seedHunt(2);
    boot();
    toTitle();
    DataManager* dm = DataManager::get_instance();
    ASSERT_EQ(dm->diaryEntries.size(), 2u);
    // The event list is open on its second page.
    dm->diaryMode = 4;
    dm->diaryPage = 1;
    dm->ForegroundMarker = 0;
    const bool open = GetParam().diaryOpen;
    AppDelegate::setDiaryOpenQuery([open] { return open; });
    const std::vector<std::string> before = describe(*dm);

    game->goBackground();
    game->passTime(3.0 * GameData::StageTime(1) + 1.0);
    game->goForeground();

    if (open) {
        EXPECT_EQ(dm->diaryMode, 4);
        EXPECT_EQ(dm->diaryPage, 1);
        EXPECT_EQ(describe(*dm), before);
        EXPECT_EQ(dm->ForegroundMarker, 0);  // the hub is not sent to open another diary over it
    } else {
        EXPECT_EQ(dm->diaryMode, 1);
        EXPECT_EQ(dm->diaryEntries.size(), 5u);
        EXPECT_EQ(dm->ForegroundMarker, 2);
    }

    // Once the diary is closed, the next return works the time away out as usual.
    AppDelegate::setDiaryOpenQuery(nullptr);
    game->goBackground();
    game->passTime(1.0 * GameData::StageTime(1) + 1.0);
    game->goForeground();
    EXPECT_EQ(dm->diaryMode, 1);
    EXPECT_EQ(dm->ForegroundMarker, 2);
    EXPECT_EQ(dm->diaryEntries.size(), open ? 3u : 6u);
}

INSTANTIATE_TEST_SUITE_P(Diary, OpenDiaryTest,
                         ::testing::Values(OpenDiaryCase{"open", true}, OpenDiaryCase{"closed", false}),
                         [](const ::testing::TestParamInfo<OpenDiaryCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell_test
