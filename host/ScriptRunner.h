// Plays a Script against a GameSession on the game clock: every frame is exactly 1/60 s and the
// clock moves with it, as in the test harness, so the same script gives the same screens.
//
// A tap is a touch down, one frame, the touch up, one frame. A drag is a touch down, one frame,
// then a move each frame for its duration, then the touch up and one frame. "key back" takes one
// frame; background and foreground take none; a shot takes none.
#pragma once

#include <functional>
#include <string>

#include "host/Script.h"

namespace host {

class GameSession;

class ScriptRunner {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    enum class Outcome {
        Completed,  // every command ran
        GameEnded,  // the game ended itself (the exit confirmation) before the script did
        Stopped,    // the frame hook asked to stop (the window was closed)
        Failed,     // a command could not be carried out (a screenshot that cannot be written)
    };

    // Called after every frame the script steps; the window draws and paces there. Returning false
    // stops the script.
    using FrameHook = std::function<bool()>;

    explicit ScriptRunner(GameSession& session, FrameHook afterFrame = {});

    // On Failed, `error` says which line and why.
    Outcome run(const Script& script, std::string* error);

  private:
    bool frame();
    bool frames(double seconds);

    GameSession& session_;
    FrameHook afterFrame_;
    bool stopped_ = false;
};

}  // namespace host
