// A screen's frame against its bare replay, in pairs: each iteration plays and draws one game
// frame with the software renderer at 640 x 1136 (as the window does, a renderer made for the
// frame over a target kept from frame to frame), takes down what that frame drew, and plays the
// same draws with bare SDL into a second target (bench/DrawReplay.h). Both are timed on the
// thread's CPU clock, one right after the other, so a load on the machine weighs on both alike;
// the counters give each side's time per frame and their ratio.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <functional>
#include <string>

#include "BenchGame.h"
#include "DrawReplay.h"
#include "host/GameSession.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/SoftwareTarget.h"

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 1136;

inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Launches the game with the script's presets and plays the script (a road to a screen).
inline bool reachScreen(host::GameSession& session, const std::string& scriptText) {
    rt::LogSink::getInstance().setEcho(false);
    host::Script script;
    if (!host::Script::parse(scriptText, &script).ok) return false;
    host::GameSession::Settings settings = gameSettings();
    for (const host::Script::Command& preset : script.presets())
        settings.presets.push_back({preset.text, preset.value, preset.valueIsText});
    if (!session.start(settings, makeGame)) return false;
    host::ScriptRunner runner(session);
    std::string error;
    const bool played = runner.run(script, &error) == host::ScriptRunner::Outcome::Completed;
    if (!played) std::fprintf(stderr, "bench: the road to the screen failed: %s\n", error.c_str());
    return played;
}

// `beforeFrame` runs untimed before each pair (to keep a screen going: a stroke, a new bout);
// false stops the benchmark with an error.
inline void pairFrames(benchmark::State& state, host::GameSession& session,
                       const std::function<bool()>& beforeFrame = {}) {
    rt::Director* director = rt::Director::getInstance();
    rt::SoftwareTarget gameTarget(kScreenWidth, kScreenHeight), bareTarget(kScreenWidth, kScreenHeight);
    DrawRecording recording(kScreenWidth, kScreenHeight);
    double game = 0.0, bare = 0.0;
    for (auto _ : state) {
        if (beforeFrame && !beforeFrame()) {
            state.SkipWithError("the screen did not go on");
            break;
        }
        const double t0 = threadSeconds();
        session.stepFrame(kFrameSeconds);
        gameTarget.clear(rt::Color4B(0, 0, 0, 255));
        {
            rt::SdlRenderer renderer(gameTarget.getSdlRenderer(), kScreenWidth, kScreenHeight,
                                     director->getOpenGLView());
            director->drawScene(renderer);
        }
        gameTarget.finish();
        const double t1 = threadSeconds();
        recording.record();
        recording.prepare(bareTarget.getSdlRenderer());
        const double t2 = threadSeconds();
        bareTarget.clear(rt::Color4B(0, 0, 0, 255));
        recording.play(bareTarget.getSdlRenderer());
        bareTarget.finish();
        const double t3 = threadSeconds();
        game += t1 - t0;
        bare += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && bare > 0.0) {
        state.counters["game_ms"] = game * 1000.0 / n;
        state.counters["bare_ms"] = bare * 1000.0 / n;
        state.counters["ratio"] = game / bare;
        state.counters["draws"] = static_cast<double>(recording.drawCount());
    }
}

// The whole of one screen's benchmark: reach it, pair its frames, tidy up.
inline void benchScreen(benchmark::State& state, const std::string& road,
                        const std::function<bool()>& beforeFrame = {}) {
    host::GameSession session;
    if (!reachScreen(session, road)) {
        state.SkipWithError("the game did not reach the screen");
    } else {
        pairFrames(state, session, beforeFrame);
    }
    session.finish();
    tidyGame();
}

}  // namespace bench
