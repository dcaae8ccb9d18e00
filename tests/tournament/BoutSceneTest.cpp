// The bout scene's frame: entry fee and tournament time, the title card, FIGHT, the arena's tree,
// the blows' timing and damage, the end of the bout, and leaving at normal speed.
#include "BoutFixture.h"
#include "content/LabelTable.h"
#include "runtime/platform/Clock.h"
#include "runtime/ui/ClippingNode.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"

namespace {

// League 1 costs 500, so 1000 gold becomes 500 and the pending fee drops to zero; that zero keeps
// the second enter() from charging again. The hour is stored as an end time, not as a duration.
TEST_F(BoutFixture, FirstBoutChargesTheFeeOnceAndStartsTheHour) {
    data->gold = 1000;
    data->SaveGold();
    chooseLeague(1);
    enter();
    EXPECT_EQ(game->store().getIntegerForKey("GOLD"), 500);
    EXPECT_EQ(tour->pendingFee, 0);
    EXPECT_EQ(game->store().getIntegerForKey("TournamentTime"),
              static_cast<int>(rt::Clock::getInstance().now()) + 3600);
    enter();  // a later bout of the same bracket
    EXPECT_EQ(game->store().getIntegerForKey("GOLD"), 500);
}

// League 2 costs 2000 against 200 in hand: the payment stops at zero, where a plain subtraction
// would save -1800.
TEST_F(BoutFixture, FeeAboveTheGoldLeavesNoneAndNoDebt) {
    data->gold = 200;
    chooseLeague(2);
    enter();
    EXPECT_EQ(game->store().getIntegerForKey("GOLD"), 0);
}

TEST_F(BoutFixture, TitleCardNamesLeagueRoundAndFighters) {
    chooseLeague(1);
    TournamentScene* scene = enter();
    EXPECT_EQ(scene->getPhase(), TournamentScene::kPreview);
    EXPECT_EQ(scene->getPlayerHPValue(), static_cast<int>(tour->chara[0].hp));
    EXPECT_EQ(scene->getEnemyHPValue(), static_cast<int>(tour->chara[1].hp));
    for (const char* text : {"Rookie League", "Quarterfinal", "FIGHT"})
        EXPECT_EQ(game->findByText(text).size(), 1u) << text;
    EXPECT_EQ(game->findByText(tour->chara[1].name).size(), 1u);
    // Six parts and six silhouettes per fighter.
    EXPECT_EQ(scene->getPlayerLayer()->getChildrenCount(), 12u);
    EXPECT_EQ(scene->getEnemyLayer()->getChildrenCount(), 12u);
}

// The second doFight() comes before a frame has run, so the single fight3_bg picture shows that
// the setup was not stacked.
TEST_F(BoutFixture, SecondFightPressAndTheBackKeyChangeNothing) {
    chooseLeague(1);
    TournamentScene* scene = enter();
    game->back();
    EXPECT_EQ(scene->getPhase(), TournamentScene::kPreview);
    scene->doFight();
    scene->doFight();
    game->frames(1);
    EXPECT_EQ(scene->getPhase(), TournamentScene::kSetUp);
    EXPECT_EQ(game->findByPicture("tournament/fight/fight3_bg.png").size(), 1u);
}

TEST_F(BoutFixture, FightingFiguresAreSixClipsWithFlashLayers) {
    chooseLeague(1);
    TournamentScene* scene = enter();
    scene->doFight();
    game->advance(1.5);
    game->frames(1);
    for (rt::Node* layer : {scene->getPlayerLayer(), scene->getEnemyLayer()}) {
        ASSERT_EQ(layer->getChildrenCount(), 6u);
        for (rt::Node* child : layer->getChildren()) {
            auto* clip = dynamic_cast<rt::ClippingNode*>(child);
            ASSERT_NE(clip, nullptr);
            EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
            ASSERT_EQ(clip->getChildrenCount(), 2u);
            // The stencil is also the clip's own first child, so the same node is both picture and
            // mask. The flash lies above it at order 2, unseen at opacity 0 until a blow.
            EXPECT_EQ(clip->getChildren()[0], clip->getStencil());
            EXPECT_EQ(clip->getChildren()[0]->getLocalZOrder(), 1);
            EXPECT_EQ(clip->getChildren()[1]->getLocalZOrder(), 2);
            EXPECT_EQ(clip->getChildren()[1]->getOpacity(), 0);
        }
    }
    EXPECT_EQ(scene->getPlayerClip(0)->getStencil(), tour->chara[0].parts[TourManager::kBody]);
    EXPECT_FLOAT_EQ(scene->getPlayerLifeBar()->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(scene->getEnemyLifeBar()->getPercentage(), 100.0f);
    EXPECT_EQ(game->findByPicture("tournament/fight/ready3.png").size(), 1u);
}

TEST_F(BoutFixture, FightingStartsFourAndAHalfSecondsAfterFight) {
    chooseLeague(1);
    TournamentScene* scene = enter();
    scene->doFight();
    game->advance(4.45);
    EXPECT_EQ(scene->getPhase(), TournamentScene::kSetUp);
    game->advance(0.1);
    EXPECT_EQ(scene->getPhase(), TournamentScene::kFighting);
}

// The counter gains 5 a frame from 0 and must pass the threshold, not just reach it: 24 frames
// give 120, the 25th gives 125, strikes and puts the counter back to 1. A larger speed value means
// a slower fighter.
TEST_F(BoutFixture, KnightOfSpeedTwoStrikesOnTheTwentyFifthFrame) {
    constexpr int kStep = 5;
    chooseLeague(1);
    tour->chara[0].speed = 2.0f;     // threshold 120
    tour->chara[1].speed = 1000.0f;  // never within the test
    TournamentScene* scene = enter();
    scene->doBattle();
    game->frames(24);
    EXPECT_EQ(scene->getPlayerCounter(), 120);
    game->frames(1);
    EXPECT_EQ(scene->getPlayerCounter(), 1);
    EXPECT_FALSE(scene->isCounting());
    EXPECT_EQ(scene->getEnemyCounter(), 125);  // kept while the counters stand
    // The counters stand for the second after the blow, then count on from 1.
    int waited = 0;
    // The cap, twice the expected second, ends the loop if counting does not resume; the check
    // below then fails.
    while (!scene->isCounting() && waited < 120) {
        game->frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 60, 1);
    // Read rather than assumed to be 1, because the frame that ends the wait may already have
    // counted.
    const int resumed = scene->getPlayerCounter();
    int toStrike = 0;  // the frames until the counter passes 120 again
    while (resumed + kStep * (toStrike + 1) <= 120) ++toStrike;
    game->frames(toStrike);
    EXPECT_EQ(scene->getPlayerCounter(), resumed + kStep * toStrike);
    game->frames(1);
    EXPECT_EQ(scene->getPlayerCounter(), 1);  // struck again: from 1, on the 24th counting frame
    // The sum is the same wherever the counter was read: from 1 it is 23 + 0 + 1, from 6 it is 22
    // + 1 + 1. That is one frame fewer than the first strike, which counted from 0.
    EXPECT_EQ(toStrike + (resumed - 1) / kStep + 1, 24);
}

struct DamageCase {
    const char* name;
    float atk, def, cri;
    double roll, factor;
    int damage;
};

class Damage : public BoutFixture, public ::testing::WithParamInterface<DamageCase> {};

// The first scripted value is the critical roll, the second the factor on attack minus defence. A
// roll up to and including CRI is critical.
TEST_P(Damage, FromAttackDefenceAndCritical) {
    const DamageCase& c = GetParam();
    chooseLeague(1);
    tour->chara[0].atk = c.atk;
    tour->chara[0].cri = c.cri;
    tour->chara[1].def = c.def;
    // Enough hit points that no row empties the bar; the stop at zero would hide part of the
    // damage.
    tour->chara[1].hp = 10000.0f;
    TournamentScene* scene = enter();
    const int before = scene->getEnemyHPValue();
    rt::Random::getInstance().script({c.roll, c.factor});
    scene->createHitEffect(0);
    EXPECT_EQ(before - scene->getEnemyHPValue(), c.damage);
}

// AtLeastOne: 79 - 81 is negative and is raised to 1. LowestFactor: (100 - 20) * 0.8 = 64, so the
// factor acts after defence. The critical row doubles before cutting, 79.9 * 2 = 159.8 to 159;
// cutting first would give 158.
INSTANTIATE_TEST_SUITE_P(
    Table, Damage,
    ::testing::Values(DamageCase{"AtLeastOne", 79.9f, 81.4f, 17, 50, 1.0, 1},
                      DamageCase{"Normal", 100.0f, 20.0f, 17, 18, 1.0, 80},
                      DamageCase{"LowestFactor", 100.0f, 20.0f, 17, 18, 0.8, 64},
                      DamageCase{"CriticalDoublesTheWholeAttack", 79.9f, 24.4f, 17, 17, 1.0, 159 - 24}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A blow takes at least 1, so a knight with 1 hit point falls to it, and the bout ends within the
// same call.
TEST_F(BoutFixture, RivalIsTestedFirstWhenBothFall) {
    chooseLeague(1);
    tour->chara[0].hp = 1.0f;
    holdCounters();
    TournamentScene* scene = enter();
    scene->doBattle();
    rt::Random::getInstance().script({100, 1.0, 100, 1.0});
    scene->createHitEffect(1);  // the knight below 1 ...
    EXPECT_EQ(scene->getPhase(), TournamentScene::kEnded);
    EXPECT_FLOAT_EQ(scene->getPlayerHP(), 0.0f);  // the bars never go below empty
}

// A roll of 100 is above the knight's CRI, so the blow is plain. The next round is built during
// the slow motion, before the scene leaves, and the league stays set because the bracket goes on.
TEST_F(BoutFixture, WonQuarterFinalBuildsTheSemiFinalAndReturnsToTheHub) {
    chooseLeague(1);
    tour->chara[1].hp = 1.0f;
    holdCounters();
    TournamentScene* scene = enter();
    scene->doBattle();
    rt::Random::getInstance().script({100, 1.0});
    scene->createHitEffect(0);
    ASSERT_EQ(scene->getPhase(), TournamentScene::kEnded);
    game->advance(0.8);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    EXPECT_EQ(tour->currentRound, 1);
    EXPECT_EQ(tour->roundTitle, "Semifinal");
    game->advance(2.6);  // 0.5 s at a fifth of the speed
    EXPECT_EQ(bout(), nullptr);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(tour->currentLeague, 1);
}

// The third scripted value, 3, picks the slot whose fighter is shown as champion. Losing in round
// 0 earns nothing, so the gold is 600 less the fee of 500. The slots must outlive the closed
// bracket, since the name is still read from slot 3.
TEST_F(BoutFixture, LostQuarterFinalShowsThePanelAndClosesTheBracket) {
    data->gold = 600;
    chooseLeague(1);
    tour->chara[0].hp = 1.0f;
    holdCounters();
    TournamentScene* scene = enter();
    scene->doBattle();
    rt::Random::getInstance().script({100, 1.0, 3});
    scene->createHitEffect(1);
    game->advance(0.8);
    game->advance(2.6);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(tour->currentLeague, 0);
    EXPECT_EQ(game->findByText("Champion").size(), 1u);
    EXPECT_EQ(game->findByText("0XP").size(), 1u);
    EXPECT_EQ(game->findByText(g_LabelData.text(43, 0, 3)).size(), 1u);
    EXPECT_EQ(game->findByText(tour->chara[3].name).size(), 1u);
    EXPECT_EQ(game->store().getIntegerForKey("GOLD"), 100);
}

// The time scale belongs to the Director's scheduler, which outlives the scene; without the reset
// on leaving, the hub would run at a fifth of its speed.
TEST_F(BoutFixture, LeavingInSlowMotionRestoresNormalSpeed) {
    chooseLeague(1);
    TournamentScene* scene = enter();
    scene->doEndAttack(1);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    rt::Director::getInstance()->replaceScene(MainScene::createScene());
    game->frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// The label row falls as the round rises, 43 - round, so row 40 stands for a won final.
TEST(BoutResultRow, FollowsTheRoundTheBracketEndedIn) {
    const int rows[4] = {43, 42, 41, 40};
    for (int round = 0; round < 4; ++round) EXPECT_EQ(TournamentScene::resultLabelRow(round), rows[round]);
}

}  // namespace
