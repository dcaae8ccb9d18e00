// The smithy, the hunting map and the picture diary, each reached by the road a player takes
// from the title on a level-3 save past its tutorial, then drawn frame after frame against a
// bare replay of the same draws (bench/ScreenFrames.h). The hub's room is in hub_bench, a bout in
// bout_bench, the hammering game in minigame_bench.
#include <benchmark/benchmark.h>

#include <string>

#include "ScreenFrames.h"

namespace {

const std::string kSave = R"(preset isStart 1
preset OPENING 1
preset Tutorial 22
preset MiniTuto1 4
preset MiniTuto2 4
preset MiniTuto3 4
preset-text KnightName Aria
preset LV 3
preset GOLD 5000
preset MAXLOVE 60
preset LOVE 40
preset Sword 1
preset Armor 1
preset Helmet 1
preset Inven0_0Num 1
preset Inven23_0Num 1
preset Inven46_0Num 1
preset Hunt1Clear 1
wait 2
tap 320 568
wait 1.5
)";

void BM_SmithyFrameVsBare(benchmark::State& state) {
    bench::benchScreen(state, kSave + "tap text Smithy\nwait 1\nexpect text Polish\\nItems\n");
}
BENCHMARK(BM_SmithyFrameVsBare)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_MapFrameVsBare(benchmark::State& state) {
    bench::benchScreen(state, kSave + "tap text Hunt\nwait 2\nexpect text Village Campsite\n");
}
BENCHMARK(BM_MapFrameVsBare)->Unit(benchmark::kMillisecond)->Iterations(300);

// A hunt run out while the game was away: back in the smithy its diary opens by itself.
void BM_DiaryFrameVsBare(benchmark::State& state) {
    bench::benchScreen(state, kSave + R"(tap text Hunt
wait 2
tap picture hunting/map/button_map1.png
wait 1.5
tap text Send Off
wait 2
tap text Back to Smithy
wait 2
away 60
wait 1.2
expect text EXP
)");
}
BENCHMARK(BM_DiaryFrameVsBare)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
