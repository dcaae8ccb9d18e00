// What the end of a bracket pays and books: the prize of the round reached, at most one level,
// the next league unlocked after the highest one is won, the league talk, and the bracket closed.
#pragma once

class DataManager;
class TourManager;

namespace tour_payout {

// The knight's EXP and level after `prize` EXP: at most one level per bracket, none past the last
// level (there the EXP stops at the last level's need).
struct LevelResult {
    int level;
    int exp;
};
LevelResult addExp(int level, int exp, int prize);

// Pays the prizes of the manager's current round into the saved game; `wonFinal` also unlocks and
// advances the league talk. Ends with the bracket reset.
void payBracket(DataManager& data, TourManager& tour, bool wonFinal);

}  // namespace tour_payout
