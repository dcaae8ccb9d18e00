// A blow's critical roll against the striker's CRI, and what a critical blow shows: doubled attack,
// a red flash on the screen and on the struck fighter, the extra burst picture and a red number.
#include <string>

#include "BoutFixture.h"
#include "runtime/ui/Label.h"

namespace {

struct BlowCase {
    const char* name;
    int who;  // 0 the knight strikes, 1 the rival
    int roll;
    bool critical;
    int damage;
};

class BoutCriticalBlowTest : public BoutFixture, public ::testing::WithParamInterface<BlowCase> {};

bool sameColour(const rt::Color3B& a, const rt::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_P(BoutCriticalBlowTest, RollDamageAndColours) {
    const BlowCase& c = GetParam();
    chooseLeague(1);
    holdCounters();
    TourManager::s_Chara& knight = tour->chara[0];
    TourManager::s_Chara& rival = tour->chara[tour->opponentSlot];
    knight.hp = rival.hp = 5000.0f;
    knight.atk = 100.9f;  // whole parts: 100, doubled 201
    knight.cri = 17.0f;
    rival.def = 20.0f;
    rival.atk = 60.0f;
    rival.cri = 4.0f;
    knight.def = 10.0f;
    TournamentScene* scene = enter();
    scene->doFight();
    game->advance(2.0);  // the fighting figures with their flash layers
    scene->doBattle();

    rt::Random::getInstance().script({static_cast<double>(c.roll), 1.0});
    scene->createHitEffect(c.who);

    const int hpLeft = c.who == 0 ? scene->getEnemyHPValue() : scene->getPlayerHPValue();
    EXPECT_EQ(hpLeft, 5000 - c.damage);
    const rt::Color3B red(255, 28, 8), white(255, 255, 255), orange(253, 149, 0);
    EXPECT_TRUE(sameColour(scene->getCoverLayer()->getColor(), c.critical ? red : white));
    for (int i = 0; i < 6; ++i) {
        rt::ColorLayer* flash = c.who == 0 ? scene->getEnemyFlash(i) : scene->getPlayerFlash(i);
        ASSERT_NE(flash, nullptr);
        EXPECT_TRUE(sameColour(flash->getColor(), c.critical ? red : white)) << "flash " << i;
    }
    EXPECT_EQ(game->findByPicture("tournament/fight/Damage2.png").size(), c.critical ? 1u : 0u);
    bool numberInItsColour = false;
    for (rt::Label* label : game->findByText(std::to_string(c.damage)))
        numberInItsColour = numberInItsColour || sameColour(label->getColor(), c.critical ? red : orange);
    EXPECT_TRUE(numberInItsColour);
}

INSTANTIATE_TEST_SUITE_P(
    Blows, BoutCriticalBlowTest,
    ::testing::Values(BlowCase{"KnightRollAtHerCri", 0, 17, true, 201 - 20},
                      BlowCase{"KnightRollAboveHerCri", 0, 18, false, 100 - 20},
                      BlowCase{"RivalRollAtItsCri", 1, 4, true, 120 - 10},
                      BlowCase{"RivalRollAboveItsCri", 1, 5, false, 60 - 10}),
    [](const ::testing::TestParamInfo<BlowCase>& info) { return std::string(info.param.name); });

}  // namespace
