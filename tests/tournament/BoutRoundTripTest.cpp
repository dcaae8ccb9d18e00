// Bouts and the hub in turn, as a bracket is played round after round.
#include "BoutFixture.h"

namespace {

TEST_F(BoutFixture, WonRoundsReturnToTheHubEachTime) {
    for (int round = 0; round < 3; ++round) {
        if (round == 0) chooseLeague(1);
        seatKnight();
        tour->chara[tour->opponentSlot].hp = 1.0f;
        holdCounters();
        TournamentScene* scene = enter();
        ASSERT_NE(scene, nullptr);
        scene->doBattle();
        rt::Random::getInstance().script({100, 1.0});
        scene->createHitEffect(0);
        game->advance(0.8 + 2.6);
        if (round < 2) {
            EXPECT_EQ(bout(), nullptr) << round;
            EXPECT_EQ(tour->currentRound, round + 1);
            game->advance(1.0);
        }
    }
    EXPECT_EQ(tour->currentLeague, 0);
    EXPECT_EQ(game->findByText("Champion").size(), 2u);  // the panel's title and her result
}

}  // namespace
