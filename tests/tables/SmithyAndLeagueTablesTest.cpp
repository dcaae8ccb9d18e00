// The smithy's activity table, its result sentences, and the league and rival numbers.
#include <gtest/gtest.h>

#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/TextFormatter.h"

namespace {

// The order of the language cells; the name arrays of the leagues below follow it too.
constexpr int KR = 0, JP = 1, TW = 2, EN = 3, FR = 4, SP = 5;

TEST(SimulTables, EveryActivityHasNamesAndPercentagesAddingToOneHundred) {
    for (int row = 0; row < 52; ++row) {
        SCOPED_TRACE("activity " + std::to_string(row + 1));
        EXPECT_TRUE(g_SimulData.hasText(row, 0, EN));
        // An activity has two groups of six texts, from cell 0 and from cell 6, so its numbers
        // begin at cell 12.
        EXPECT_TRUE(g_SimulData.hasText(row, 6, EN));
        // The three shares must fill the whole range: activity 42 has 5 + 45 + 50 and activity 48
        // has 3 + 37 + 60.
        EXPECT_EQ(g_SimulData.number(row, 14) + g_SimulData.number(row, 15) + g_SimulData.number(row, 16),
                  100);
        // A duration of 0 is allowed, as activity 1 shows, but the weight in the next cell must be
        // above 0.
        EXPECT_GE(g_SimulData.number(row, 12), 0);
        EXPECT_GT(g_SimulData.number(row, 13), 0);
        EXPECT_GE(g_SimulData.number(row, 17), 0);
        EXPECT_LE(g_SimulData.number(row, 17), 13);
    }
    // Expected numbers of one activity, named by its id from 1. The fields after the id stand in
    // the order of cells 12 to 17.
    struct Row {
        int id, duration, weight, p1, p2, p3, icon;
    };
    const Row spots[] = {{1, 0, 150, 100, 0, 0, 0},
                         {23, 0, 100, 100, 0, 0, 0},
                         {42, 7, 3, 5, 45, 50, 8},
                         {48, 10, 10, 3, 37, 60, 13},
                         {52, 25, 100, 30, 30, 40, 11}};
    for (const Row& r : spots) {
        // Ids start at 1 and rows at 0, so activity 52 is the last row, 51.
        const int row = r.id - 1;
        EXPECT_EQ(g_SimulData.number(row, 12), r.duration) << r.id;
        EXPECT_EQ(g_SimulData.number(row, 13), r.weight) << r.id;
        EXPECT_EQ(g_SimulData.number(row, 14), r.p1) << r.id;
        EXPECT_EQ(g_SimulData.number(row, 15), r.p2) << r.id;
        EXPECT_EQ(g_SimulData.number(row, 16), r.p3) << r.id;
        EXPECT_EQ(g_SimulData.number(row, 17), r.icon) << r.id;
    }
    EXPECT_STREQ(g_SimulData.text(23, 6, EN), "Telling customer \"sorry.\"");
    // Activity 1 has an empty second text. The loop above still requires it to be present, so it
    // must be "" and not null.
    EXPECT_STREQ(g_SimulData.text(0, 6, EN), "");
}

TEST(SimulTables, ResultSentencesKeepTheirRowsAndPlaceholders) {
    for (int row = 0; row < 75; ++row) EXPECT_TRUE(g_SimulStringData.hasText(row, 0, EN)) << row;
    // Rows 75 to 79 differ by language: Korean, Japanese and Chinese read as empty, while the
    // other three must have no text at all.
    for (int row = 75; row < 80; ++row) {
        for (int lang : {KR, JP, TW}) EXPECT_STREQ(g_SimulStringData.text(row, 0, lang), "") << row;
        for (int lang : {EN, FR, SP}) EXPECT_FALSE(g_SimulStringData.hasText(row, 0, lang)) << row;
    }
    for (int row = 80; row < 200; ++row)
        for (int lang = 0; lang < 6; ++lang) EXPECT_FALSE(g_SimulStringData.hasText(row, 0, lang)) << row;
    // English has only a filler here while Korean has a real sentence; both are pinned so that
    // neither is taken for the other.
    EXPECT_STREQ(g_SimulStringData.text(35, 0, EN), "NoTranslation");
    EXPECT_STREQ(g_SimulStringData.text(35, 0, KR), "체력이 많이 회복하였습니다");
    EXPECT_EQ(formatText(g_SimulStringData.text(0, 0, EN), {6}), "Acquired 6 Woods.");
    EXPECT_EQ(formatText(g_SimulStringData.text(21, 0, EN), {3, "Arrow", "Valeria", 1200}),
              "Sold 3 Arrow\nto Valeria for 1200Gold.");
    // Two arguments fill the sentence. The percent sign after 50 is plain text and must neither
    // vanish nor take an argument.
    EXPECT_EQ(formatText(g_SimulStringData.text(27, 0, EN), {"Cutlass", 1500}),
              "You sold Cutlass\nfor 1500 Gold with 50% tip included.");
    EXPECT_EQ(formatText(g_SimulStringData.text(33, 0, EN), {2}),
              "Acquisition amount for Wood will double for 2mins.");
}

// One expected league: names in language order, a level for each of the seven rivals, then the
// single values of cells 20 and 28.
struct LeagueRow {
    const char* names[6];
    int levels[7];
    int difficulty;
    float multiplier;
};

TEST(LeagueTables, LeaguesHoldTheirNamesRivalLevelsAndMultipliers) {
    const LeagueRow leagues[] = {
        {{"루키리그", "ルーキーリーグ", "新手聯賽", "Rookie League", "Ligue néophyte", "Liga para novatos"},
         {1, 1, 1, 1, 2, 2, 2},
         1,
         0.3f},
        {{"비기너리그", "ビギナーリーグ", "初級聯賽", "Beginner League", "Ligue débutant",
          "Liga para principiantes"},
         {1, 2, 2, 2, 3, 3, 4},
         2,
         0.4f},
        {{"시니어리그", "シニアリーグ", "中級聯賽", "Senior League", "Ligue senior", "Liga para expertos"},
         {4, 6, 8, 8, 10, 12, 16},
         3,
         0.5f},
        {{"아마추어리그", "アマチュアリーグ", "高級聯賽", "Amateur League", "Ligue expert",
          "Liga para aficionados"},
         {9, 13, 17, 18, 22, 27, 36},
         3,
         0.6f},
        {{"프로리그", "プロリーグ", "大師聯賽", "Pro League", "Ligue professionnelle",
          "Liga para profesionales"},
         {16, 23, 29, 32, 39, 48, 64},
         4,
         0.8f},
        {{"월드리그", "ワールドリーグ", "世界聯賽", "World League", "Ligue mondiale", "Liga mundial"},
         {25, 35, 45, 50, 60, 75, 100},
         5,
         1.0f},
    };
    // These two lists are the same in each league; only the names, levels, difficulty and
    // multiplier change from row to row.
    const int helmets[7] = {4, 6, 10, 14, 18, 22, 20};
    const int rivalDifficulty[7] = {1, 2, 2, 3, 4, 4, 5};
    for (int l = 0; l < 6; ++l) {
        SCOPED_TRACE("league " + std::to_string(l + 1));
        for (int lang = 0; lang < 6; ++lang)
            EXPECT_STREQ(g_LeagueData.text(l, 0, lang), leagues[l].names[lang]);
        for (int r = 0; r < 7; ++r) {
            // The seven rivals fill three blocks: levels in cells 6 to 12, helmets in 13 to 19 and
            // difficulties in 21 to 27. Cell 20, the league's own difficulty, lies between the
            // last two, which is why that block starts at 21.
            EXPECT_EQ(g_LeagueData.number(l, 6 + r), leagues[l].levels[r]);
            EXPECT_EQ(g_LeagueData.number(l, 13 + r), helmets[r]);
            EXPECT_EQ(g_LeagueData.number(l, 21 + r), rivalDifficulty[r]);
        }
        EXPECT_EQ(g_LeagueData.number(l, 20), leagues[l].difficulty);
        // An exact comparison, so the expected value must be a float: 0.3f and the double 0.3 are
        // different numbers.
        EXPECT_EQ(g_LeagueData.real(l, 28), leagues[l].multiplier);
    }
}

TEST(LeagueTables, RivalsHoldTheirHpBonusAndCritical) {
    // One pair a rival, in row order: cell 0 first, then cell 1.
    const int rivals[7][2] = {{62, 7}, {70, 4}, {52, 10}, {45, 15}, {43, 18}, {36, 21}, {48, 12}};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(g_RivalData.number(r, 0), rivals[r][0]) << "rival " << r + 1;
        EXPECT_EQ(g_RivalData.number(r, 1), rivals[r][1]) << "rival " << r + 1;
    }
}

}  // namespace
