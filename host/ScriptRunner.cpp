#include "host/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "host/GameSession.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/render/Screenshot.h"

namespace host {

namespace {

// The one finger a script uses.
constexpr int kScriptTouch = 0;

long long wholeFrames(double seconds) {
    return std::llround(seconds / ScriptRunner::kFrameSeconds);
}

}  // namespace

ScriptRunner::ScriptRunner(GameSession& session, FrameHook afterFrame)
    : session_(session), afterFrame_(std::move(afterFrame)) {}

bool ScriptRunner::frame() {
    if (stopped_) return false;
    if (!session_.stepFrame(kFrameSeconds)) return false;
    if (afterFrame_ && !afterFrame_()) {
        stopped_ = true;
        return false;
    }
    return true;
}

bool ScriptRunner::frames(double seconds) {
    for (long long i = wholeFrames(seconds); i > 0; --i)
        if (!frame()) return false;
    return true;
}

ScriptRunner::Outcome ScriptRunner::run(const Script& script, std::string* error) {
    stopped_ = false;
    rt::Director* director = rt::Director::getInstance();
    for (const Script::Command& command : script.commands()) {
        bool going = true;
        switch (command.kind) {
            case Script::Kind::Wait:
                going = frames(command.seconds);
                break;
            case Script::Kind::Tap:
                director->queueTouchBegan(kScriptTouch, rt::Vec2(command.x, command.y));
                going = frame();
                if (!going) break;
                director->queueTouchEnded(kScriptTouch, rt::Vec2(command.x, command.y));
                going = frame();
                break;
            case Script::Kind::Drag: {
                const rt::Vec2 from(command.x, command.y);
                const rt::Vec2 to(command.toX, command.toY);
                director->queueTouchBegan(kScriptTouch, from);
                going = frame();
                const long long steps = std::max(1LL, wholeFrames(command.seconds));
                for (long long i = 1; going && i <= steps; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(steps);
                    director->queueTouchMoved(kScriptTouch, from + (to - from) * t);
                    going = frame();
                }
                if (!going) break;
                director->queueTouchEnded(kScriptTouch, to);
                going = frame();
                break;
            }
            case Script::Kind::KeyBack:
                director->queueKey(rt::KeyCode::BACK);
                going = frame();
                break;
            case Script::Kind::Background:
                session_.loop().enterBackground();
                break;
            case Script::Kind::Foreground:
                session_.loop().enterForeground();
                break;
            case Script::Kind::Shot: {
                const std::filesystem::path path(command.path);
                std::error_code ec;
                if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
                if (!rt::saveScreenshot(command.path)) {
                    if (error)
                        *error = "line " + std::to_string(command.line) + ": cannot write the screenshot " +
                                 command.path;
                    return Outcome::Failed;
                }
                rt::log("script: line %d: screenshot %s", command.line, command.path.c_str());
                break;
            }
        }
        if (!going) {
            if (stopped_) {
                rt::log("script: stopped at line %d", command.line);
                return Outcome::Stopped;
            }
            rt::log("script: the game ended at line %d", command.line);
            return Outcome::GameEnded;
        }
    }
    return Outcome::Completed;
}

}  // namespace host
