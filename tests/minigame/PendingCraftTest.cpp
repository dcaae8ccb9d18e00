/*
 * Checks that a recorded craft job yields exactly one piece, whether its mini-game is played to
 * the end, never finishes or has a type the scene cannot play. PendingCraft::begin puts the job on
 * record, and it is settled either in the running game or by the next load of the manager, which
 * reload() stands in for. A record whose item is no inventory line gives nothing.
 */
#include <gtest/gtest.h>

#include "MiniFixture.h"

namespace mini_test {
namespace {

class PendingCraftTest : public MiniFixture {
  protected:
    // The next run of the game: the manager loads the saved game afresh.
    void reload() {
        DataManager::ReleaseInstance();
        // The fixture's pointer still names the released manager, so it has to be taken again.
        dm = DataManager::get_instance();
    }
};

TEST_F(PendingCraftTest, AGameThatNeverEndedGivesItsPieceAtTheNextLoad) {
    bootGame();
    PendingCraft::begin(*dm, MiniScene::kHammering, 3, kHammeredItem);
    EXPECT_TRUE(PendingCraft::isPending());
    EXPECT_EQ(dm->miniGameType, MiniScene::kHammering);
    EXPECT_EQ(dm->miniGameRarity, 3);
    EXPECT_EQ(dm->miniGameItem, kHammeredItem);
    reload();
    EXPECT_EQ(dm->getInven(kHammeredItem, PendingCraft::kSettledGrade), 1);
    EXPECT_FALSE(PendingCraft::isPending());
    // A second load must find no record; piecesOf sums all five grades, so a repeated award would
    // show whatever its grade.
    reload();
    EXPECT_EQ(piecesOf(kHammeredItem), 1);
}

TEST_F(PendingCraftTest, AFinishedGameLeavesNothingForTheNextLoad) {
    MiniScene* mini = enter(MiniScene::kSewing, 5, kSewnItem);
    ASSERT_TRUE(PendingCraft::isPending());
    // Nobody taps: the game runs out by itself.
    ASSERT_TRUE(playUntil([&] { return !mini->isResultPending(); }));
    EXPECT_FALSE(PendingCraft::isPending());
    EXPECT_EQ(piecesOf(kSewnItem), 1);
    EXPECT_FALSE(game->store().hasKey(PendingCraft::kTypeKey));
    EXPECT_FALSE(game->store().hasKey(PendingCraft::kRarityKey));
    EXPECT_FALSE(game->store().hasKey(PendingCraft::kItemKey));
}

TEST_F(PendingCraftTest, ARecordNamingNoInventoryLineIsDroppedWithALogLine) {
    struct Case {
        bool withItem;
        int item;
    } cases[] = {{true, 89}, {true, -1}, {false, 0}};
    bootGame();
    for (const Case& c : cases) {
        game->store().setIntegerForKey(PendingCraft::kTypeKey, 3);
        // The third row stores a type alone; its item value only labels failures.
        if (c.withItem) game->store().setIntegerForKey(PendingCraft::kItemKey, c.item);
        rt::LogSink::getInstance().clear();
        reload();
        EXPECT_FALSE(PendingCraft::isPending()) << "item " << c.item;
        EXPECT_TRUE(rt::LogSink::getInstance().contains("outside the inventory")) << "item " << c.item;
    }
    for (int line = 0; line < 89; ++line)
        EXPECT_EQ(piecesOf(line), line == 0 || line == 23 || line == 46 ? 1 : 0);
}

// A job the scene has no game for goes straight back to the hub; its spent craft still yields.
TEST_F(PendingCraftTest, AJobOfAnUnknownTypeReturnsToTheHubAtOnce) {
    int expected = 0;
    for (int type : {0, 4, -2}) {
        SCOPED_TRACE(type);
        MiniScene* mini = enter(type, 2, kCutItem);
        ASSERT_NE(mini, nullptr);
        game->frames(1);
        EXPECT_EQ(scene(), nullptr);
        EXPECT_TRUE(runsTheHub());
        // enter() boots only on the first pass, so one inventory collects 1, 2, then 3 pieces.
        EXPECT_EQ(dm->getInven(kCutItem, 0), ++expected);
        EXPECT_FALSE(PendingCraft::isPending());
    }
}

}  // namespace
}  // namespace mini_test
