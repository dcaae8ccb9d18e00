// One game hour of the smithy: sixty one-minute clock steps with the activities they run, taken
// from the offers as the activity screen would (a customer first, otherwise the offers in turn).
#include <benchmark/benchmark.h>

#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"

namespace {

constexpr int64_t kNow = 1767225600;

void prepareGame() {
    auto& kv = rt::KeyValueStore::getInstance();
    kv.open(":memory:");
    rt::Clock::getInstance().setFixed(kNow);
    kv.setBoolForKey("isStart", true);
    kv.setIntegerForKey("Tutorial", 22);
    kv.setStringForKey("KnightName", "Ria");
    kv.setIntegerForKey("GOLD", 5000);
    kv.setIntegerForKey("LOVE", 40);
    kv.setIntegerForKey("MAXLOVE", 80);
    kv.setIntegerForKey("MASTERY", 800);
    for (int id = 1; id <= 39; ++id) kv.setIntegerForKey("Item" + std::to_string(id) + "Num", 20);
}

// Crafting from the smithy screen (activity 1) or an order's mini-game (activity 23): the item is
// made at a middling grade.
void craft(SimulManager& s, int id) {
    DataManager& d = *DataManager::get_instance();
    if (id == 1) {
        if (d.craftableRecipes.empty()) return;
        const int recipe = d.craftableRecipes.front()->recipeIndex;
        s.doSimul(1);
        d.doCraft(recipe);
        d.miniGameItem = recipe;
    } else {
        if (!s.orderReady) return;
        s.doSimul(23);
    }
    d.SettingItem(d.miniGameItem, 2, 1);
}

// Runs one game hour; returns how many activities finished.
int runHour(SimulManager& s) {
    int finished = 0;
    int turn = 0;
    int running = 0;  // the running activity, 0 none
    for (int minute = 0; minute < 60; ++minute) {
        if (running == 0) {
            int slot = -1;
            for (int k = 0; k < 3; ++k)
                if (s.slot[k] >= 15 && s.slot[k] <= 27) slot = k;
            for (int k = 0; k < 3 && slot < 0; ++k)
                if (s.slot[(k + turn) % 3] > 0) slot = (k + turn) % 3;
            ++turn;
            if (slot >= 0) {
                const int id = s.slot[slot];
                const int duration = s.activity(id)->duration;
                if (id >= 15 && id <= 27) s.doSimul(id);  // customers act at once
                if (duration <= 0) {
                    craft(s, id);
                    ++finished;
                } else {
                    running = id;
                    s.countdown = duration;
                }
            }
        }
        s.CheckTime(1);
        if (running != 0 && --s.countdown <= 0) {
            if (running < 15 || running > 27) s.doSimul(running);
            running = 0;
            ++finished;
        }
        rt::Clock::getInstance().advance(1.0);
    }
    return finished;
}

void BM_SmithyHour(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    prepareGame();
    rt::Random::getInstance().seed(11);
    SimulManager* s = SimulManager::getInstance();
    int activities = 0;
    int hours = 0;
    for (auto _ : state) {
        // Every hour starts from the same saved game: a long run of hours ends, as in play, in an
        // order nobody can craft until a hunt brings materials.
        state.PauseTiming();
        prepareGame();
        DataManager::get_instance()->DataInit();
        s->ReloadData();
        rt::LogSink::getInstance().clear();
        state.ResumeTiming();
        activities += runHour(*s);
        ++hours;
    }
    state.counters["activities_per_hour"] = hours ? static_cast<double>(activities) / hours : 0.0;
    SimulManager::releaseInstance();
    DataManager::ReleaseInstance();
}
BENCHMARK(BM_SmithyHour)->Unit(benchmark::kMicrosecond);

}  // namespace
