/*
 * Carries out a script's commands one by one by stepping the game session, queueing touches and
 * keys, and asking what the screen shows. run() takes each command, resolves any text cells in it,
 * and hands it to carryOut(), which may pass it on to typeInto() or expect(). Whatever needs game
 * time goes through frame(), whose false return travels back up as Step::Ended. The member
 * stopped_ then tells run() whether the player or a signal ended the script, or the game itself
 * did. A failure instead travels as Step::Failed with its message in the error string.
 */
#include "host/ScriptRunner.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <type_traits>

#include "host/EditBoxTyping.h"
#include "host/GameSession.h"
#include "host/Printable.h"
#include "host/ScreenQuery.h"
#include "host/ScriptText.h"
#include "host/ShotTexts.h"
#include "host/StopSignals.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/render/Screenshot.h"
#include "runtime/scene/Node.h"
#include "state/GameData.h"

namespace host {

namespace {

// The one finger a script uses.
constexpr int kScriptTouch = 0;

// Rounds to the nearest frame rather than down, so 0.5 s is 30 frames, 0.01 s (0.6 of a frame) is
// 1, and 0.008 s (0.48 of a frame) is 0.
long long wholeFrames(double seconds) {
    return std::llround(seconds / ScriptRunner::kFrameSeconds);
}

std::string onLine(const Script::Command& command, const std::string& message) {
    return "line " + std::to_string(command.line) + ": " + message;
}

std::string quotedName(const std::string& text) {
    return "\"" + printable(text, kEchoedLineCharacters) + "\"";
}

// A failure to create the folder is dropped in ec; it comes to light when the caller then cannot
// write its file. A bare file name has no parent, and nothing is created for it.
void makeParentFolder(const std::string& file) {
    const std::filesystem::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
}

// A saved value as the store holds it: numbers and texts as they are, booleans as true or false.
std::string savedValueText(const rt::KeyValueStore::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, int>) {
                return std::to_string(v);
            } else {
                // Seventeen significant digits are enough to tell any two doubles apart, at the
                // price of long forms: a double 0.1 prints as 0.10000000000000001. The longest
                // result is around 24 characters, well within the buffer.
                char text[48];
                std::snprintf(text, sizeof text, "%.17g", static_cast<double>(v));
                return text;
            }
        },
        value);
}

// The commands whose TEXT may name cells of the game's text tables, resolved as they run.
bool namesText(Script::Kind kind) {
    // Picture names, file paths and saved keys are not in this list, so a brace in one of them is
    // taken literally.
    switch (kind) {
        case Script::Kind::TapText:
        case Script::Kind::Type:
        case Script::Kind::ExpectText:
        case Script::Kind::ExpectTextContains:
        case Script::Kind::ExpectNoText:
        case Script::Kind::ExpectNoTextContains:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The session is held by reference and must outlive the runner. An empty hook is allowed; frame()
// tests for it before calling.
ScriptRunner::ScriptRunner(GameSession& session, FrameHook afterFrame)
    : session_(session), afterFrame_(std::move(afterFrame)), out_(&std::cout) {}

// Steps the game once and returns false when the script can go no further. Both kinds of stop set
// stopped_, while a game that ends itself leaves it false; run() relies on that difference to
// choose between Stopped and GameEnded.
bool ScriptRunner::frame() {
    if (stopped_) return false;
    if (stopSignal()) {
        stopped_ = true;
        return false;
    }
    // The hook is not called for a step that ended the game, so nothing is drawn or paced after
    // the end.
    if (!session_.stepFrame(kFrameSeconds)) return false;
    if (afterFrame_ && !afterFrame_()) {
        stopped_ = true;
        return false;
    }
    return true;
}

// Gives up at the first frame that fails. A time that rounds to zero frames succeeds without
// stepping the game.
bool ScriptRunner::frames(double seconds) {
    for (long long i = wholeFrames(seconds); i > 0; --i)
        if (!frame()) return false;
    return true;
}

// The frame between the two queued touches lets the game run with the finger down before it is
// lifted. If that frame fails, the touch up is never queued, since the script is over.
bool ScriptRunner::tapAt(const rt::Vec2& point) {
    rt::Director* director = rt::Director::getInstance();
    director->queueTouchBegan(kScriptTouch, point);
    if (!frame()) return false;
    director->queueTouchEnded(kScriptTouch, point);
    return frame();
}

// Having no edit box open is logged but is no failure: the key is still sent and the frame still
// spent, so the timing of a script does not depend on it.
ScriptRunner::Step ScriptRunner::typeInto(const Script::Command& command) {
    // As in the window, keys with no box being edited go nowhere; the expectations after them say
    // whether the text arrived.
    if (!EditBoxTyping::isTyping())
        rt::log("script: line %d: no edit box is being edited; the keys go nowhere", command.line);
    switch (command.kind) {
        case Script::Kind::Type:
            EditBoxTyping::typeText(command.text.c_str());
            break;
        case Script::Kind::KeyBackspace:
            EditBoxTyping::pressKey(SDLK_BACKSPACE);
            break;
        // Enter lands here, as carryOut() sends just Type, KeyBackspace and Enter to this method.
        default:
            EditBoxTyping::pressKey(SDLK_RETURN);
            break;
    }
    return frame() ? Step::Going : Step::Ended;
}

// Handles the positive and negative forms together by comparing what was found with what was
// wanted. For ExpectNoText with the text on screen, wanted is false and found is true, so the step
// fails. It looks at the screen once and runs no frames, so a script must wait beforehand for
// anything that takes time to appear.
ScriptRunner::Step ScriptRunner::expect(const Script::Command& command, std::string* error) {
    bool wanted = true;
    bool found = false;
    std::string what;
    switch (command.kind) {
        case Script::Kind::ExpectPicture:
        case Script::Kind::ExpectNoPicture:
            wanted = command.kind == Script::Kind::ExpectPicture;
            found = !ScreenQuery::findPicture(command.text).empty();
            what = "picture " + quotedName(command.text);
            break;
        case Script::Kind::ExpectTextContains:
        case Script::Kind::ExpectNoTextContains:
            wanted = command.kind == Script::Kind::ExpectTextContains;
            found = !ScreenQuery::findText(command.text, true).empty();
            what = "text holding " + quotedName(command.text);
            break;
        // ExpectText and ExpectNoText come here.
        default:
            wanted = command.kind == Script::Kind::ExpectText;
            found = !ScreenQuery::findText(command.text).empty();
            what = "text " + quotedName(command.text);
            break;
    }
    if (found == wanted) return Step::Going;
    *error = onLine(command, std::string(wanted ? "expected a " : "expected no ") + what +
                                 " on screen; on screen: " + ScreenQuery::describe());
    return Step::Failed;
}

// Performs one command whose text cells are already resolved. It writes to error when it returns
// Failed; Ended carries no message, because run() works out the reason itself.
ScriptRunner::Step ScriptRunner::carryOut(const Script::Command& command, std::string* error) {
    rt::Director* director = rt::Director::getInstance();
    switch (command.kind) {
        case Script::Kind::Wait:
            return frames(command.seconds) ? Step::Going : Step::Ended;
        case Script::Kind::Tap:
            return tapAt(rt::Vec2(command.x, command.y)) ? Step::Going : Step::Ended;
        case Script::Kind::TapPicture:
        case Script::Kind::TapText: {
            const bool picture = command.kind == Script::Kind::TapPicture;
            const std::vector<rt::Node*> found =
                picture ? ScreenQuery::findPicture(command.text) : ScreenQuery::findText(command.text);
            if (found.empty()) {
                *error = onLine(command, std::string("nothing on screen shows the ") +
                                             (picture ? "picture " : "text ") + quotedName(command.text) +
                                             " to tap; on screen: " + ScreenQuery::describe());
                return Step::Failed;
            }
            // When several nodes match, the last in the list is tapped.
            return tapAt(ScreenQuery::touchPoint(found.back())) ? Step::Going : Step::Ended;
        }
        case Script::Kind::Drag: {
            const rt::Vec2 from(command.x, command.y);
            const rt::Vec2 to(command.toX, command.toY);
            director->queueTouchBegan(kScriptTouch, from);
            if (!frame()) return Step::Ended;
            // At least one step is kept, so a drag of no duration still makes one move, straight
            // to its end, and the division below is never by zero. A drag of 0.1 s makes 6 moves,
            // the third at t = 0.5, and takes 8 frames with the touch down and the touch up.
            const long long steps = std::max(1LL, wholeFrames(command.seconds));
            for (long long i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                director->queueTouchMoved(kScriptTouch, from + (to - from) * t);
                if (!frame()) return Step::Ended;
            }
            director->queueTouchEnded(kScriptTouch, to);
            return frame() ? Step::Going : Step::Ended;
        }
        case Script::Kind::KeyBack:
            // As in the window (and on a phone with the keyboard up): the back key first puts the
            // keyboard away, ending the editing, and reaches the game only when no box is edited.
            if (!EditBoxTyping::pressKey(SDLK_ESCAPE)) director->queueKey(rt::KeyCode::BACK);
            return frame() ? Step::Going : Step::Ended;
        case Script::Kind::Type:
        case Script::Kind::KeyBackspace:
        case Script::Kind::Enter:
            return typeInto(command);
        case Script::Kind::Background:
            session_.loop().enterBackground();
            return Step::Going;
        case Script::Kind::Foreground:
            session_.loop().enterForeground();
            return Step::Going;
        case Script::Kind::Away:
            // A background command may have come before; the game is then not sent there a second
            // time.
            if (!session_.loop().isInBackground()) session_.loop().enterBackground();
            // The clock has to move while the game is in the background, so that on its return the
            // game finds the time gone by. A real clock cannot be pushed, so the command's seconds
            // have no effect there.
            if (session_.usesGameClock())
                rt::Clock::getInstance().advance(command.seconds);
            else
                rt::log("script: line %d: the real clock moves on by itself", command.line);
            session_.loop().enterForeground();
            return Step::Going;
        case Script::Kind::ExpectPicture:
        case Script::Kind::ExpectText:
        case Script::Kind::ExpectTextContains:
        case Script::Kind::ExpectNoPicture:
        case Script::Kind::ExpectNoText:
        case Script::Kind::ExpectNoTextContains:
            return expect(command, error);
        case Script::Kind::Shot:
            makeParentFolder(command.path);
            if (!rt::saveScreenshot(command.path)) {
                *error = onLine(
                    command, "cannot write the screenshot " + printable(command.path, kEchoedLineCharacters));
                return Step::Failed;
            }
            // No frame runs between the picture and its texts, so both tell of the same moment.
            // The texts' file takes the picture's path with its last four characters replaced:
            // shots/a.png gives shots/a.texts.
            if (!writeShotTextsBeside(command.path)) {
                *error = onLine(command, "cannot write the texts beside the screenshot " +
                                             printable(command.path, kEchoedLineCharacters));
                return Step::Failed;
            }
            rt::log("script: line %d: screenshot %s", command.line, command.path.c_str());
            return Step::Going;
        case Script::Kind::Dump: {
            makeParentFolder(command.path);
            std::ofstream file(command.path, std::ios::binary | std::ios::trunc);
            file << ScreenQuery::dump();
            // Closing before the test flushes what is still buffered, so a write that fails at the
            // very end is caught too.
            file.close();
            if (!file) {
                *error = onLine(command,
                                "cannot write the dump " + printable(command.path, kEchoedLineCharacters));
                return Step::Failed;
            }
            rt::log("script: line %d: scene tree %s", command.line, command.path.c_str());
            return Step::Going;
        }
        case Script::Kind::Preset:
            return Step::Going;  // stored before the game loaded
        case Script::Kind::SaveValue: {
            const auto& values = rt::KeyValueStore::getInstance().values();
            const auto found = values.find(command.text);
            // With the output set to null the command prints nothing and still succeeds. A key
            // that is not saved is reported in the output and does not fail the script.
            if (out_) {
                // A stored text may hold anything; it is shown whole but safe for a terminal.
                if (found == values.end())
                    *out_ << printable(command.text) << " is not saved\n";
                else
                    *out_ << printable(command.text) << " = " << printable(savedValueText(found->second))
                          << "\n";
                out_->flush();
            }
            return Step::Going;
        }
    }
    return Step::Going;
}

// Stops at the first command that does not return Going. Clearing stopped_ lets one runner play
// another script after a stopped one, and error may be null, in which case messages go to a local
// string.
ScriptRunner::Outcome ScriptRunner::run(const Script& script, std::string* error) {
    stopped_ = false;
    std::string ignored;
    std::string* why = error ? error : &ignored;
    for (const Script::Command& written : script.commands()) {
        // The cells are resolved into a copy, so the script keeps its text as written and can be
        // run again in another language.
        Script::Command command = written;
        // The language is asked for at each command, so a script that changes the game's language
        // has its later texts looked up in the new one. A cell that cannot be resolved fails the
        // script before the command touches the game.
        if (namesText(command.kind) &&
            !resolveTextCells(written.text, GameData::getLang(), &command.text, why)) {
            *why = onLine(command, *why);
            return Outcome::Failed;
        }
        const Step step = carryOut(command, why);
        if (step == Step::Failed) return Outcome::Failed;
        if (step == Step::Going) continue;
        // The step was Ended, and stopped_ says by whom.
        if (stopped_) {
            rt::log("script: stopped at line %d", command.line);
            return Outcome::Stopped;
        }
        rt::log("script: the game ended at line %d", command.line);
        return Outcome::GameEnded;
    }
    return Outcome::Completed;
}

}  // namespace host
