// The league bracket manager: the six leagues, the highest unlocked one, and the fifteen fighter
// slots of the bracket in play. It draws the rivals and their equipment, fills the slots with
// fighting stats, settles the bouts the knight is not in and computes the prize of the round
// reached. It draws nothing and saves nothing: the bout result writes the rewards.
#pragma once

#include <string>

#include "runtime/base/Ref.h"

class DataManager;
namespace rt {
class Node;
}

class TourManager {
  public:
    static constexpr int kLeagueCount = 6;
    static constexpr int kRivalCount = 7;
    static constexpr int kSlotCount = 15;
    static constexpr int kKnightId = 1;  // fighter id of the knight; rivals are rival number + 1

    // Figure parts of a slot, in the order the slot keeps them.
    enum Part { kBody, kArmor, kBackHair, kHandArmor, kSword, kHair, kPartCount };

    // One fighter of the bracket.
    struct s_Chara {
        int id = 0;  // 1 knight, 2..8 rival 1..7, 0 empty
        int level = 0;
        std::string name;
        float hp = 0.0f;
        float atk = 0.0f;
        float def = 0.0f;
        float cri = 0.0f;    // per cent chance of a critical blow
        float speed = 0.0f;  // seconds between blows: the larger, the slower
        int sword = 0;       // numbers within the kind 1..23, 0 none
        int armor = 0;
        int helmet = 0;
        // Pictures of the figure last built, held by the scene: weak, for the manager outlives it.
        rt::WeakPtr<rt::Node> parts[kPartCount];
    };

    // The one manager, built on first use.
    static TourManager* get_instance();
    // Destroys the manager; the next get_instance builds a fresh one (tests).
    static void releaseInstance();
    // ReloadData on the manager if it exists; one built later reads the saved game anyway.
    static void reloadInstance();
    // The stored "UnlockLeague" kept within 0..5 (a damaged value is logged and bounded).
    static int storedUnlockLeague(DataManager& data);

    TourManager();
    TourManager(const TourManager&) = delete;
    TourManager& operator=(const TourManager&) = delete;

    // Builds the slots of the current round of `league` (1..6), with the round title, the
    // opponent slot and the prizes; the round itself is left as it is. Other leagues are refused.
    void setLeague(int league);
    // Fills one slot: `id` 0 is the knight (her current record), n is rival n (1..7).
    void setChara(int slot, int id, int level, const std::string& name, int sword, int armor, int helmet);
    // No bracket in play: league and round 0. Slots, fee and prizes stay.
    void reset();
    // A league chosen but left before its first bout (the league popup closed, the bracket
    // backed out of in the quarter-final): no bracket in play and no fee owed.
    void abandonLeague();
    // The saved game was loaded again (a cloud restore, a reset): the unlocked league is read
    // afresh and a bracket in progress belongs to the old game, so it is dropped with its fee.
    void ReloadData();
    // The six league names in the current language.
    void ChangeLANG();

    // The gold a league's bracket pays when it ends in `round` (0..3), and its EXP.
    static int goldPrizeOf(int league, int round);
    static int expPrizeOf(int goldPrize);
    // The equipment number that an equipment class 1..5 and a uniform draw give.
    static int equipmentNumberOf(int equipClass);

    DataManager* dataManager = nullptr;
    int leagueCount = kLeagueCount;
    int unlockLeague = 0;  // 0: league 1 open; n: leagues 1..n+1
    std::string leagueName[kLeagueCount];
    int enterPrice[kLeagueCount] = {};
    int currentLeague = 0;  // 1..6 in play, 0 none
    int currentRound = 0;   // 0 quarter-final, 1 semi-final, 2 final, 3 final won
    std::string roundTitle;
    int pendingFee = 0;  // charged at the first bout of the bracket
    int opponentSlot = 1;
    int goldPrize = 0;
    int expPrize = 0;
    int rivalItem[kRivalCount] = {};
    s_Chara chara[kSlotCount];

  private:
    void copySlot(int from, int to);
    static TourManager* instance;
};
