// How a run of the executable is set up from its command line: which save, seed, clock and time
// zone it plays with.
#pragma once

#include <cstdint>

#include "host/CommandLine.h"
#include "host/GameSession.h"

namespace host {

// A window run plays on the player's save with the real clock and the system's zone. Scripted and
// headless runs play on a throwaway save unless a folder is given, by the game clock, in the
// fixed zone; a script on a throwaway save starts the clock at kScriptClockStart, any other run at
// `now`. Options given win. `timeSeed` seeds a run that is neither scripted nor given a seed.
GameSession::Settings runSettings(const CommandLine::Options& options, int64_t now, uint64_t timeSeed);

}  // namespace host
