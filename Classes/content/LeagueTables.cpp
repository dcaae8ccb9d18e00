#include "content/LeagueTables.h"

// clang-format off

// Per league (row = LeagueIndex - 1): name in KR, JP, TW, EN, FR, SP; levels of rivals 1..7; their
// helmets; quest difficulty of the league; quest difficulty of rivals 1..7; rival stat multiplier.
ContentTable<6, 29> g_LeagueData = {"g_LeagueData", {
    /* 0 */
        "루키리그", "ルーキーリーグ", "新手聯賽", "Rookie League", "Ligue néophyte", "Liga para novatos",
        1, 1, 1, 1, 2, 2, 2,
        4, 6, 10, 14, 18, 22, 20,
        1, 1, 2, 2, 3, 4, 4, 5, 0.3,
    /* 1 */
        "비기너리그", "ビギナーリーグ", "初級聯賽", "Beginner League", "Ligue débutant",
        "Liga para principiantes",
        1, 2, 2, 2, 3, 3, 4,
        4, 6, 10, 14, 18, 22, 20,
        2, 1, 2, 2, 3, 4, 4, 5, 0.4,
    /* 2 */
        "시니어리그", "シニアリーグ", "中級聯賽", "Senior League", "Ligue senior", "Liga para expertos",
        4, 6, 8, 8, 10, 12, 16,
        4, 6, 10, 14, 18, 22, 20,
        3, 1, 2, 2, 3, 4, 4, 5, 0.5,
    /* 3 */
        "아마추어리그", "アマチュアリーグ", "高級聯賽", "Amateur League", "Ligue expert", "Liga para aficionados",
        9, 13, 17, 18, 22, 27, 36,
        4, 6, 10, 14, 18, 22, 20,
        3, 1, 2, 2, 3, 4, 4, 5, 0.6,
    /* 4 */
        "프로리그", "プロリーグ", "大師聯賽", "Pro League", "Ligue professionnelle",
        "Liga para profesionales",
        16, 23, 29, 32, 39, 48, 64,
        4, 6, 10, 14, 18, 22, 20,
        4, 1, 2, 2, 3, 4, 4, 5, 0.8,
    /* 5 */
        "월드리그", "ワールドリーグ", "世界聯賽", "World League", "Ligue mondiale", "Liga mundial",
        25, 35, 45, 50, 60, 75, 100,
        4, 6, 10, 14, 18, 22, 20,
        5, 1, 2, 2, 3, 4, 4, 5, 1.0,
}};

// Per rival (row = rival - 1, name = label row 109 + row): HP bonus; CRI.
ContentTable<7, 2> g_RivalData = {"g_RivalData", {
    /* 0 */ 62, 7,  // Bloody Kara
    /* 1 */ 70, 4,  // Scampecat
    /* 2 */ 52, 10,  // Cawl Lada
    /* 3 */ 45, 15,  // Sugar Rune
    /* 4 */ 43, 18,  // Valeria
    /* 5 */ 36, 21,  // Vinella
    /* 6 */ 48, 12,  // Maynie
}};
// clang-format on
