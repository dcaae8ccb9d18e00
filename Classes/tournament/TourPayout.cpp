/*
 * Pays a finished bracket into the saved game: experience and level first, then gold, then the
 * unlock and talk of a won final. League and prizes are read from the manager as setLeague left
 * them, and the closing reset clears the league, so it must come last. The reset keeps the prizes,
 * so call this once per bracket.
 */
#include "tournament/TourPayout.h"

#include <algorithm>

#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "tournament/TourManager.h"
#include "state/SavedRanges.h"

namespace tour_payout {

namespace {
constexpr int kLastLevel = 50;  // the level table's last row
constexpr int kLastLeagueUnlock = 5;
}  // namespace

LevelResult addExp(int level, int exp, int prize) {
    const int need = GameData::getEXP(level);
    int e = exp + prize;
    if (level >= kLastLevel) return {kLastLevel, std::min(e, need)};
    // With a need of 100, 90 EXP and a prize of 250 give one level and 240 left over, even if that
    // would cover the next level too.
    if (e >= need) return {level + 1, e - need};
    return {level, e};
}

void payBracket(DataManager& data, TourManager& tour, bool wonFinal) {
    rt::StoreBatch batch;  // the prize, the level, the unlock and the talk land together
    const int level = data.getLv();
    const int exp = data.getEXP();
    const LevelResult next = addExp(level, exp, tour.expPrize);
    // The sum is written first; a level-up (or the last level's cap) writes the rest after it.
    data.setEXP(exp + tour.expPrize);
    if (next.level != level) data.setLv(next.level);
    if (next.exp != exp + tour.expPrize) data.setEXP(next.exp);

    data.gold = saved_range::addSaturating(data.gold, tour.goldPrize);
    data.SaveGold();

    if (wonFinal) {
        const int league = tour.currentLeague;
        int unlocked = TourManager::storedUnlockLeague(data);
        // Only the highest open league unlocks another: at 2, leagues 1..3 are open and winning
        // league 3 opens the fourth.
        if (league - 1 == unlocked) {
            ++unlocked;
            if (unlocked == 6) {
                data.tournamentClear = 1;
                rt::KeyValueStore::getInstance().setIntegerForKey("TournamentClear", 1);
            }
            // Winning league 6 reaches 6, which marks the clear, then falls back to 5, the highest
            // value storedUnlockLeague accepts.
            unlocked = std::min(unlocked, kLastLeagueUnlock);
            data.setUnlockLeague(unlocked);
            tour.unlockLeague = unlocked;
        }
        if (data.tournamentTalkCount == league) {
            data.tournamentTalkCount = league + 1;
            data.SaveTournament();
            data.tournamentTalkPending = league;
        }
    }
    data.SaveTournament();
    tour.reset();
}

}  // namespace tour_payout
