// The formula set against values worked out by hand in single precision.
#include <gtest/gtest.h>

#include "runtime/platform/Language.h"
#include "runtime/platform/Random.h"
#include "state/GameData.h"

TEST(GameDataStageTime, GroundsZeroToTen) {
    const int expected[] = {0, 19, 56, 102, 158, 221, 290, 366, 448, 534, 626};
    for (int ground = 0; ground <= 10; ++ground)
        EXPECT_EQ(GameData::StageTime(ground), expected[ground]) << ground;
    // A negative ground gives 0, the same as ground 0, and does not reach the formula.
    EXPECT_EQ(GameData::StageTime(-3), 0);
}

// Prices and stats scale differently by grade. Grade 4 doubles a price (1600 to 3200) but gives a
// stat only half as much again (25 to 37.5, cut to 37). Grade 0 halves a price and leaves a stat
// 0.6 of its value. Doing the sums in double, or rounding instead of cutting, would change totals
// by one.
TEST(GameDataGrades, ScalingIsSinglePrecisionAndTruncated) {
    struct Case {
        bool price;
        int value, grade, expected;
    };
    const Case cases[] = {
        {true, 1400, 3, 1819},  // 1820 in double
        {true, 90, 3, 116},     // 117 in double
        {true, 1600, 4, 3200}, {true, 1600, 0, 800}, {false, 25, 4, 37},
        {false, 13, 4, 19},    {false, 10, 0, 6},    {false, 25, 0, 15},
        {false, 18, 4, 27},    {true, 1600, 5, 0},   {false, 25, -1, 0},  // no grade row: nothing
    };
    for (const Case& c : cases) {
        int got = c.price ? GameData::ItemPrice(c.value, c.grade) : GameData::ItemStat(c.value, c.grade);
        EXPECT_EQ(got, c.expected) << (c.price ? "price " : "stat ") << c.value << " grade " << c.grade;
    }
}

// Valid rows are 1 to 50, and row 50 repeats row 49. Rows 0, 51 and -4 are refused with 0 by both
// getters, so a bad level never reads outside the table.
TEST(GameDataLevels, TableRowsAndRefusedRows) {
    struct Case {
        int row, exp, downLove;
    };
    const Case cases[] = {{1, 100, 1},    {5, 1800, 1},    {12, 9600, 2},    {18, 18000, 3},
                          {32, 57600, 9}, {41, 81000, 19}, {49, 162000, 35}, {50, 162000, 35},
                          {0, 0, 0},      {51, 0, 0},      {-4, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameData::getEXP(c.row), c.exp) << c.row;
        EXPECT_EQ(GameData::getDownLove(c.row), c.downLove) << c.row;
    }
}

// The second argument is added flat on top of the level part: attack at level 1 with 10 is 4.9 +
// 70 + 10 = 84.9. The float comparison allows a few units in the last place, so the order of the
// additions may differ slightly.
TEST(GameDataKnightStats, LevelFormulasInSingle) {
    EXPECT_FLOAT_EQ(GameData::getHP(1, 0), 321.0f);
    EXPECT_FLOAT_EQ(GameData::getHP(1, 45), 366.0f);
    EXPECT_FLOAT_EQ(GameData::getATK(1, 10), 84.9f);
    EXPECT_FLOAT_EQ(GameData::getDEF(1, 6), 27.4f);
    EXPECT_FLOAT_EQ(GameData::getSPD(1, 7), 49.8f);
    EXPECT_FLOAT_EQ(GameData::getCRI(40, 7), 17.0f);  // the level plays no part
    EXPECT_FLOAT_EQ(GameData::getATK(50, 0), 50 * 4.9f + 70.0f);
}

TEST(GameDataDamage, AtLeastOneAndScaledByTheDraw) {
    struct Case {
        int atk, def;
        double factor;
        int expected;
    };
    // Damage is the difference of attack and defence times the drawn factor, but at least 1. 50
    // against 80 would be negative and gives 1, equal values give 1, and 101 against 1 at 0.9
    // gives 90.
    const Case cases[] = {
        {50, 80, 1.0, 1}, {30, 30, 0.9, 1}, {100, 0, 0.8, 80}, {100, 0, 1.0, 100}, {101, 1, 0.9, 90}};
    for (const Case& c : cases) {
        rt::Random::getInstance().script({c.factor});
        EXPECT_EQ(GameData::getDMG(c.atk, c.def), c.expected) << c.atk << "-" << c.def;
    }
}

TEST(GameDataLeagues, FeesAndPrizes) {
    // The fee is 500 times the square of the league: league 3 costs 500 * 9 = 4500.
    const int fees[] = {500, 2000, 4500, 8000, 12500, 18000};
    for (int league = 1; league <= 6; ++league)
        EXPECT_EQ(GameData::getLeagueEnterPrive(league), fees[league - 1]);
    EXPECT_EQ(GameData::getLeaguePrice(3, 0), 0);
    EXPECT_EQ(GameData::getLeaguePrice(3, -1), 0);
    // A second argument of 0 or less pays nothing; here the prize for league 3 is 10500 in all.
    EXPECT_EQ(GameData::getLeaguePrice(3, 2), 4500 + 6000);
}

TEST(GameDataLeagues, RivalEquipmentGradeByRoll) {
    struct Case {
        int league, roll, expected;
    };
    // The rolls sit on the edges of each band, and the upper edge belongs to the lower grade: in
    // league 3 a roll of 30 is still grade 1, 31 to 70 is grade 2 and 71 is grade 3. Changing a <=
    // to a < would show up here.
    const Case cases[] = {{2, 2, 2},  {3, 30, 1}, {3, 31, 2}, {3, 70, 2}, {3, 71, 3},  {4, 20, 1},
                          {4, 45, 2}, {4, 80, 3}, {4, 81, 4}, {5, 21, 2}, {5, 100, 4}, {6, 10, 1},
                          {6, 30, 2}, {6, 55, 3}, {6, 90, 4}, {6, 91, 5}};
    for (const Case& c : cases) {
        rt::Random::getInstance().script({static_cast<double>(c.roll)});
        EXPECT_EQ(GameData::getLeagueEnemyItem(c.league), c.expected) << c.league << " roll " << c.roll;
    }
    // League 1 and leagues outside 1..6 draw nothing.
    rt::Random& random = rt::Random::getInstance();
    // Comparing the draw count matters because a needless draw would shift the random values that
    // later code receives, even though the returned grade looked right.
    uint64_t before = random.drawCount();
    EXPECT_EQ(GameData::getLeagueEnemyItem(1), 1);
    EXPECT_EQ(GameData::getLeagueEnemyItem(7), 0);
    EXPECT_EQ(GameData::getLeagueEnemyItem(0), 0);
    EXPECT_EQ(random.drawCount(), before);
}

TEST(GameDataMiniGame, NodeCountAndSpeed) {
    EXPECT_EQ(GameData::MiniNodeCount(1, 5, 1300), 6);
    EXPECT_EQ(GameData::MiniNodeCount(3, 1, 599), 12);
    struct Case {
        int type, rarity, mastery;
        float expected;
    };
    // More mastery slows the nodes: type 1 at rarity 1 drops from 4 to 3 when mastery goes from 0
    // to 550. Types 0 and 4 lie outside the known range and give speed 0, whatever the rarity.
    const Case cases[] = {{1, 1, 0, 4.0f}, {1, 1, 550, 3.0f}, {2, 1, 0, 3.0f}, {2, 3, 900, 6.0f},
                          {3, 1, 0, 3.5f}, {3, 2, 550, 4.5f}, {4, 1, 0, 0.0f}, {0, 5, 0, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameData::MiniNodeSpeed(c.type, c.rarity, c.mastery), c.expected)
            << c.type << "/" << c.rarity << "/" << c.mastery;
}

TEST(GameDataLanguage, DeviceLanguageToIndex) {
    struct Case {
        rt::LanguageType device;
        int expected;
    };
    // The index picks text columns elsewhere, so the order of these numbers must not change. A
    // device language without texts of its own, such as German, falls back to 3, English.
    const Case cases[] = {{rt::LanguageType::KOREAN, 0},  {rt::LanguageType::JAPANESE, 1},
                          {rt::LanguageType::CHINESE, 2}, {rt::LanguageType::ENGLISH, 3},
                          {rt::LanguageType::FRENCH, 4},  {rt::LanguageType::SPANISH, 5},
                          {rt::LanguageType::GERMAN, 3},  {rt::LanguageType::OTHER, 3}};
    for (const Case& c : cases) {
        // getLang takes no argument and reads the device language, so it has to be set before each
        // call.
        rt::Language::getInstance().setCurrentLanguage(c.device);
        EXPECT_EQ(GameData::getLang(), c.expected);
    }
}

TEST(GameDataEarlierVersion, KeptFormulas) {
    EXPECT_EQ(GameData::getRestTime(100, 2), 5);
    EXPECT_EQ(GameData::getRestTime(100, 0), 0);  // would divide by zero
    EXPECT_EQ(GameData::SmithPoint(2, 10), 2400);
    // The unlock cost is 500 times the cube of n - 1, so the first is free and the fourth costs
    // 500 * 27 = 13500.
    const int unlock[] = {0, 500, 4000, 13500, 32000};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(GameData::RecipeUnlock(n), unlock[n - 1]) << n;
    // Two draws make the level: the first is the distance from 30 for league 3, and the second
    // chooses the side. With 4 and 2 the result is 30 - 4 = 26; with 4 and 1 it is 30 + 4 = 34.
    rt::Random::getInstance().script({4, 2});
    EXPECT_EQ(GameData::getLeagueEnemyLv(3), 26);
    rt::Random::getInstance().script({4, 1});
    EXPECT_EQ(GameData::getLeagueEnemyLv(3), 34);
    EXPECT_EQ(GameData::getFont(), "fonts/Namsan.ttf");
}
