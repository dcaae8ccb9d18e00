// The desktop executable: the game in a window, or headless, or playing a script.
//
//   tarnwick                          the window, until it is closed
//   tarnwick --script FILE            the script in the window, then exits
//   tarnwick --headless --script FILE the script without a window, then exits (0; 1 on a script error)
//   tarnwick --headless               10 s of game time without a window, then exits
// Bad arguments print the usage line and exit with 2.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "host/AssetCheck.h"
#include "host/CommandLine.h"
#include "host/GameSession.h"
#include "host/HeadlessRunner.h"
#include "host/HostInfo.h"
#include "host/RunSettings.h"
#include "host/Script.h"
#include "host/StopSignals.h"
#include "host/WindowBackend.h"
#include "host/WindowMapping.h"
#include "jni/PlatformEntry.h"
#include "runtime/app/Application.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"

namespace {

uint64_t seedFromTime() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

rt::Application* makeGame() {
    tarnwickPlatformEntry();
    return rt::Application::getInstance();
}

int exitCodeFor(host::ScriptRunner::Outcome outcome, const std::string& scriptPath,
                const std::string& error) {
    if (outcome != host::ScriptRunner::Outcome::Failed) return 0;
    std::fprintf(stderr, "tarnwick: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const host::CommandLine::Result parsed = host::CommandLine::parse(arguments);
    if (parsed.status == host::CommandLine::Status::Help) {
        std::fputs(host::CommandLine::helpText().c_str(), stdout);
        return 0;
    }
    if (parsed.status == host::CommandLine::Status::Error) {
        std::fprintf(stderr, "tarnwick: %s\n%s\n", parsed.error.c_str(),
                     host::CommandLine::usageLine().c_str());
        return 2;
    }
    const host::CommandLine::Options& options = parsed.options;
    const bool scripted = !options.scriptPath.empty();
    // Diagnostics always go to the log file beside the save; the terminal shows them on request.
    if (options.verbose) rt::LogSink::getInstance().setEchoLevel(rt::LogLevel::Diagnostic);

    // Without its texts the game would show blank labels: no asset folder stops the run at once.
    if (const std::string problem = host::assetFolderProblem(options.assetRoot); !problem.empty()) {
        std::fprintf(stderr, "tarnwick: %s\n", problem.c_str());
        return 1;
    }

    // The script is read first, so that a bad line stops the run before anything starts.
    host::Script script;
    if (scripted) {
        const host::Script::ParseResult loaded = host::Script::load(options.scriptPath, &script);
        if (!loaded.ok) {
            std::fprintf(stderr, "tarnwick: %s: %s\n", options.scriptPath.c_str(), loaded.error.c_str());
            return 1;
        }
    }

    host::GameSession::Settings settings =
        host::runSettings(options, rt::Clock::getInstance().now(), seedFromTime());

    for (const host::Script::Command& preset : script.presets())
        settings.presets.push_back({preset.text, preset.value, preset.valueIsText});

    host::WindowBackend window;
    if (!options.headless) {
        if (!window.open(host::kDefaultWindowWidth, host::kDefaultWindowHeight)) return 1;
        const rt::Rect frame = host::frameInWindow(window.windowSize());
        settings.frameWidth = static_cast<int>(frame.size.width);
        settings.frameHeight = static_cast<int>(frame.size.height);
    }

    host::catchStopSignals();
    host::GameSession session;
    if (!session.start(settings, makeGame)) {
        // A stop signal during the launch stops it: the run still ends by that signal.
        session.finish();
        window.close();
        if (host::stopSignal())
            rt::log("tarnwick: stopped by signal %d during the launch", host::stopSignal());
        host::endByStopSignal();
        return 1;
    }
    // The launch has read the text tables: one it could not read whole stops the run, naming it.
    if (const std::string problem = host::textTableProblem(); !problem.empty()) {
        session.finish();
        window.close();
        std::fprintf(stderr, "tarnwick: %s\n", problem.c_str());
        host::endByStopSignal();
        return 1;
    }
    if (session.saveDir().empty())
        rt::warn("tarnwick: the save stays in memory this time");
    else if (session.usesThrowawaySave())
        rt::log("tarnwick: playing on a throwaway save in %s (removed at the end)",
                session.saveDir().c_str());
    else
        rt::log("tarnwick: the save is in %s", session.saveDir().c_str());

    int code = 0;
    std::string error;
    if (options.headless) {
        host::HeadlessRunner runner(session);
        if (scripted)
            code = exitCodeFor(runner.runScript(script, &error), options.scriptPath, error);
        else
            runner.runFor(host::kHeadlessSmokeSeconds);
    } else if (scripted) {
        code = exitCodeFor(window.runScript(session, script, &error), options.scriptPath, error);
    } else {
        window.runInteractive(session);
    }
    // Asked for before the end, which closes the store.
    const std::string notKept = session.notKeptReason();
    session.finish();
    window.close();
    if (host::stopSignal()) rt::log("tarnwick: stopped by signal %d", host::stopSignal());
    if (!notKept.empty()) std::fprintf(stderr, "tarnwick: this run's progress was not kept: %s\n", notKept.c_str());
    // Everything is closed: a stop signal caught during the last frame, or landing from here on,
    // ends the run by itself.
    host::endByStopSignal();
    return code;
}
