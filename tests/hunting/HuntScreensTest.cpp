// Pictures of the map for a person to look at (beside the test program, in screenshots/): the map
// with two grounds open, a stage popup, and the early-recall question on a second trip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hunting/HuntFixture.h"

namespace hunt_test {
namespace {

class HuntScreensTest : public HuntFixture {
  protected:
    void shoot(const std::string& name) {
        const std::string path = (std::filesystem::path(shell_test::screenshotFolder()) / name).string();
        ASSERT_TRUE(game->screenshot(path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    bool tapText(const std::string& text) {
        for (rt::Label* label : game->findByText(text))
            if (game->isReallyVisible(label)) return game->tap(label);
        return false;
    }
};

TEST_F(HuntScreensTest, TheMapAStagePopupAndTheRecallQuestion) {
    beforeMap = [](DataManager& dm) {
        dm.tutorialStep = 22;
        dm.tutorialDone = 1;
    };
    openMapReady([](rt::KeyValueStore& kv) {
        kv.setIntegerForKey("HuntMax", 1);
        kv.setIntegerForKey("Hunt1Clear", 2);
        kv.setStringForKey("KnightName", "Aria");
    });
    shoot("hunt-map.png");

    tapGround(0);
    game->advance(0.6);
    EXPECT_TRUE(shows("Send Off"));
    shoot("hunt-stage-popup.png");

    // A first trip ends; the second is called back early.
    ASSERT_TRUE(tapNode(map->getSendOffButton()));
    game->advance(20.5);
    ASSERT_TRUE(tapText("Confirm"));
    for (int i = 0; i < 10 && DiaryManager::getInstance()->closed == 0; ++i) game->tap(rt::Vec2(width / 2, 600));
    game->advance(1.1);
    tapGround(1);
    game->advance(0.6);
    ASSERT_TRUE(tapNode(map->getSendOffButton()));
    game->advance(3.0);
    ASSERT_TRUE(tapText("Call Back"));
    EXPECT_TRUE(shows("Yes"));
    shoot("hunt-recall-question.png");
    ASSERT_TRUE(tapText("Yes"));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    EXPECT_EQ(game->store().getIntegerForKey("HuntType"), 2);
}

}  // namespace
}  // namespace hunt_test
