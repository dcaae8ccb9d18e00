// Runs the game without a window, stepping frames of exactly 1/60 s as fast as it can on the game
// clock: a script's commands, or a fixed span of game time for a smoke run.
#pragma once

#include <string>

#include "host/ScriptRunner.h"

namespace host {

class GameSession;
class Script;

class HeadlessRunner {
  public:
    explicit HeadlessRunner(GameSession& session) : session_(session) {}

    // Plays `seconds` of game time or until the game ends; false when it ended early.
    bool runFor(double seconds);
    ScriptRunner::Outcome runScript(const Script& script, std::string* error);

  private:
    GameSession& session_;
};

}  // namespace host
