// The hub's busiest screen, the room with the knight, her status bar, her greeting and the tab
// bar, on a game past its opening and tutorial whose first love talk was had: drawn frame after
// frame against a bare replay of the same draws (bench/ScreenFrames.h), and updated alone.
#include <benchmark/benchmark.h>

#include <string>

#include "ScreenFrames.h"
#include "hub/UIManager.h"

namespace {

const std::string kRoad = R"(preset OPENING 1
preset Tutorial 22
preset LoveTalk 1
wait 2
tap 320 568
wait 1
tap text Room
wait 1
expect picture main/character/base_body.png
)";

void BM_HubRoomFrameVsBare(benchmark::State& state) {
    bench::benchScreen(state, kRoad);
}
BENCHMARK(BM_HubRoomFrameVsBare)->Unit(benchmark::kMillisecond)->Iterations(300);

// The update alone (actions, timers, the hub's tick), without drawing.
void BM_HubRoomUpdateOnly(benchmark::State& state) {
    host::GameSession session;
    if (!bench::reachScreen(session, kRoad) || UIManager::getInstance()->mainTab != kTabRoom) {
        state.SkipWithError("the game did not reach the room");
    } else {
        for (auto _ : state) session.stepFrame(bench::kFrameSeconds);
    }
    session.finish();
    bench::tidyGame();
}
BENCHMARK(BM_HubRoomUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
