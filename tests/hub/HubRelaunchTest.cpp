// The next launch after the game was killed part-way: what the last one stored is all there is.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "HubFixture.h"
#include "runtime/platform/KeyValueStore.h"
#include "state/GameRecords.h"
#include "state/SimulManager.h"
#include "story/DiaryManager.h"
#include "tournament/TourManager.h"

namespace hub_test {
namespace {

namespace fs = std::filesystem;

class HubRelaunchTest : public HubFixture {
  protected:
    void TearDown() override {
        HubFixture::TearDown();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix);
    }
    // Ends this run as a kill would (nothing more is written) and launches again `later` seconds
    // on, on what the store held, through the title to the hub.
    void killAndRelaunch(int64_t later) {
        const int64_t at = game->now();
        game->store().backupTo(copy);
        game.reset();
        UIManager::releaseInstance();
        DataManager::ReleaseInstance();
        SimulManager::releaseInstance();
        TourManager::releaseInstance();
        options.clockStart = at + later;
        game = std::make_unique<harness::Harness>(options);
        game->store().open(copy);
        ASSERT_TRUE(game->boot());
        game->advance(2.0);
        game->tap(320.0f, 568.0f);
        game->frames(29);
        game->advance(1.0);
        ASSERT_NE(hubLayer(), nullptr) << "the title did not lead to the hub";
        ui = UIManager::getInstance();
        data = DataManager::get_instance();
    }
    bool noticeShown() const { return !game->textsOnScreen("is back", true).empty(); }
    int stored(const char* key) { return game->store().getIntegerForKey(key); }

    std::string copy = (fs::temp_directory_path() / ("hub-relaunch-" + std::to_string(getpid()) + ".db")).string();
};

// Killed with the knight-returned notice up: her fight was rolled (its clear counted) but not yet
// read. The next launch brings the notice back, and her diary pays the fight once.
TEST_F(HubRelaunchTest, AKillWithHerReturnNoticeUpLeavesHerFightWaiting) {
    seedHunt(1, 4);
    enterHub();
    game->advance(6.0);
    ASSERT_TRUE(noticeShown());
    ASSERT_NE(data->singleResult, nullptr);
    const int gold = data->singleResult->gold;
    const int exp = data->singleResult->exp;
    const int goldBefore = stored("GOLD");
    const int clears = stored("Hunt1Clear");

    killAndRelaunch(5);
    ASSERT_TRUE(noticeShown()) << "her return is still owed";
    ASSERT_TRUE(game->tap(game->textsOnScreen(ui->labelText(211)).back()));
    game->advance(0.5);
    ASSERT_EQ(ui->diary->closed, 0);
    for (int i = 0; i < 10 && ui->diary->closed == 0; ++i) {
        game->tap(320.0f, 568.0f);
        game->advance(0.6);
    }
    EXPECT_EQ(stored("GOLD"), goldBefore + gold);
    EXPECT_GT(exp, 0);
    EXPECT_EQ(stored("Hunt1Clear"), clears) << "her fight counted once";

    killAndRelaunch(5);
    game->advance(2.0);
    EXPECT_FALSE(noticeShown()) << "paid, it is owed no more";
    EXPECT_EQ(stored("GOLD"), goldBefore + gold);
}

}  // namespace
}  // namespace hub_test
