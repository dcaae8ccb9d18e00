// The game played as `tarnwick --headless --script FILE` plays it (English, seed 1, UTC, the
// script clock, the same host stand-in), but one script line at a time, so that a player can choose
// each line from what the screen shows. Its save lives in a folder of its own, removed at the end.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/GameSession.h"
#include "runtime/app/Application.h"
#include "host/ScriptRunner.h"

class PlayedGame {
  public:
    // `presets` are script preset lines ("preset GOLD 5000"). `afterFrame` runs after every frame.
    explicit PlayedGame(const std::vector<std::string>& presets, host::ScriptRunner::FrameHook afterFrame = {});
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // False when the game did not start.
    bool started() const { return started_; }
    const std::string& storePath() const { return storePath_; }

    enum class Result { Going, Ended, Failed };
    // Plays one script line (not a preset); a bad line or a failed expectation is Failed, with why.
    Result play(const std::string& line, std::string* error = nullptr);

  private:
    std::string folder_;
    std::string storePath_;
    host::GameSession session_;
    std::unique_ptr<rt::Application> application_;
    std::unique_ptr<host::ScriptRunner> runner_;
    std::ostringstream saved_;  // what "save KEY" prints
    bool started_ = false;
};
