// What a closed bracket pays and books in the saved game.
#include "TourFixture.h"
#include "state/GameData.h"
#include "tournament/TourPayout.h"

namespace {

// Checks addExp as plain arithmetic over a table, and payBracket through the saved keys and the
// fields of the two managers. A payout test prepares those managers, sets the league, then the
// round, then the league again, and pays with true for a won bracket or false for a lost one.
struct LevelCase {
    const char* name;
    int level, exp, prize;
    int wantLevel, wantExp;
};

class Levels : public TourFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, AtMostOneLevelAndNonePastTheLast) {
    const LevelCase& c = GetParam();
    // The level's need comes off at most once: 0 + 100000 at level 1 gives level 2 with 99900 left
    // over. Level 50 has no next level, so its exp stops at 162000.
    const tour_payout::LevelResult r = tour_payout::addExp(c.level, c.exp, c.prize);
    EXPECT_EQ(r.level, c.wantLevel);
    EXPECT_EQ(r.exp, c.wantExp);
}

const int kNeed1 = 100;      // level 1's need
const int kNeed50 = 162000;  // the last level's

INSTANTIATE_TEST_SUITE_P(
    Table, Levels,
    ::testing::Values(LevelCase{"Short", 1, 10, 50, 1, 60}, LevelCase{"Exact", 1, 0, kNeed1, 2, 0},
                      LevelCase{"TwoLevelsWorthGivesOne", 1, 0, 100000, 2, 100000 - kNeed1},
                      LevelCase{"LastLevelStopsAtItsNeed", 50, 0, 10000000, 50, kNeed50},
                      LevelCase{"LastLevelBelowNeed", 50, 0, 1, 50, 1}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

class Payout : public TourFixture {
  protected:
    void SetUp() override {
        TourFixture::SetUp();
        t = tour();
        dm = DataManager::get_instance();
    }
    TourManager* t = nullptr;
    DataManager* dm = nullptr;
};

TEST_F(Payout, LostFinalOfLeagueThreePaysTheRoundTwoPrize) {
    dm->gold = 100;
    t->setLeague(3);
    t->currentRound = 2;
    t->setLeague(3);
    tour_payout::payBracket(*dm, *t, false);
    // Gold started at 100, so the prize is 10500.
    EXPECT_EQ(intKey("GOLD"), 10600);
    EXPECT_EQ(intKey("EXP"), 7349 - GameData::getEXP(1));
    EXPECT_EQ(intKey("LV"), 2);
    EXPECT_EQ(t->currentLeague, 0);
    EXPECT_EQ(intKey("UnlockLeague"), 0);
}

TEST_F(Payout, LevelFiftyKeepsHerLevel) {
    dm->setLv(50);
    // Only 10 short of the last need, so a larger prize must be cut off there.
    dm->setEXP(GameData::getEXP(50) - 10);
    t->setLeague(6);
    t->currentRound = 3;
    t->setLeague(6);
    tour_payout::payBracket(*dm, *t, false);
    EXPECT_EQ(intKey("LV"), 50);
    EXPECT_EQ(intKey("EXP"), GameData::getEXP(50));
}

struct UnlockCase {
    const char* name;
    int storedUnlock, league;
    int wantUnlock, wantClear;
};

class Unlocks : public Payout, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocks, OnlyTheHighestOpenLeagueUnlocksTheNext) {
    const UnlockCase& c = GetParam();
    store().setIntegerForKey("UnlockLeague", c.storedUnlock);
    // SetUp took t before the key was stored, so the reload has to bring the new value into that
    // same object.
    TourManager::reloadInstance();
    t->setLeague(c.league);
    t->currentRound = 3;
    t->setLeague(c.league);
    tour_payout::payBracket(*dm, *t, true);
    EXPECT_EQ(intKey("UnlockLeague"), c.wantUnlock);
    EXPECT_EQ(t->unlockLeague, c.wantUnlock);
    EXPECT_EQ(intKey("TournamentClear"), c.wantClear);
}

// An unlock of n opens leagues up to n + 1, and only winning league n + 1 raises it: 2 with league
// 3 gives 3, but 3 with league 2 stays. After league 6 the unlock stays 5 and TournamentClear
// becomes 1.
INSTANTIATE_TEST_SUITE_P(Table, Unlocks,
                         ::testing::Values(UnlockCase{"First", 0, 1, 1, 0}, UnlockCase{"Third", 2, 3, 3, 0},
                                           UnlockCase{"Lower", 3, 2, 3, 0}, UnlockCase{"World", 5, 6, 5, 1}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Payout, LeagueTalkAdvancesOnceForItsLeague) {
    dm->tournamentTalkCount = 2;
    store().setIntegerForKey("UnlockLeague", 1);
    t->setLeague(2);
    t->currentRound = 3;
    t->setLeague(2);
    tour_payout::payBracket(*dm, *t, true);
    EXPECT_EQ(dm->tournamentTalkCount, 3);
    EXPECT_EQ(dm->tournamentTalkPending, 2);
    EXPECT_EQ(intKey("TournamentTalk"), 3);

    // With the count already at 3, a win in league 1 moves neither the count nor the pending talk.
    t->setLeague(1);
    t->currentRound = 3;
    t->setLeague(1);
    tour_payout::payBracket(*dm, *t, true);
    EXPECT_EQ(dm->tournamentTalkCount, 3);
    EXPECT_EQ(dm->tournamentTalkPending, 2);
}

}  // namespace
