#include <gtest/gtest.h>

#include <string>

#include "MiniFixture.h"

namespace mini_test {
namespace {

struct Game {
    int type;
    int item;
    const char* key;
};
const Game kGames[] = {{MiniScene::kSewing, kSewnItem, "MiniTuto1"},
                       {MiniScene::kLeather, kCutItem, "MiniTuto2"},
                       {MiniScene::kHammering, kHammeredItem, "MiniTuto3"}};

class TutorialTest : public MiniFixture, public ::testing::WithParamInterface<Game> {
  protected:
    int verdicts(const MiniScene* mini) const {
        return mini->perfectCount() + mini->goodCount() + mini->missCount();
    }
    bool promptShown(const MiniScene* mini) const { return mini->tutorialLayer()->getChildrenCount() > 0; }
};

// Three prompts in order: each stops the game and saves the step; the tap on it is judged and
// play goes on with taps ignored until the next one; the tap on the third ends the tutorial.
TEST_P(TutorialTest, ThreePromptsThenNormalPlay) {
    const Game g = GetParam();
    MiniScene* mini = enter(g.type, 1, g.item, 0);
    game->advance(3.0);
    for (int prompt = 1; prompt <= 3; ++prompt) {
        ASSERT_TRUE(playUntil([&] {
            if (promptShown(mini)) return true;
            const int before = verdicts(mini);
            const int strokes = mini->strokeCount();
            tapNow();  // not judged while waiting for the prompt
            EXPECT_EQ(mini->strokeCount(), strokes);
            return verdicts(mini) != before && false;
        })) << "prompt "
            << prompt;
        EXPECT_EQ(game->store().getIntegerForKey(g.key), prompt);
        EXPECT_FALSE(mini->isTicking());
        EXPECT_EQ(mini->gameState(), MiniScene::kPlaying);
        const int frameBefore = mini->frameCounter();
        game->frames(30);
        EXPECT_EQ(mini->frameCounter(), frameBefore) << "the game stands still under the prompt";

        const int before = verdicts(mini);
        const int strokes = mini->strokeCount();
        tapNow();
        if (g.type == MiniScene::kLeather)
            EXPECT_EQ(mini->strokeCount(), strokes + 1);
        else
            EXPECT_EQ(verdicts(mini), before + 1) << "the tap on prompt " << prompt << " is judged";
        EXPECT_FALSE(promptShown(mini));
        EXPECT_TRUE(mini->isTicking());
        EXPECT_EQ(mini->gameState(), prompt < 3 ? MiniScene::kWaiting : MiniScene::kPlaying);
    }
    EXPECT_EQ(game->store().getIntegerForKey(g.key), 4);
}

// A saved step of 1 to 3 once let a tap in the countdown start the game early; the countdown's own
// start then ran the game on under a prompt. The countdown now owns the start.
TEST_P(TutorialTest, TapInTheCountdownStartsNothing) {
    const Game g = GetParam();
    MiniScene* mini = enter(g.type, 1, g.item, 2);
    game->frames(30);
    tapNow();
    EXPECT_FALSE(mini->isTicking());
    game->frames(60);
    EXPECT_EQ(mini->frameCounter(), 0);
    int waited = 0;
    ASSERT_TRUE(playUntil([&] { return mini->isTicking() || (++waited, false); }, 200));
    EXPECT_EQ(30 + 60 + waited, kCountdownFrames) << "play starts with the countdown's end";
    EXPECT_EQ(mini->gameState(), MiniScene::kWaiting);
}

// A game can end while its tutorial is not done; a tap on the result must not start the tick again.
TEST_P(TutorialTest, TapAfterTheEndRestartsNothing) {
    const Game g = GetParam();
    MiniScene* mini = enter(g.type, 1, g.item, 1);
    game->advance(3.5);
    mini->SettingItem();  // as a sewing time-out ends the game, at once
    ASSERT_FALSE(mini->isTicking());
    const int step = game->store().getIntegerForKey(g.key);
    tapNow();
    game->frames(2);
    EXPECT_FALSE(mini->isTicking());
    EXPECT_EQ(mini->gameState(), MiniScene::kOver);
    EXPECT_EQ(game->store().getIntegerForKey(g.key), step);
}

INSTANTIATE_TEST_SUITE_P(EachGame, TutorialTest, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             return std::string(info.param.key);
                         });

}  // namespace
}  // namespace mini_test
