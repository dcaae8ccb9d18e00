// The cloud restore's road through the running game: the host restores the store and holds it
// read-only, so that nothing the old state writes lands over the restored values; the hub's tick
// restarts at the logo; the title makes the store writable, and the game state and the smithy
// simulation read the restored values.
#include <gtest/gtest.h>

#include <string>

#include "application/LogoScene.h"
#include "application/TitleScene.h"
#include "hub/MainScene.h"
#include "jni/PlatformEntry.h"
#include "application/ShellFixture.h"
#include "state/CloudKeyManager.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "story/OpeningScene.h"

namespace shell_test {
namespace {

struct RestoreCase {
    const char* name;
    int restoredOpening;  // "OPENING" of the restored game
};

class CloudRestoreTest : public GameFixture, public ::testing::WithParamInterface<RestoreCase> {
  protected:
    // What the desktop host's "CloudLoad" handler does, then its call of the load-finished entry.
    void hostRestores(const std::string& backup) {
        rt::KeyValueStore& store = game->store();
        ASSERT_TRUE(store.restoreFrom(backup));
        store.setReadOnly(true);
        Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(nullptr, nullptr);
    }
    // What the hub's one-second tick does with the flag.
    void hubTick() {
        if (CloudKeyManager::getInstance()->takeLoadFinished())
            rt::Director::getInstance()->replaceScene(LogoScene::createScene());
        game->frames(1);
    }
};

TEST_P(CloudRestoreTest, RestoredValuesOutliveTheOldStateAndReachTheReloadedManagers) {
    rt::KeyValueStore& store = make().store();
    store.setBoolForKey("isStart", true);
    store.setIntegerForKey("ShopRefrashTime", static_cast<int>(options.clockStart + 100000));
    // The game as it was backed up...
    store.setIntegerForKey("GOLD", 5000);
    store.setIntegerForKey("BuffTime1", 77);
    store.setIntegerForKey("OPENING", GetParam().restoredOpening);
    store.setStringForKey("HuntStartTime", "1700000000");
    const std::string backup = game->storePath() + ".backup";
    ASSERT_TRUE(store.backupTo(backup));
    // ...and as it is played now.
    store.setIntegerForKey("GOLD", 100);
    store.setIntegerForKey("BuffTime1", 5);
    store.setIntegerForKey("OPENING", 1);

    boot();
    toTitle();
    tapThrough();
    ASSERT_NE(game->runningLayer<MainScene>(), nullptr);
    DataManager* dm = DataManager::get_instance();
    SimulManager* simul = SimulManager::getInstance();
    ASSERT_EQ(dm->gold, 100);
    ASSERT_EQ(simul->toolMinutes[0], 5);

    hostRestores(backup);
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 5000);

    // The old state goes on writing until the restart: none of it lands.
    dm->gold = 120;
    dm->SaveGold();
    dm->setStartHuntTime();
    game->goBackground();
    game->passTime(30.0);
    game->goForeground();
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 5000);
    EXPECT_EQ(store.getStringForKey("HuntStartTime"), "1700000000");
    EXPECT_TRUE(store.isReadOnly());

    hubTick();
    ASSERT_NE(game->runningLayer<LogoScene>(), nullptr);
    EXPECT_TRUE(store.isReadOnly());  // the logo loads nothing
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 5000);
    toTitle();
    ASSERT_NE(game->runningLayer<TitleScene>(), nullptr);

    EXPECT_FALSE(store.isReadOnly());
    EXPECT_EQ(dm, DataManager::get_instance());
    EXPECT_EQ(dm->gold, 5000);
    EXPECT_EQ(simul->toolMinutes[0], 77);
    // Saving works again from here on.
    dm->gold = 4990;
    dm->SaveGold();
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 4990);

    tapThrough();
    if (GetParam().restoredOpening == 0)
        EXPECT_NE(game->runningLayer<OpeningScene>(), nullptr);
    else
        EXPECT_NE(game->runningLayer<MainScene>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(RestoredGames, CloudRestoreTest,
                         ::testing::Values(RestoreCase{"inProgress", 1}, RestoreCase{"beforeTheOpening", 0}),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CloudRestoreTest, TwoReportsBeforeTheTickRestartOnce) {
    boot();
    toTitle();
    Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(nullptr, nullptr);
    Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(nullptr, nullptr);
    hubTick();
    ASSERT_NE(game->runningLayer<LogoScene>(), nullptr);
    rt::Scene* logo = game->runningScene();
    hubTick();
    EXPECT_EQ(game->runningScene(), logo);
    EXPECT_EQ(CloudKeyManager::getInstance()->loadFinished.load(), 0);
}

}  // namespace
}  // namespace shell_test
