// The unlocked league comes from the store, which a cloud restore or a damaged file can fill with
// anything: the league list must still open league 1 and never more than the six leagues.
#include <gtest/gtest.h>

#include <string>

#include "TourFixture.h"
#include "state/DataManager.h"
#include "tournament/TourPayout.h"

namespace {

struct StoredUnlock {
    int stored;
    int used;
};

class TourStoredUnlockTest : public TourFixture, public ::testing::WithParamInterface<StoredUnlock> {};

TEST_P(TourStoredUnlockTest, ReadAtStartAndAtReloadWithinTheSixLeagues) {
    store().setIntegerForKey("UnlockLeague", GetParam().stored);
    TourManager* t = tour();
    EXPECT_EQ(t->unlockLeague, GetParam().used);
    TourManager::reloadInstance();
    EXPECT_EQ(t->unlockLeague, GetParam().used);
    // Nothing saved is changed by reading it.
    EXPECT_EQ(store().getIntegerForKey("UnlockLeague"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Values, TourStoredUnlockTest,
                         ::testing::Values(StoredUnlock{0, 0}, StoredUnlock{3, 3}, StoredUnlock{5, 5},
                                           StoredUnlock{-4, 0}, StoredUnlock{6, 5}, StoredUnlock{99, 5}),
                         [](const ::testing::TestParamInfo<StoredUnlock>& info) {
                             const int v = info.param.stored;
                             return (v < 0 ? "Minus" + std::to_string(-v) : "Stored" + std::to_string(v));
                         });

class TourDamagedUnlockTest : public TourFixture {};

TEST_F(TourDamagedUnlockTest, WinningLeagueOneAfterANegativeValueUnlocksLeagueTwo) {
    store().setIntegerForKey("UnlockLeague", -4);
    TourManager* t = tour();
    t->setLeague(1);
    t->currentRound = 3;
    t->setLeague(1);
    tour_payout::payBracket(*DataManager::get_instance(), *t, true);
    EXPECT_EQ(store().getIntegerForKey("UnlockLeague"), 1);
    EXPECT_EQ(t->unlockLeague, 1);
}

}  // namespace
