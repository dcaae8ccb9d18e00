#include <gtest/gtest.h>

#include <algorithm>

#include "MiniFixture.h"
#include "runtime/ui/Sprite.h"

namespace mini_test {
namespace {

TEST(ItemGrade, FollowsTheScoreThresholds) {
    struct Case {
        int score;
        int grade;
    } cases[] = {{-12, 0}, {0, 0},  {30, 0}, {31, 1}, {55, 1},  {56, 2},
                 {75, 2},  {76, 3}, {90, 3}, {91, 4}, {100, 4}, {124, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(MiniScene::itemGradeFromScore(c.score), c.grade) << "score " << c.score;
}

class ResultTest : public MiniFixture {};

// The last stroke of a hammering game of ten nodes is also its tenth Perfect: the stroke limit and
// the score end the game in the same moment, and still one piece comes of it.
TEST_F(ResultTest, TwoEndingsInOneMomentGiveOnePiece) {
    MiniScene* mini = enter(MiniScene::kHammering, 2, kHammeredItem);
    ASSERT_EQ(mini->nodeCount(), 10);
    const int before = piecesOf(kHammeredItem);
    for (int stroke = 0; stroke < 10; ++stroke) {
        // Tap on the frame the oldest node sits on the bar's line.
        ASSERT_TRUE(playUntil([&] {
            return !mini->liveNodes().empty() &&
                   mini->CheckRect(mini->cursor()).intersectsRect(mini->NodeRect(mini->liveNodes().front()));
        }));
        tapNow();
    }
    EXPECT_EQ(mini->perfectCount(), 10);
    EXPECT_EQ(mini->gameType(), MiniScene::kFinished);
    game->frames(1);  // the score's ending asks for the result too
    game->advance(1.0);
    EXPECT_FALSE(mini->isResultPending());
    EXPECT_EQ(piecesOf(kHammeredItem), before + 1);
    EXPECT_EQ(dm->getInven(kHammeredItem, 4), 1);
    EXPECT_FALSE(PendingCraft::isPending());
    EXPECT_EQ(game->picturesOnScreen("info/tier5.png").size(), 1u);
    EXPECT_EQ(game->textsOnScreen(" : 100", true).size(), 1u);

    mini->SettingItem();  // a late call changes nothing
    EXPECT_EQ(piecesOf(kHammeredItem), before + 1);
}

TEST_F(ResultTest, CloseReturnsToTheHubWithTheSmithyFlag) {
    MiniScene* mini = enter(MiniScene::kHammering, 2, kHammeredItem);
    game->advance(3.1);
    for (int k = 0; k < 10; ++k) tapNow();  // ten strokes with nothing on the bar
    game->advance(0.6);
    ASSERT_FALSE(mini->isResultPending());
    EXPECT_EQ(dm->getInven(kHammeredItem, 0), 1);
    EXPECT_EQ(game->picturesOnScreen("info/tier1.png").size(), 1u);
    auto buttons = game->picturesOnScreen("hunting/button_hunting_close.png");
    ASSERT_EQ(buttons.size(), 1u);
    game->advance(0.5);  // the popup has faded in
    ASSERT_TRUE(game->tap(buttons.front()));
    game->frames(2);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_TRUE(runsTheHub());
    const auto sounds = game->soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound/forge.mp3"), sounds.end())
        << "the hub resumes the smithy's screen";
}

}  // namespace
}  // namespace mini_test
