// The league bracket: prizes, rival equipment and stats, the rounds' draws, and what resets it.
#include <set>

#include "TourFixture.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "state/GameData.h"
#include "support/CaseName.h"

namespace {

struct PrizeCase {
    int league, round, gold, exp;
};

class Prizes : public TourFixture, public ::testing::WithParamInterface<PrizeCase> {};

// EXP is worked out from the gold prize alone, at seven tenths of it. Some rows are one below the
// exact share, such as 7699 for 11000 gold, and pin the rounding as it is.
TEST_P(Prizes, FollowLeagueAndRound) {
    const PrizeCase& c = GetParam();
    EXPECT_EQ(TourManager::goldPrizeOf(c.league, c.round), c.gold);
    EXPECT_EQ(TourManager::expPrizeOf(c.gold), c.exp);
}

INSTANTIATE_TEST_SUITE_P(Table, Prizes,
                         ::testing::Values(PrizeCase{1, 0, 0, 0}, PrizeCase{1, 1, 1000, 700},
                                           PrizeCase{1, 3, 5000, 3500}, PrizeCase{2, 3, 11000, 7699},
                                           PrizeCase{3, 2, 10500, 7349}, PrizeCase{6, 1, 21000, 14699},
                                           PrizeCase{6, 2, 30000, 21000}),
                         [](const auto& info) {
                             return caseName("League", info.param.league, "Round", info.param.round);
                         });

// The fees follow 500 times the league squared, so league 3 costs 4500. Leagues count from 1 but
// these arrays from 0.
TEST_F(TourFixture, EntryFeesAndNamesOfTheSixLeagues) {
    TourManager* t = tour();
    const int fees[6] = {500, 2000, 4500, 8000, 12500, 18000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t->enterPrice[i], fees[i]);
    EXPECT_EQ(t->leagueName[0], "Rookie League");
    EXPECT_EQ(t->leagueName[5], "World League");
}

struct EquipCase {
    int equipClass;
    double draw;
    int number;
};

class Equipment : public TourFixture, public ::testing::WithParamInterface<EquipCase> {};

// In these rows a draw up to four times the class is itself the number. One draw beyond that gives
// a special piece: 21 for class 2, 22 for class 3, 23 for class 5.
TEST_P(Equipment, ClassAndDrawGiveTheNumber) {
    rng().script({GetParam().draw});
    EXPECT_EQ(TourManager::equipmentNumberOf(GetParam().equipClass), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Table, Equipment,
                         ::testing::Values(EquipCase{1, 4, 4}, EquipCase{2, 8, 8}, EquipCase{2, 9, 21},
                                           EquipCase{3, 12, 12}, EquipCase{3, 13, 22}, EquipCase{4, 16, 16},
                                           EquipCase{5, 20, 20}, EquipCase{5, 21, 23}),
                         [](const auto& info) {
                             return caseName("Class", info.param.equipClass, "Draw", info.param.draw);
                         });

// The league is set directly, which gives setChara its league without drawing a bracket. Rival 1
// gets id 2, as the knight comes before the rivals.
TEST_F(TourFixture, RookieRivalStatsFromLeagueAndEquipment) {
    TourManager* t = tour();
    t->currentLeague = 1;
    t->setChara(3, 1, 1, "Bloody Kara", 1, 1, 4);
    const TourManager::s_Chara& c = t->chara[3];
    EXPECT_EQ(c.id, 2);
    EXPECT_FLOAT_EQ(c.hp, 402.0f);
    EXPECT_FLOAT_EQ(c.atk, 79.9f);
    EXPECT_FLOAT_EQ(c.def, 24.4f);
    EXPECT_FLOAT_EQ(c.cri, 17.0f);
    // About 2.01. EXPECT_EQ allows no float tolerance, so even a reordering of the formula's
    // operations may break this check.
    EXPECT_EQ(c.speed, 20.0f / (3.0f * 2.8f + 40.0f + 1.0f + 50.0f) * 10.0f);
    EXPECT_EQ(c.helmet, 4);
}

// Her stats come from the saved record, not from the equipment numbers passed in. Hit points,
// attack and defence lose their fractions, while the attack interval keeps its own as the speed.
TEST_F(TourFixture, KnightSlotTakesTheWholePartsOfHerRecord) {
    TourManager* t = tour();
    stKnightInfo& k = *DataManager::get_instance()->knight;
    k.hp = 402.7f;
    k.atk = 84.9f;
    k.def = 27.4f;
    k.cri = 17.0f;
    k.attackInterval = 2.5063f;
    t->setChara(0, 0, 7, "Ria", 2, 3, 0);
    const TourManager::s_Chara& c = t->chara[0];
    EXPECT_EQ(c.id, TourManager::kKnightId);
    EXPECT_FLOAT_EQ(c.hp, 402.0f);
    EXPECT_FLOAT_EQ(c.atk, 84.0f);
    EXPECT_FLOAT_EQ(c.def, 27.0f);
    EXPECT_FLOAT_EQ(c.speed, 2.5063f);
    EXPECT_EQ(c.name, "Ria");
}

// Seven slots yielding seven different ids means that no rival is drawn twice. The round is put
// back to 0 because setLeague() fills the slots of the current round.
TEST_F(TourFixture, QuarterFinalHoldsEachRivalOnceAtTheLeaguesLevels) {
    TourManager* t = tour();
    for (int league = 1; league <= 6; ++league) {
        t->currentRound = 0;
        t->setLeague(league);
        std::set<int> ids;
        for (int slot = 1; slot <= 7; ++slot) {
            const TourManager::s_Chara& c = t->chara[slot];
            ids.insert(c.id);
            EXPECT_EQ(c.sword, c.armor);
            // Ids 2 to 8 map to columns 6 to 12 of the league's row.
            EXPECT_EQ(c.level, g_LeagueData.number(league - 1, 6 + c.id - 2));
            EXPECT_EQ(c.name, g_LabelData.text(108 + c.id - 1, 0, 3));
        }
        EXPECT_EQ(ids, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(t->opponentSlot, 1);
        EXPECT_EQ(t->roundTitle, "Quarterfinal");
        EXPECT_EQ(t->goldPrize, 0);
    }
    // The loop above ended with league 6, so the slots still hold its rivals.
    for (int slot = 1; slot <= 7; ++slot)
        if (t->chara[slot].id == 8) { EXPECT_EQ(t->chara[slot].level, 100); }  // the World League's rival 7
}

// Each pick is an index into the rivals still left, so 6 takes the last of seven and puts id 8 in
// slot 1. Then every slot takes a class and a number: 1, 4 gives sword 4, and 2, 9 gives 21. All
// 21 values must be used up, so a change in the number or order of draws shows here.
TEST_F(TourFixture, QuarterFinalDrawsTheOrderThenTheEquipment) {
    TourManager* t = tour();
    // Order picks (always the last left: rivals 7, 6, ..., 1), then league 2's class and number per rival.
    rng().script({6, 5, 4, 3, 2, 1, 0, 1, 4, 2, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    t->setLeague(2);
    EXPECT_EQ(t->chara[1].id, 8);
    EXPECT_EQ(t->chara[7].id, 2);
    EXPECT_EQ(t->chara[1].sword, 4);
    EXPECT_EQ(t->chara[2].sword, 21);
    EXPECT_EQ(rng().scriptedLeft(), 0u);
}

// The quarter-final must be set up first, because the later rounds copy their fighters from its
// slots. Draws 1, 2, 1 choose the first or second of the pairs 2-3, 4-5 and 6-7, giving slots 2, 5
// and 6.
TEST_F(TourFixture, SemiFinalTakesWinnersOfTheOtherBouts) {
    TourManager* t = tour();
    t->setChara(0, 0, 1, "Ria", 0, 0, 0);  // as the bracket popup does
    t->setLeague(3);
    t->currentRound = 1;
    rng().script({1, 2, 1});
    t->setLeague(3);
    EXPECT_EQ(t->chara[8].id, TourManager::kKnightId);
    EXPECT_EQ(t->chara[9].name, t->chara[2].name);
    EXPECT_EQ(t->chara[10].name, t->chara[5].name);
    EXPECT_EQ(t->chara[11].name, t->chara[6].name);
    EXPECT_EQ(t->opponentSlot, 9);
    EXPECT_EQ(t->roundTitle, "Semifinal");
    EXPECT_EQ(t->goldPrize, 3 * 3 * 500 + 3 * 500);

    t->currentRound = 2;
    // One draw is left to make, between slots 10 and 11; 2 takes the second.
    rng().script({2});
    t->setLeague(3);
    EXPECT_EQ(t->chara[13].name, t->chara[11].name);
    EXPECT_EQ(t->opponentSlot, 13);
    EXPECT_EQ(t->roundTitle, "Final");
}

TEST_F(TourFixture, WonFinalPutsTheKnightInTheChampionSlot) {
    TourManager* t = tour();
    t->setChara(0, 0, 1, "Ria", 0, 0, 0);
    t->setLeague(1);
    t->currentRound = 3;
    t->setLeague(1);
    EXPECT_EQ(t->chara[14].id, TourManager::kKnightId);
    EXPECT_EQ(t->goldPrize, 5000);
    EXPECT_EQ(t->expPrize, 3500);
}

// Zero means that no league is running, and a refused number leaves it so.
TEST_F(TourFixture, LeaguesOutsideTheSixAreRefused) {
    TourManager* t = tour();
    for (int league : {0, 7, -1}) {
        t->setLeague(league);
        EXPECT_EQ(t->currentLeague, 0);
    }
}

// Both calls close the bracket, but only abandonLeague() clears the fee. The name is copied before
// the reset so that a change to the slot would be noticed.
TEST_F(TourFixture, ResetKeepsFeeAndSlotsWhileAbandoningDropsTheFee) {
    TourManager* t = tour();
    t->pendingFee = 2000;
    t->setLeague(2);
    t->currentRound = 1;
    const std::string rival = t->chara[3].name;
    t->reset();
    EXPECT_EQ(t->currentLeague, 0);
    EXPECT_EQ(t->currentRound, 0);
    EXPECT_EQ(t->pendingFee, 2000);
    EXPECT_EQ(t->chara[3].name, rival);

    t->setLeague(2);
    t->abandonLeague();
    EXPECT_EQ(t->currentLeague, 0);
    EXPECT_EQ(t->pendingFee, 0);
}

// The reload works on the existing manager: t, taken before it, is still used afterwards. Unlike
// reset(), it drops the pending fee too.
TEST_F(TourFixture, ReloadReadsTheUnlockedLeagueAndDropsTheBracket) {
    TourManager* t = tour();
    t->pendingFee = 500;
    t->setLeague(1);
    t->currentRound = 2;
    store().setIntegerForKey("UnlockLeague", 3);  // a restored save
    TourManager::reloadInstance();
    EXPECT_EQ(t->unlockLeague, 3);
    EXPECT_EQ(t->currentLeague, 0);
    EXPECT_EQ(t->currentRound, 0);
    EXPECT_EQ(t->pendingFee, 0);
}

// The round title keeps the text it was given by setLeague() until a round is set up again.
TEST_F(TourFixture, ChangeLanguageRenamesTheLeaguesOnly) {
    TourManager* t = tour();
    t->setLeague(1);
    DataManager::get_instance()->language = 4;
    t->ChangeLANG();
    EXPECT_EQ(t->leagueName[0], g_LabelData.text(28, 0, 4));
    EXPECT_EQ(t->roundTitle, "Quarterfinal");
}

}  // namespace
