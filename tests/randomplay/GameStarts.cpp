#include "randomplay/GameStarts.h"

#include <string>

#include "host/HostInfo.h"

namespace random_play {

namespace {

// Past the opening and the tutorial, with a knight's name and gear, so a preset game plays as a
// saved one would.
std::vector<std::string> settled(int level, int gold, int love, int maxLove) {
    return {"preset isStart 1",
            "preset OPENING 1",
            "preset Tutorial 22",
            "preset MiniTuto1 4",
            "preset MiniTuto2 4",
            "preset MiniTuto3 4",
            "preset-text KnightName Aria",
            "preset-text BlackSmithName Brom",
            "preset LV " + std::to_string(level),
            "preset GOLD " + std::to_string(gold),
            "preset LOVE " + std::to_string(love),
            "preset MAXLOVE " + std::to_string(maxLove),
            "preset Sword 1",
            "preset Armor 1",
            "preset Helmet 1",
            "preset Inven0_0Num 1",
            "preset Inven23_0Num 1",
            "preset Inven46_0Num 1"};
}

std::vector<std::string> operator+(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

std::string time(int64_t fromStart) {
    return std::to_string(host::kScriptClockStart + fromStart);
}

// Every material and a spare of every early piece, and the first recipes of each kind bought.
std::vector<std::string> wellStocked(int count) {
    std::vector<std::string> lines;
    for (int id = 1; id <= 39; ++id) lines.push_back("preset Item" + std::to_string(id) + "Num " + std::to_string(count));
    for (int index : {1, 2, 24, 25, 47, 48, 79, 80, 81})
        lines.push_back("preset Inven" + std::to_string(index) + "_1Num 1");
    for (int recipe = 1; recipe <= 89; recipe += 4) lines.push_back("preset Recipe" + std::to_string(recipe) + "Unlock 1");
    return lines;
}

}  // namespace

const std::vector<GameStart>& gameStarts() {
    static const std::vector<GameStart> all = {
        {"NewGame", {}},
        // Just past the tutorial: little gold, the first gear, the Rookie League open.
        {"AfterTutorial", settled(3, 5000, 40, 60) + std::vector<std::string>{"preset Inven24_2Num 1", "preset Inven79_2Num 2"}},
        // Half-way: a hunt on ground 3 under way, a quest held, materials and spares to craft, sell
        // and give, a few leagues and grounds open, tools in repair.
        {"MidGame",
         settled(14, 60000, 70, 90) + wellStocked(30) +
             std::vector<std::string>{"preset MASTERY 1500", "preset HuntMax 4", "preset UnlockLeague 2",
                                      "preset HuntType 3", "preset-text HuntStartTime " + time(-600),
                                      "preset-text HuntEndTime " + time(300), "preset QuestType 5",
                                      "preset QuestIndex 4", "preset QuestNum 2", "preset BuffTime1 20",
                                      "preset TournamentTalk 2", "preset LevelTalk 2", "preset HuntTalk 3"}},
        // Near the ends of the ranges: the last level's EXP, gold, love and counts near their
        // limits, and a mastery far past the last tier (one near its limit makes a sewing game of
        // half an hour).
        {"NearTheLimits",
         settled(49, 999999000, 995, 1000) + wellStocked(999990) +
             std::vector<std::string>{"preset EXP 100000000", "preset MASTERY 30000", "preset HuntMax 10",
                                      "preset UnlockLeague 5", "preset QuestType 7", "preset QuestIndex 2",
                                      "preset QuestNum 3", "preset QuestClear 1"}},
    };
    return all;
}

const GameStart* findStart(const std::string& name) {
    for (const GameStart& start : gameStarts())
        if (name == start.name) return &start;
    return nullptr;
}

}  // namespace random_play
