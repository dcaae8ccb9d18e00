// Rolling a full hunt diary (ten entries, each written to the store at once), and the load of a
// long game's saved state that carries such a diary unpaid.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace {

constexpr int64_t kNow = 1767225600;

std::string key(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// A long game: every line, recipe, material, monster and ground in use, a strong knight, a long
// event list, and the knight away on the last ground for a whole day.
void fillLongGame() {
    auto& kv = rt::KeyValueStore::getInstance();
    kv.open(":memory:");
    rt::Clock::getInstance().setFixed(kNow);
    kv.setBoolForKey("isStart", true);
    for (const char* k : {"GOLD", "LOVE", "MAXLOVE"}) kv.setIntegerForKey(k, 150);
    kv.setIntegerForKey("Tutorial", 22);
    kv.setIntegerForKey("OPENING", 1);
    kv.setIntegerForKey("LV", 42);
    kv.setIntegerForKey("MASTERY", 6000);
    kv.setStringForKey("KnightName", "Ria");
    kv.setStringForKey("BlackSmithName", "Oswin");
    for (const char* k : {"Sword", "Armor", "Helmet"}) kv.setIntegerForKey(k, 20);
    for (const char* k : {"SwordGrade", "ArmorGrade", "HelmetGrade"}) kv.setIntegerForKey(k, 4);
    kv.setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 300));
    for (int id = 1; id <= 39; ++id) kv.setIntegerForKey(key("Item%dNum", id), 99);
    for (int index = 0; index <= 88; ++index) {
        for (int grade = 0; grade <= 4; ++grade) kv.setIntegerForKey(key("Inven%d_%dNum", index, grade), 3);
        kv.setIntegerForKey(key("Recipe%dUnlock", index + 1), 1);
    }
    for (int m = 1; m <= 25; ++m) kv.setIntegerForKey(key("Monster%dkill", m), 40);
    for (int g = 1; g <= 10; ++g) {
        kv.setIntegerForKey(key("Hunt%dClear", g), 8);
        kv.setIntegerForKey(key("Boss%dKill", g), 1);
    }
    for (int i = 1; i <= 400; ++i) {
        kv.setIntegerForKey(key("EventTime%d", i), static_cast<int>(kNow) - i);
        kv.setIntegerForKey(key("EventType%d", i), 1 + i % 6);
        kv.setIntegerForKey(key("EventIndex%d", i), i % 10);
    }
    kv.setIntegerForKey("EventCount", 400);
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
