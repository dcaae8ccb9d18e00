// The game's formulas: hunt durations, the knight's stats by level, experience, hit damage, league
// money, rival equipment grades, grade scaling of prices and stats, the crafting mini-game's node
// count and speed, and the device language. Stateless: static operations only.
#pragma once

#include <string>

#include "content/ContentTable.h"

// The level table: per knight level 1..50 (row level - 1), the EXP to the next level and the love
// lost after that many full hours away.
extern ContentTable<50, 2> g_LevelData;

class GameData {
  public:
    GameData() = delete;

    // Seconds one hunt of the ground lasts; 0 for ground 0.
    static int StageTime(int ground);
    // The EXP row of a level 1..50; 0 (with a log line) outside the table.
    static int getEXP(int level);
    // The love lost after `hours` full hours away (1..50); 0 outside the table.
    static int getDownLove(int hours);
    static float getHP(int level, int bonus);
    static float getATK(int level, int bonus);
    static float getDEF(int level, int bonus);
    static float getCRI(int level, int bonus);
    static float getSPD(int level, int bonus);
    // Hit damage of a bout, at least 1.
    static int getDMG(int atk, int def);
    static int getLeagueEnterPrive(int league);
    static int getLeaguePrice(int league, int wins);
    // Grade 1..5 of a rival's piece; 0 for a league outside 1..6.
    static int getLeagueEnemyItem(int league);
    static int ItemPrice(int value, int grade);
    static int ItemStat(int value, int grade);
    static int MiniNodeCount(int type, int rarity, int mastery);
    static float MiniNodeSpeed(int type, int rarity, int mastery);
    // The device language as a LangIndex: Korean 0, Japanese 1, Chinese 2, French 4, Spanish 5, else 3.
    static int getLang();

    // Kept from an earlier version; nothing in play calls them.
    static int getRestTime(int amount, int rate);
    static int getLeagueEnemyLv(int league);
    static int SmithPoint(int a, int b);
    static int RecipeUnlock(int n);
    static std::string getFont();
};
