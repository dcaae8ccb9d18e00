/*
 * Passes a fixed span of time to the session's play or a script to a ScriptRunner, with no waiting
 * between frames here.
 */
#include "host/HeadlessRunner.h"

#include "host/GameSession.h"
#include "runtime/platform/Log.h"

namespace host {

bool HeadlessRunner::runFor(double seconds) {
    const bool full = session_.play(seconds, ScriptRunner::kFrameSeconds);
    rt::log("headless: %s after %llu frames", full ? "done" : "the game ended",
            static_cast<unsigned long long>(session_.loop().framesStepped()));
    return full;
}

ScriptRunner::Outcome HeadlessRunner::runScript(const Script& script, std::string* error) {
    // Each script gets a new runner, but the session and its game carry on from wherever the last
    // one left them.
    ScriptRunner runner(session_);
    return runner.run(script, error);
}

}  // namespace host
