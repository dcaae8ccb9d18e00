/*
 * Works out the session's settings from the parsed options and the two time values passed in; it
 * reads no clock itself, so equal inputs give equal settings.
 */
#include "host/RunSettings.h"

#include "host/HostInfo.h"
#include "host/TimeZone.h"

namespace host {

GameSession::Settings runSettings(const CommandLine::Options& options, int64_t now, uint64_t timeSeed) {
    const bool scripted = !options.scriptPath.empty();
    GameSession::Settings settings;
    // Scripted and headless runs leave the player's save alone, so that they are reproducible.
    settings.saveDir =
        options.saveDirGiven || (!scripted && !options.headless) ? options.saveDir : std::string();
    settings.assetRoot = options.assetRoot;
    settings.language = options.language;
    settings.seed = options.seedGiven ? options.seed : scripted ? kScriptSeed : timeSeed;
    settings.gameClock = scripted || options.headless;
    // Taken from the final saveDir, so a save folder that was given but is empty counts as
    // throwaway too.
    const bool throwaway = settings.saveDir.empty();
    if (options.clockStartGiven)
        settings.clockStart = options.clockStart;
    else
        settings.clockStart = scripted && throwaway ? kScriptClockStart : now;
    if (!options.timeZone.empty())
        settings.timeZone = options.timeZone;
    else if (settings.gameClock)
        settings.timeZone = kFixedTimeZone;
    // Frame size and presets are not set here and keep their defaults, 360 by 640 and none. The
    // time zone stays empty for a window run given no zone.
    return settings;
}

}  // namespace host
