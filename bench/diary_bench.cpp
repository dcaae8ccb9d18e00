// Rolling a full hunt diary (ten entries, each written to the store at once), and the load of a
// long game's saved state that carries such a diary unpaid.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "LongGameStore.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace {

using bench::kNow;

// The long game with a quest held and the knight away on the last ground for a whole day.
void fillLongGame() {
    bench::fillLongGame();
    auto& kv = rt::KeyValueStore::getInstance();
    kv.setIntegerForKey("QuestType", 2);
    kv.setIntegerForKey("QuestIndex", 23);
    kv.setIntegerForKey("QuestNum", 40);
    kv.setIntegerForKey("HuntType", 10);
    kv.setStringForKey("HuntStartTime", std::to_string(kNow - 24 * 3600));
}

// A fresh stretch of time away every iteration, so that each SettingHunt rolls ten new entries.
void BM_RollFullDiary(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    fillLongGame();
    DataManager* dm = DataManager::get_instance();
    auto& kv = rt::KeyValueStore::getInstance();
    int64_t start = kNow - 24 * 3600;
    for (auto _ : state) {
        state.PauseTiming();
        kv.setIntegerForKey("DiaryNum", 0);
        kv.setStringForKey("HuntStartTime", std::to_string(--start));
        rt::LogSink::getInstance().clear();
        state.ResumeTiming();
        dm->SettingHunt();
        benchmark::DoNotOptimize(dm->diaryEntries.size());
    }
    state.counters["entries"] = static_cast<double>(dm->diaryEntries.size());
    DataManager::ReleaseInstance();
}
BENCHMARK(BM_RollFullDiary)->Unit(benchmark::kMicrosecond);

// The load with ten unpaid entries in the store: read back, nothing new to roll.
void BM_DataInitWithFullDiary(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    fillLongGame();
    DataManager* dm = DataManager::get_instance();
    for (auto _ : state) {
        dm->DataInit();
        benchmark::DoNotOptimize(dm->diaryEntries.size());
        rt::LogSink::getInstance().clear();
    }
    state.counters["entries"] = static_cast<double>(dm->diaryEntries.size());
    state.counters["keys"] = static_cast<double>(rt::KeyValueStore::getInstance().size());
    DataManager::ReleaseInstance();
}
BENCHMARK(BM_DataInitWithFullDiary)->Unit(benchmark::kMicrosecond);

}  // namespace
