// What must hold between any two inputs of a game, whatever was played: gold, love, EXP, levels and
// counts within their ranges in the game state and in the store alike, love never above its
// maximum, the gold and love on screen the ones saved, and a craft's piece never both given and
// still kept as pending.
#pragma once

#include <string>

namespace random_play {

// The first broken invariant, in a few words; empty when all hold.
std::string brokenInvariant();

}  // namespace random_play
