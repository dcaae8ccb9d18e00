// The game's launch, headless, as the executable makes it: the store opened in a save folder, the
// platform entry, the launch with its nineteen text files, and the first frame, in which the logo
// enters. A second figure: the launch on to the title's first frame, which loads the saved game.
#include <benchmark/benchmark.h>

#include "host/GameSession.h"
#include "jni/PlatformEntry.h"
#include "runtime/app/Application.h"
#include "runtime/platform/Log.h"
#include "shell/SoundManager.h"
#include "state/CloudKeyManager.h"
#include "state/DataManager.h"

namespace {

host::GameSession::Settings settings() {
    host::GameSession::Settings s;
    s.assetRoot = TARNWICK_ASSETS;
    s.language = "en";
    s.gameClock = true;
    s.clockStart = 1798675200;
    s.frameWidth = 640;
    s.frameHeight = 1136;
    return s;  // an empty save folder: a throwaway one, removed at the end
}

rt::Application* makeGame() {
    tarnwickPlatformEntry();
    return rt::Application::getInstance();
}

// Everything one run leaves behind, so that the next starts as a new process would.
void tidy() {
    delete rt::Application::getInstance();
    DataManager::ReleaseInstance();
    SoundManager::releaseInstance();
    CloudKeyManager::releaseInstance();
    rt::LogSink::getInstance().clear();
}

void BM_LaunchToTheLogosFirstFrame(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    for (auto _ : state) {
        host::GameSession session;
        if (!session.start(settings(), makeGame)) {
            state.SkipWithError("the game did not launch");
            break;
        }
        session.finish();
        tidy();
    }
}
BENCHMARK(BM_LaunchToTheLogosFirstFrame)->Unit(benchmark::kMillisecond);

void BM_LaunchToTheTitlesFirstFrame(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    for (auto _ : state) {
        host::GameSession session;
        if (!session.start(settings(), makeGame) || !session.play(2.0, 1.0 / 60.0)) {
            state.SkipWithError("the game did not reach the title");
            break;
        }
        session.finish();
        tidy();
    }
}
BENCHMARK(BM_LaunchToTheTitlesFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
