// Plays one game with random input, seeded: taps anywhere and on what the screen shows, drags, the
// back key, trips to the background, time away and typing, in rounds that each end with the fixed
// way out to the hub (WayOut.h). After every line the invariants must hold (Invariants.h); a way
// out that does not reach the hub in its bounded number of lines is a stuck game. Every line is
// written to a script as it is played, presets first, so that a crash, a sanitizer report or a
// hang leaves the script that reproduces it behind; `tarnwick --headless --script` replays it, and
// replay() replays it with the same checks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "randomplay/GameStarts.h"

namespace random_play {

struct PlaySettings {
    uint64_t seed = 1;
    const GameStart* start = nullptr;
    int rounds = 3;
    int linesPerRound = 60;
    int wayOutLines = 90;
    // Where the script goes; written line by line.
    std::string scriptPath;
};

struct PlayResult {
    bool ok = true;
    std::string failure;  // what went wrong, with the line it went wrong after
    int lines = 0;        // lines played
    bool gameEnded = false;  // the player quit the game before the end
};

PlayResult playRandomly(const PlaySettings& settings);

// The lines played in this process so far, for a watchdog that tells a hang from a slow line.
long long linesPlayedSoFar();

// With RANDOM_PLAY_COMMITS set, the frames that committed the store more than once are counted:
// the keys of each commit (a frame's commits joined by " | "), how often, and a line that did it.
// A frame's writes that belong to one operation belong in one batch.
struct CommitsSeen {
    int frames = 0;
    std::string line;
};
const std::map<std::string, CommitsSeen>& framesWithSeveralCommits();

// Plays a script written by playRandomly (or any script) with the same checks after every line,
// and the way out at its end.
PlayResult replay(const std::string& scriptPath, int wayOutLines = 90);

}  // namespace random_play
