// The game's launch, headless, as the executable makes it: the store opened in a save folder, the
// platform entry, the launch with its nineteen text files, and the first frame, in which the logo
// enters. A second figure: the launch on to the title's first frame, which loads the saved game.
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

void BM_LaunchToTheLogosFirstFrame(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    for (auto _ : state) {
        host::GameSession session;
        if (!session.start(bench::gameSettings(), bench::makeGame)) {
            state.SkipWithError("the game did not launch");
            break;
        }
        session.finish();
        bench::tidyGame();
    }
}
BENCHMARK(BM_LaunchToTheLogosFirstFrame)->Unit(benchmark::kMillisecond);

void BM_LaunchToTheTitlesFirstFrame(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    for (auto _ : state) {
        host::GameSession session;
        if (!session.start(bench::gameSettings(), bench::makeGame) || !session.play(2.0, 1.0 / 60.0)) {
            state.SkipWithError("the game did not reach the title");
            break;
        }
        session.finish();
        bench::tidyGame();
    }
}
BENCHMARK(BM_LaunchToTheTitlesFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
