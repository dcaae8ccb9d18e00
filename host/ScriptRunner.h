// Plays a Script against a GameSession on the game clock: every frame is exactly 1/60 s and the
// clock moves with it, as in the test harness, so the same script gives the same screens.
//
// A tap is a touch down, one frame, the touch up, one frame. A drag is a touch down, one frame,
// then a move each frame for its duration, then the touch up and one frame. "key back", "key
// backspace", "enter" and "type" take one frame each; background, foreground, away, expectations,
// shots, dumps and saved values take none. "away" runs no frames while the clock moves on.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "host/Script.h"
#include "runtime/base/Types.h"

namespace host {

class GameSession;

class ScriptRunner {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    enum class Outcome {
        Completed,  // every command ran
        GameEnded,  // the game ended itself (the exit confirmation) before the script did
        Stopped,    // the frame hook asked to stop (the window was closed), or a stop signal came
        Failed,     // a command could not be carried out or an expectation did not hold
    };

    // Called after every frame the script steps; the window draws and paces there. Returning false
    // stops the script.
    using FrameHook = std::function<bool()>;

    explicit ScriptRunner(GameSession& session, FrameHook afterFrame = {});

    // Where "save KEY" prints (standard output unless set).
    void setOutput(std::ostream* out) { out_ = out; }

    // On Failed, `error` says which line and why.
    Outcome run(const Script& script, std::string* error);

  private:
    enum class Step { Going, Ended, Failed };

    bool frame();
    bool frames(double seconds);
    bool tapAt(const rt::Vec2& point);
    Step carryOut(const Script::Command& command, std::string* error);
    Step typeInto(const Script::Command& command);
    Step expect(const Script::Command& command, std::string* error);

    GameSession& session_;
    FrameHook afterFrame_;
    std::ostream* out_ = nullptr;
    bool stopped_ = false;
};

}  // namespace host
