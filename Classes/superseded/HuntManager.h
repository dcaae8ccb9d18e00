// An earlier keeper of the away hunt, kept whole although nothing in play calls it: it turns the
// time away into hunt rounds, rolls each round's monster, fight and drop, keeps the rounds under
// keys of its own and pays a round when asked. The live hunt lives in the game-state manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DataManager;

// One hunt round.
struct s_HuntInfo {
    bool rewardPending = false;  // a won round whose reward is still to be paid
    int time = 0;                // epoch seconds the round names; nothing reads it back
    int result = 0;              // 1 lost, 2 won
    std::string text;            // the round's diary sentence
    int monster = 0;             // 1..25
    int dropItem = 0;            // material ItemId, 0 none
    int dropCount = 0;
    int dropGrade = 0;  // table grade 1..5 of the drop
    int exp = 0;
    int gold = 0;
};

class HuntManager {
  public:
    static HuntManager* getInstance();
    static void releaseInstance();

    // Recomputes the hunt from the store: stage, time away, love lost, rounds earned, clears.
    void Datainit();
    // Refreshes stage and knight power and builds the rounds by the mode.
    void setPlayer();
    // Rolls one round into the mode's list (mode 1 rolls and keeps nothing).
    void SettingHuntData(int round);
    void SaveHuntData(int round);
    void LoadHuntData(int round);
    // Pays one round of the mode's list, once: only while its reward is pending.
    void GetReward(int round);
    // The Korean diary sentence of one round of the mode's list.
    std::string SettingString(int result, int mode, int round);
    void setTime(long long time);
    void setHunt(int direction);

    std::vector<s_HuntInfo> rounds;
    std::vector<s_HuntInfo> singleRounds;  // rolled one at a time in mode 2
    int64_t endTime = 0;
    int64_t huntStart = 0;
    int64_t now = 0;
    int mode = 0;  // 0 roll and save, 1 load stored rounds, 2 roll one-off rounds
    int stage = 0;
    int monster = 0;
    int roundCount = 0;
    int page = 0;
    int monsterPower = 0;
    int knightPower = 0;
    int gold = 0;
    int exp = 0;
    int result = 0;
    int dropCounters[39] = {};
    int dropItem = 0;
    int dropCount = 0;
    int dropGrade = 0;
    int bossMark = 0;
    int rareMark = 0;
    int noHunt = 0;
    bool finalRewardTaken = false;
    int stageClears[10] = {};
    std::string text;

  private:
    HuntManager();
    std::vector<s_HuntInfo>& listOfMode();
    int drawMonster(int roll) const;
    void rollDrop(int monsterNumber);

    DataManager* dataManager;
    static HuntManager* instance;
};
