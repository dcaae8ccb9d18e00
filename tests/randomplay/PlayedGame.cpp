/*
 * Plays one game without a window, in a temporary save folder of its own. The constructor turns
 * preset lines into session settings, starts the session and makes one script runner. Each later
 * call to play feeds a single line to that runner, so the game carries on from where the last line
 * left it. The destructor ends the session before it removes the folder.
 */
#include "randomplay/PlayedGame.h"

#include <stdlib.h>

#include <filesystem>

#include "host/CommandLine.h"
#include "host/GameManagers.h"
#include "host/HostInfo.h"
#include "host/RunSettings.h"
#include "host/Script.h"
#include "jni/PlatformEntry.h"
#include "runtime/app/Application.h"
#include "runtime/platform/Log.h"
#include "support/StoreCommits.h"

#ifndef TARNWICK_ASSETS
// This fallback is relative, so it only works when the process starts in the folder that holds the
// assets.
#define TARNWICK_ASSETS "assets"
#endif

namespace {


std::string makeFolder() {
    // mkdtemp writes the unique name over the X characters in place, so it needs a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::string();
    return pattern;
}

}  // namespace

PlayedGame::PlayedGame(const std::vector<std::string>& presets, host::ScriptRunner::FrameHook afterFrame) {
    rt::LogSink::getInstance().setEcho(false);
    // The managers outlive a single game, so those of an earlier one are released before this game
    // loads its own store.
    host::releaseGameManagers();
    folder_ = makeFolder();
    if (folder_.empty()) return;
    storePath_ = folder_ + "/" + host::kStoreFileName;
    store_commits::watch(storePath_);

    std::string text;
    for (const std::string& line : presets) text += line + "\n";
    host::Script script;
    if (!host::Script::parse(text, &script).ok) return;

    // The arguments the script tests run with, and a save folder of our own on the script clock.
    const std::vector<std::string> arguments = {
        "--headless", "--script", "random-play", "--assets", TARNWICK_ASSETS, "--lang", "en", "--seed", "1",
        "--tz", "UTC", "--save-dir", folder_, "--clock-start", std::to_string(host::kScriptClockStart)};
    const host::CommandLine::Result parsed = host::CommandLine::parse(arguments);
    if (parsed.status != host::CommandLine::Status::Run) return;
    host::GameSession::Settings settings = host::runSettings(parsed.options, host::kScriptClockStart, 1);
    for (const host::Script::Command& preset : script.presets())
        settings.presets.push_back({preset.text, preset.value, preset.valueIsText});
    // As the executable does: the platform entry makes the delegate, which is then the application.
    started_ = session_.start(settings, [this] {
        // The entry has to run first, because getInstance can only return the application once the
        // delegate exists. application_ then owns it.
        tarnwickPlatformEntry();
        application_.reset(rt::Application::getInstance());
        return application_.get();
    });
    runner_ = std::make_unique<host::ScriptRunner>(session_, std::move(afterFrame));
    runner_->setOutput(&saved_);
}

PlayedGame::~PlayedGame() {
    // The session is finished while the application still exists, and the folder goes last, when
    // nothing is left that uses it.
    session_.finish();
    application_.reset();
    host::releaseGameManagers();
    if (!folder_.empty()) {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
}

PlayedGame::Result PlayedGame::play(const std::string& line, std::string* error) {
    // This test comes before any use of runner_, which stays unset when the constructor returns
    // early. The error text is left untouched in this case.
    if (!started_) return Result::Failed;
    host::Script script;
    const host::Script::ParseResult parsed = host::Script::parse(line + "\n", &script);
    if (!parsed.ok) {
        if (error) *error = parsed.error;
        return Result::Failed;
    }
    switch (runner_->run(script, error)) {
        case host::ScriptRunner::Outcome::Completed:
            return Result::Going;
        case host::ScriptRunner::Outcome::Failed:
            return Result::Failed;
        // Any outcome other than completed or failed counts as the end of the game, not as an
        // error.
        default:
            return Result::Ended;
    }
}
