// Changing one inventory line on a long game: the single-line update beside the whole rebuild of
// every inventory line, item record and recipe that the same change used to cost.
#include <benchmark/benchmark.h>

#include "LongGameStore.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"

namespace {

// A piece of one grade bought and sold again (two stored writes and two updates).
void BM_AddAndTakeOnePiece(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    bench::fillLongGame();
    DataManager* dm = DataManager::get_instance();
    for (auto _ : state) {
        dm->SettingItem(30, 2, 1);
        dm->SettingItem(30, 2, -1);
        benchmark::DoNotOptimize(dm->itemInfo[69].count);
    }
    DataManager::ReleaseInstance();
}
BENCHMARK(BM_AddAndTakeOnePiece)->Unit(benchmark::kMicrosecond);

// The same two writes, each followed by a whole rebuild.
void BM_AddAndTakeOnePieceWithWholeRebuild(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    bench::fillLongGame();
    DataManager* dm = DataManager::get_instance();
    for (auto _ : state) {
        dm->setInven(30, 2, dm->getInven(30, 2) + 1);
        dm->SettingItemInfo();
        dm->setInven(30, 2, dm->getInven(30, 2) - 1);
        dm->SettingItemInfo();
        rt::LogSink::getInstance().clear();
        benchmark::DoNotOptimize(dm->itemInfo[69].count);
    }
    DataManager::ReleaseInstance();
}
BENCHMARK(BM_AddAndTakeOnePieceWithWholeRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
