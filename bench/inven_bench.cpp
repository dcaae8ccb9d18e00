// Changing one inventory line on a long game: the single-line update beside the whole rebuild of
// every inventory line, item record and recipe that the same change used to cost; and paying a
// full hunt diary, where each won fight adds to one material.
#include <benchmark/benchmark.h>

#include <string>

#include "LongGameStore.h"
#include "runtime/platform/KeyValueStore.h"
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

// Ten rolled entries paid one by one, as the diary's pages are turned; they are marked unpaid
// again between runs.
void BM_PayFullDiary(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    bench::fillLongGame();
    auto& kv = rt::KeyValueStore::getInstance();
    kv.setIntegerForKey("HuntType", 10);
    kv.setStringForKey("HuntStartTime", std::to_string(bench::kNow - 24 * 3600));
    DataManager* dm = DataManager::get_instance();  // the load rolls the day's ten entries
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& entry : dm->diaryEntries) entry->rewardPending = true;
        dm->diaryMode = 1;
        rt::LogSink::getInstance().clear();
        state.ResumeTiming();
        for (int i = 0; i < static_cast<int>(dm->diaryEntries.size()); ++i) dm->GetDiaryReward(i);
        benchmark::DoNotOptimize(dm->gold);
    }
    state.counters["entries"] = static_cast<double>(dm->diaryEntries.size());
    DataManager::ReleaseInstance();
}
BENCHMARK(BM_PayFullDiary)->Unit(benchmark::kMicrosecond);

}  // namespace
