// The facts of one hunting ground as its stage popup shows them: hunt time, clears, the four
// monsters with their win chances and drops, the difficulty word and the ground's own drops. Made
// afresh each time the popup opens, from the content tables and the game state.
#pragma once

#include <string>

class DataManager;

class StageManager {
  public:
    static constexpr int kMonsters = 4;
    static constexpr int kMonsterDrops = 3;
    static constexpr int kStageDrops = 10;

    StageManager();
    ~StageManager() = default;

    // Fills every member for ground 1..10; a ground outside is refused with a log line and the
    // record stays empty (stage 0).
    void createStage(int stage);

    // Percent 0..100: battle point x 100 / (power + battle point) in single precision, cut toward
    // zero; 0 when both are 0.
    static int winChance(float battlePoint, float power);
    // Label row 171 "Extreme", 172 "Hard", 173 "Normal" or 174 "Easy" for the ratio of the battle
    // point to the mean power. The 0.7 and 1.4 bounds are tested in double precision, 1.0 in single.
    static int difficultyRow(float ratio);
    // "HH:MM:SS" of whole seconds (hours not wrapped; a negative count shows as 0).
    static std::string durationText(long long seconds);

    DataManager* gameState;
    int stage = 0;
    int stageTime = 0;
    int clearCount = 0;
    std::string description;
    std::string difficultyWord;
    int difficultyLabel = 0;  // the label row of the difficulty word
    int monsterGrade[kMonsters] = {};
    int winRate[kMonsters] = {};
    std::string winRateText[kMonsters];
    int monsterDropGrade[kMonsters * kMonsterDrops] = {};
    int monsterNumber[kMonsters] = {};
    int leftCombatValue[kMonsters] = {};
    int rightCombatValue[kMonsters] = {};
    int killCount[kMonsters] = {};
    std::string killCountText[kMonsters];
    int monsterDrop[kMonsters * kMonsterDrops] = {};
    int stageDrop[kStageDrops] = {};
    int stageDropGrade[kStageDrops] = {};
    std::string monsterName[kMonsters];
};
