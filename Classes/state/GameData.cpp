/*
 * Turns levels, grounds, grades and leagues into hunt times, stats, damage, prices and mini-game
 * settings. The functions keep no state between calls: results come from the arguments, the
 * content tables, random rolls or the current language. Where a formula gives a fraction and the
 * result is an integer, the fraction is cut off, not rounded.
 */
#include "state/GameData.h"

#include <cmath>

#include "content/ItemTables.h"
#include "runtime/platform/Language.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"

// Row n - 1 holds level n: the EXP to leave it and the love lost after n full hours away.
ContentTable<50, 2> g_LevelData = {"g_LevelData",
                                   {
                                       100,    1,  400,    1,  800,    1,  800,    1,  1800,   1,   // 1-5
                                       3600,   1,  4500,   1,  4800,   1,  4800,   1,  6400,   1,   // 6-10
                                       8000,   1,  9600,   2,  12500,  2,  15000,  2,  17500,  2,   // 11-15
                                       20000,  2,  20000,  2,  18000,  3,  21600,  3,  25200,  3,   // 16-20
                                       25200,  3,  28800,  4,  28800,  4,  32400,  4,  34300,  5,   // 21-25
                                       39200,  5,  44100,  6,  44100,  6,  53900,  7,  58800,  7,   // 26-30
                                       63700,  8,  57600,  9,  57600,  10, 57600,  10, 64000,  11,  // 31-35
                                       64000,  12, 70400,  13, 70400,  15, 70400,  16, 83200,  17,  // 36-40
                                       81000,  19, 81000,  21, 89100,  23, 89100,  25, 97200,  27,  // 41-45
                                       105300, 29, 121500, 32, 137700, 35, 162000, 35, 162000, 35,  // 46-50
                                   }};

// Time grows with the ground number to the power 1.5: ground 1 gives 19.8, cut to 19, and ground 4
// gives 8 * 60 * 0.33 = 158.4, cut to 158.
int GameData::StageTime(int ground) {
    if (ground <= 0) return 0;
    // The rounding is part of the saved hunt times: double power, single-precision 0.33, then single.
    double seconds =
        std::pow(static_cast<double>(static_cast<float>(ground)), 1.5) * 60.0 * static_cast<double>(0.33f);
    return static_cast<int>(static_cast<float>(seconds));
}

int GameData::getEXP(int level) {
    return g_LevelData.number(level - 1, 0);
}

// The hours index the same rows as levels do, so 12 hours away cost 2 and 20 hours cost 3.
int GameData::getDownLove(int hours) {
    return g_LevelData.number(hours - 1, 1);
}

float GameData::getHP(int level, int bonus) {
    return static_cast<float>(level) * 21.0f + 300.0f + static_cast<float>(bonus);
}

float GameData::getATK(int level, int bonus) {
    return static_cast<float>(level) * 4.9f + 70.0f + static_cast<float>(bonus);
}

float GameData::getDEF(int level, int bonus) {
    return static_cast<float>(level) * 1.4f + 20.0f + static_cast<float>(bonus);
}

// The level has no effect here: a bonus of 5 gives 15 at every level.
float GameData::getCRI(int level, int bonus) {
    return static_cast<float>(bonus + 10);
}

float GameData::getSPD(int level, int bonus) {
    return static_cast<float>(level) * 2.8f + 40.0f + static_cast<float>(bonus);
}

// With atk 100 and def 40 the result lies between 48 and 60. When def reaches or exceeds atk, the
// floor below still gives 1.
int GameData::getDMG(int atk, int def) {
    float factor = rt::random(0.8f, 1.0f);
    rt::log("ATK : %d, DEF: %d", atk, def);
    float damage = static_cast<float>(atk - def) * factor;
    rt::log("DMG : %f", damage);
    if (damage < 1.0f) damage = 1.0f;
    return static_cast<int>(damage);
}

int GameData::getLeagueEnterPrive(int league) {
    return league * league * 500;
}

// A single win already returns the entry price plus a prize that grows with the square of the
// wins: league 2 with 3 wins pays 2000 + 9000 = 11000.
int GameData::getLeaguePrice(int league, int wins) {
    if (wins <= 0) return 0;
    return league * league * 500 + league * wins * wins * 500;
}

// Thresholds are cumulative over a roll of 1..100, so league 3 gives 1, 2 and 3 with chances of
// 30, 40 and 30 percent. A league outside 1..6 gives 0.
int GameData::getLeagueEnemyItem(int league) {
    switch (league) {
        case 1:
            return 1;
        case 2:
            return rt::random(1, 2);
        case 3: {
            int r = rt::random(1, 100);
            return r <= 30 ? 1 : r <= 70 ? 2 : 3;
        }
        case 4:
        case 5: {
            int r = rt::random(1, 100);
            return r <= 20 ? 1 : r <= 45 ? 2 : r <= 80 ? 3 : 4;
        }
        case 6: {
            int r = rt::random(1, 100);
            return r <= 10 ? 1 : r <= 30 ? 2 : r <= 55 ? 3 : r <= 90 ? 4 : 5;
        }
        default:
            return 0;
    }
}

// The product is formed in single precision, so 1400 at grade 3 is 1819, not 1820.
int GameData::ItemPrice(int value, int grade) {
    return static_cast<int>(static_cast<float>(value) * g_GradeData.real(grade, 6));
}

int GameData::ItemStat(int value, int grade) {
    return static_cast<int>(static_cast<float>(value) * g_GradeData.real(grade, 7));
}

// Rarer items need fewer nodes and mastery adds one per full 600: rarity 1 at mastery 1200 gives
// 12 + 2 = 14.
int GameData::MiniNodeCount(int type, int rarity, int mastery) {
    return (7 - rarity) * 2 + mastery / 600;
}

float GameData::MiniNodeSpeed(int type, int rarity, int mastery) {
    switch (type) {
        case 1:
            // The division is between integers, so speed drops in whole steps, the first at
            // mastery 550: rarity 2 goes from 6 to 5 there.
            return static_cast<float>(2 * (rarity + 1) - (mastery + 250) / 800);
        case 2:
            return static_cast<float>(2 * rarity + 1 - (mastery + 100) / 1000);
        case 3:
            // The mastery part is divided as integers before the cast, so only the 1.5 brings in a
            // half: rarity 2 at mastery 600 gives 5.5 - 1 = 4.5.
            return static_cast<float>(2.0 * rarity + 1.5 - static_cast<double>((mastery + 250) / 800));
        default:
            return 0.0f;
    }
}

int GameData::getLang() {
    switch (rt::Language::getInstance().getCurrentLanguage()) {
        case rt::LanguageType::KOREAN:
            return 0;
        case rt::LanguageType::JAPANESE:
            return 1;
        case rt::LanguageType::CHINESE:
            return 2;
        case rt::LanguageType::FRENCH:
            return 4;
        case rt::LanguageType::SPANISH:
            return 5;
        default:
            return 3;
    }
}

int GameData::getRestTime(int amount, int rate) {
    // A rate of 0 would divide by zero; nothing rests at such a rate.
    if (rate == 0) return 0;
    return amount / (rate * 10);
}

// League 4 rolls a spread of 0..7 to either side of 40, so levels run from 33 to 47.
int GameData::getLeagueEnemyLv(int league) {
    int spread = rt::random(0, league / 2 + 5);
    bool plus = rt::random(1, 2) == 1;
    return league * 10 + (plus ? spread : -spread);
}

// b / 5 is an integer division, so the price rises once per five steps of b: a = 2 costs 800 for b
// 0..4 and 1600 for b 5..9.
int GameData::SmithPoint(int a, int b) {
    return a * a * 200 * (b / 5 + 1);
}

// The first one is free, since n - 1 is 0; n = 3 costs 8 * 500 = 4000.
int GameData::RecipeUnlock(int n) {
    return static_cast<int>(powf(static_cast<float>(n - 1), 3.0f) * 500.0f);
}

std::string GameData::getFont() {
    return "fonts/Namsan.ttf";
}
