// The load of a long game's saved state, beside a bare read of the same store: how much the
// rebuilding of records costs over reading the keys.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "LongGameStore.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"

namespace {

using bench::key;
using bench::kNow;

// The long game, with the smith's condition, the talks, the cooldowns, the smithy's goods and the
// knight away on the sixth ground.
void fillLongGame() {
    bench::fillLongGame();
    auto& kv = rt::KeyValueStore::getInstance();
    kv.setIntegerForKey("EXP", 1200);
    for (const char* k : {"HP", "MAXHP", "Mental", "MAXMental", "Clean", "MAXClean"})
        kv.setIntegerForKey(k, 90);
    for (const char* k : {"LevelTalk", "LoveTalk", "RecipeTalk", "TournamentTalk", "HuntTalk"})
        kv.setIntegerForKey(k, 5);
    for (const char* k : {"TournamentTime", "QuestTime", "NormalTime", "JSVisitorTime"})
        kv.setIntegerForKey(k, static_cast<int>(kNow));
    for (int k = 1; k <= 13; ++k) kv.setIntegerForKey(key("SimulETCItem%d", k), 6);
    kv.setIntegerForKey("HuntType", 6);
    kv.setStringForKey("HuntStartTime", std::to_string(kNow - 4000));
    kv.setStringForKey("HuntEndTime", std::to_string(kNow + 200));
}

void BM_DataInitLongGame(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    fillLongGame();
    DataManager* dm = DataManager::get_instance();
    for (auto _ : state) {
        dm->DataInit();
        benchmark::DoNotOptimize(dm->knight->battlePoint);
        rt::LogSink::getInstance().clear();
    }
    state.counters["keys"] = static_cast<double>(rt::KeyValueStore::getInstance().size());
    DataManager::ReleaseInstance();
}
BENCHMARK(BM_DataInitLongGame)->Unit(benchmark::kMicrosecond);

void BM_ReadEveryKeyOnce(benchmark::State& state) {
    fillLongGame();
    auto& kv = rt::KeyValueStore::getInstance();
    const auto stored = kv.values();  // a copy: taken once, outside what is measured
    for (auto _ : state) {
        long long sum = 0;
        for (const auto& [name, value] : stored) {
            if (std::holds_alternative<std::string>(value))
                sum += static_cast<long long>(kv.getStringForKey(name).size());
            else if (std::holds_alternative<bool>(value))
                sum += kv.getBoolForKey(name);
            else
                sum += kv.getIntegerForKey(name);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["keys"] = static_cast<double>(kv.size());
}
BENCHMARK(BM_ReadEveryKeyOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
