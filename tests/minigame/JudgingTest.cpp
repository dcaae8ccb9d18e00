#include <gtest/gtest.h>

#include "MiniFixture.h"
#include "runtime/ui/Sprite.h"

namespace mini_test {
namespace {

class JudgingTest : public MiniFixture {
  protected:
    // The verdict a tap gives: which of the three counts it raised.
    static const char* verdictOf(const MiniScene* mini, int perfect, int good, int miss) {
        if (mini->perfectCount() > perfect) return "Perfect";
        if (mini->goodCount() > good) return "Good";
        if (mini->missCount() > miss) return "Miss";
        return "none";
    }
};

// The bar stands at y 215 and is 80 high; its Perfect line is 253..257. A node's zone is its
// y ± 5, so a node centred 248..262 meets the line, 210..300 the bar.
TEST_F(JudgingTest, HammeringWindowsByNodeHeight) {
    struct Case {
        float nodeY;
        const char* verdict;
    } cases[] = {{255, "Perfect"}, {248, "Perfect"}, {262, "Perfect"}, {247, "Good"}, {263, "Good"},
                 {210, "Good"},    {300, "Good"},    {209, "Miss"},    {301, "Miss"}, {600, "Miss"}};
    MiniScene* mini = enter(MiniScene::kHammering, 1, kHammeredItem);
    for (const Case& c : cases) {
        ASSERT_TRUE(playUntil([&] { return !mini->liveNodes().empty(); }));
        mini->liveNodes().front()->setPositionY(c.nodeY);
        const int p = mini->perfectCount(), g = mini->goodCount(), m = mini->missCount();
        tapNow();
        EXPECT_STREQ(verdictOf(mini, p, g, m), c.verdict) << "node at " << c.nodeY;
    }
}

// The bar's Perfect line (y + 39, 2 high) against the patch's zone (its y + 21, 20 high): the bar
// at ty - 20 .. ty + 2 is Perfect; its whole box (80 high) gives Good from ty - 59 to ty + 41.
TEST_F(JudgingTest, SewingWindowsByBarHeight) {
    struct Case {
        float offset;  // bar y less the patch's y
        const char* verdict;
    } cases[] = {{-20, "Perfect"}, {2, "Perfect"}, {-21, "Good"}, {3, "Good"},
                 {-59, "Good"},    {41, "Good"},   {-60, "Miss"}, {42, "Miss"}};
    MiniScene* mini = enter(MiniScene::kSewing, 1, kSewnItem);
    game->advance(3.0);
    for (const Case& c : cases) {
        mini->cursor()->setPositionY(mini->target()->getPositionY() + c.offset);
        const int p = mini->perfectCount(), g = mini->goodCount(), m = mini->missCount();
        tapNow();
        EXPECT_STREQ(verdictOf(mini, p, g, m), c.verdict) << "bar offset " << c.offset;
    }
}

TEST_F(JudgingTest, SewingSpeedRisesWithHitsAndNeverFallsBelowTheStart) {
    MiniScene* mini = enter(MiniScene::kSewing, 1, kSewnItem);
    game->advance(3.0);
    const float start = mini->speed();
    mini->cursor()->setPositionY(mini->target()->getPositionY());
    tapNow();
    EXPECT_FLOAT_EQ(mini->speed(), start * 1.2f);
    mini->cursor()->setPositionY(mini->target()->getPositionY() + 30.0f);
    tapNow();
    EXPECT_FLOAT_EQ(mini->speed(), start * 1.2f * 1.05f);
    mini->cursor()->setPositionY(mini->target()->getPositionY() + 400.0f);
    tapNow();
    EXPECT_FLOAT_EQ(mini->speed(), start);  // halved, then raised back to the start
}

// A mark is cut when it crosses the band under the scissors, and missed when it falls past it.
TEST_F(JudgingTest, LeatherMarksUnderTheScissorsAreCutOthersMissed) {
    MiniScene* mini = enter(MiniScene::kLeather, 1, kCutItem);
    game->advance(3.0);
    const size_t marks = mini->cutMarks().size();
    ASSERT_TRUE(playUntil([&] {
        if (mini->perfectCount() > 0) return true;
        mini->cursor()->setPositionX(mini->cutMarks().front().getMidX());
        return false;
    }));
    EXPECT_EQ(mini->missCount(), 0);
    EXPECT_EQ(mini->cutMarks().size(), marks - 1);
    // Scissors far off the board: the next mark is missed once it falls below 155.
    ASSERT_TRUE(playUntil([&] {
        mini->cursor()->setPositionX(-500.0f);
        return mini->missCount() > 0;
    }));
    EXPECT_EQ(mini->perfectCount(), 1);
    EXPECT_EQ(mini->cutMarks().size(), marks - 2);
}

TEST_F(JudgingTest, TapsOutsidePlayChangeNoCount) {
    MiniScene* mini = enter(MiniScene::kSewing, 1, kSewnItem);
    for (int k = 0; k < 5; ++k) {
        tapNow();
        game->frames(10);
    }
    EXPECT_EQ(mini->perfectCount() + mini->goodCount() + mini->missCount(), 0);
    EXPECT_EQ(mini->gameState(), MiniScene::kWaiting);
}

}  // namespace
}  // namespace mini_test
