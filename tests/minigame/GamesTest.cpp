#include <gtest/gtest.h>

#include "MiniFixture.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"

namespace mini_test {
namespace {

class GamesTest : public MiniFixture {};

TEST_F(GamesTest, PlayStartsWithTheCountdownsEnd) {
    MiniScene* mini = enter(MiniScene::kHammering, 1, kHammeredItem);
    EXPECT_EQ(game->picturesOnScreen("blacksmith/minigame/minigame_3.png").size(), 1u);
    game->frames(kCountdownFrames - 1);
    EXPECT_FALSE(mini->isTicking());
    EXPECT_EQ(mini->gameState(), MiniScene::kWaiting);
    game->frames(1);
    EXPECT_TRUE(mini->isTicking());
    EXPECT_EQ(mini->gameState(), MiniScene::kPlaying);
    game->back();  // the back key does nothing here
    EXPECT_EQ(scene(), mini);
}

TEST_F(GamesTest, HammeringSpawnsFrom25Every18To60Frames) {
    MiniScene* mini = enter(MiniScene::kHammering, 1, kHammeredItem);
    const auto& frames = mini->spawnFrames();
    ASSERT_EQ(static_cast<int>(frames.size()), mini->nodeCount());
    EXPECT_EQ(frames.front(), 25);
    for (size_t k = 1; k < frames.size(); ++k) {
        EXPECT_GE(frames[k] - frames[k - 1], 18);
        EXPECT_LE(frames[k] - frames[k - 1], 60);
    }
    game->advance(3.0);
    game->frames(24);
    EXPECT_TRUE(mini->liveNodes().empty());
    game->frames(1);
    EXPECT_EQ(mini->liveNodes().size(), 1u);
}

// Nodes that fall out count as strokes; the game then waits for the one tap that ends it.
TEST_F(GamesTest, HammeringEndsAtTheTapThatReachesTheNodeCount) {
    MiniScene* mini = enter(MiniScene::kHammering, 5, kHammeredItem);
    const int n = mini->nodeCount();
    ASSERT_TRUE(playUntil([&] { return mini->strokeCount() == n; }));
    EXPECT_EQ(mini->missCount(), n);
    EXPECT_LT(mini->score(), 0);
    game->advance(2.0);
    EXPECT_EQ(mini->gameType(), MiniScene::kHammering);
    tapNow();
    EXPECT_EQ(mini->gameType(), MiniScene::kFinished);
    game->advance(0.6);
    EXPECT_FALSE(mini->isResultPending());
    EXPECT_EQ(dm->getInven(kHammeredItem, 0), 1);  // a negative score gives the lowest grade
    EXPECT_EQ(game->textsOnScreen(" : " + std::to_string(mini->score()), true).size(), 1u);
}

TEST_F(GamesTest, SewingEndsOneTickAfterTheTimerReadsZero) {
    MiniScene* mini = enter(MiniScene::kSewing, 5, kSewnItem);
    const int limit = mini->framesLeft();
    ASSERT_EQ(limit, 4 * 60);
    auto timerShows = [&](const std::string& text) { return !game->textsOnScreen(text).empty(); };
    EXPECT_TRUE(timerShows("04:00"));
    game->advance(3.0);
    game->frames(1);
    EXPECT_TRUE(timerShows("03:59"));
    game->frames(limit - 1);
    EXPECT_TRUE(timerShows("00:00"));
    EXPECT_EQ(mini->gameType(), MiniScene::kSewing);
    game->frames(1);
    EXPECT_EQ(mini->gameType(), MiniScene::kFinished);
    EXPECT_FALSE(mini->isResultPending());
    EXPECT_FALSE(mini->isTicking());
}

TEST_F(GamesTest, SewingTimerTurnsRedAtFiveSeconds) {
    MiniScene* mini = enter(MiniScene::kSewing, 1, kSewnItem);
    game->advance(3.0);
    ASSERT_TRUE(playUntil([&] { return mini->framesLeft() == 301; }));
    auto shown = game->textsOnScreen("05:01");
    ASSERT_EQ(shown.size(), 1u);
    auto* label = static_cast<rt::Label*>(shown.front());
    EXPECT_EQ(label->getTextColor().g, 227);
    game->frames(1);
    EXPECT_EQ(label->getString(), "05:00");
    EXPECT_EQ(label->getTextColor().r, 255);
    EXPECT_EQ(label->getTextColor().g, 0);
}

// Marks 50 apart from y 265, one for the first piece and two for every later one; after column 0
// the path turns right, after column 2 left.
TEST_F(GamesTest, LeatherPathHasTwoMarksPerPieceButTheFirst) {
    MiniScene* mini = enter(MiniScene::kLeather, 1, kCutItem);
    const auto& pieces = mini->pathPieces();
    ASSERT_EQ(static_cast<int>(pieces.size()), mini->nodeCount());
    ASSERT_EQ(mini->cutMarks().size(), 2 * pieces.size() - 1);
    for (size_t k = 0; k < mini->cutMarks().size(); ++k)
        EXPECT_FLOAT_EQ(mini->cutMarks()[k].getMidY(), 265.0f + 50.0f * k) << "mark " << k;
    EXPECT_FLOAT_EQ(pieces[0]->start.y, 215.0f);
    EXPECT_EQ(pieces[0]->column, 1);
    for (size_t k = 1; k < pieces.size(); ++k) {
        EXPECT_GE(pieces[k]->column, 0);
        EXPECT_LE(pieces[k]->column, 2);
        if (pieces[k - 1]->column == 0) { EXPECT_FALSE(pieces[k]->leftward); }
        if (pieces[k - 1]->column == 2) { EXPECT_TRUE(pieces[k]->leftward); }
    }
}

// Without a tap every mark is judged as it passes; the game ends when none is left.
TEST_F(GamesTest, LeatherEndsWhenNoMarkIsLeft) {
    MiniScene* mini = enter(MiniScene::kLeather, 4, kCutItem);
    const int marks = static_cast<int>(mini->cutMarks().size());
    ASSERT_LT(marks, 20);  // too few Perfects to end by score
    ASSERT_TRUE(playUntil([&] { return mini->gameType() == MiniScene::kFinished; }));
    EXPECT_EQ(mini->perfectCount() + mini->missCount(), marks);
    EXPECT_TRUE(mini->isResultPending());
    game->advance(1.0);
    EXPECT_FALSE(mini->isResultPending());
    EXPECT_EQ(piecesOf(kCutItem), 1);
}

// The scissors stop once past an edge of their window; a tap puts them back on it, reversed.
TEST_F(GamesTest, LeatherScissorsStopPastTheirWindow) {
    MiniScene* mini = enter(MiniScene::kLeather, 1, kCutItem);
    game->advance(3.0);
    const float centre = 640.0f - MiniScene::kBoardOffset;
    ASSERT_TRUE(playUntil([&] { return std::abs(mini->cursor()->getPositionX() - centre) > 80.0f; }));
    const float parked = mini->cursor()->getPositionX();
    game->frames(5);
    EXPECT_FLOAT_EQ(mini->cursor()->getPositionX(), parked);
    const float speed = mini->scissorsSpeed();
    tapNow();
    EXPECT_FLOAT_EQ(mini->scissorsSpeed(), -speed);
    EXPECT_FLOAT_EQ(std::abs(mini->cursor()->getPositionX() - centre), 80.0f);
}

TEST_F(GamesTest, ScoreOfOneHundredEndsTheGame) {
    MiniScene* mini = enter(MiniScene::kSewing, 1, kSewnItem);
    game->advance(3.0);
    for (int k = 0; k < 9; ++k) {
        mini->cursor()->setPositionY(mini->target()->getPositionY());
        tapNow();
    }
    EXPECT_EQ(mini->perfectCount(), 9);
    game->frames(1);
    EXPECT_EQ(mini->score(), 100);
    EXPECT_EQ(mini->gameType(), MiniScene::kFinished);
    game->advance(0.6);
    EXPECT_EQ(dm->getInven(kSewnItem, 4), 1);
    EXPECT_EQ(mini->score(), 100);  // 108 gave the grade, 100 is shown
    EXPECT_EQ(game->textsOnScreen(" : 100", true).size(), 1u);
}

// A damaged job grade would make the node count and the time limit negative: a sewing game that
// never ends by time. It is played as grade 1.
TEST_F(GamesTest, AJobGradeOutsideOneToFiveIsPlayedAsOne) {
    for (int rarity : {0, 9, -3}) {
        SCOPED_TRACE(rarity);
        rt::LogSink::getInstance().clear();
        MiniScene* mini = enter(MiniScene::kSewing, rarity, kSewnItem);
        EXPECT_EQ(mini->framesLeft(), 12 * 60);
        EXPECT_TRUE(rt::LogSink::getInstance().contains("outside 1..5"));
    }
}

}  // namespace
}  // namespace mini_test
