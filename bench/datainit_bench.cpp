// The load of a long game's saved state, beside a bare read of the same store: how much the
// rebuilding of records costs over reading the keys.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"

namespace {

constexpr int64_t kNow = 1767225600;
constexpr int kEvents = 400;

// Every key a long game writes: all inventory lines and grades, every recipe bought, every
// material, monster and ground, the smithy, the talks and a long event list.
void fillLongGame() {
    auto& kv = rt::KeyValueStore::getInstance();
    kv.open(":memory:");
    rt::Clock::getInstance().setFixed(kNow);
    auto key = [](const char* format, int a, int b = 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, a, b);
        return std::string(buffer);
    };
    kv.setBoolForKey("isStart", true);
    for (const char* k : {"GOLD", "LOVE", "MAXLOVE"}) kv.setIntegerForKey(k, 150);
    kv.setIntegerForKey("Tutorial", 22);
    kv.setIntegerForKey("OPENING", 1);
    kv.setIntegerForKey("LV", 42);
    kv.setIntegerForKey("EXP", 1200);
    kv.setIntegerForKey("MASTERY", 6000);
    kv.setStringForKey("KnightName", "Ria");
    kv.setStringForKey("BlackSmithName", "Oswin");
    for (const char* k : {"HP", "MAXHP", "Mental", "MAXMental", "Clean", "MAXClean"})
        kv.setIntegerForKey(k, 90);
    for (const char* k : {"Sword", "Armor", "Helmet"}) kv.setIntegerForKey(k, 20);
    for (const char* k : {"SwordGrade", "ArmorGrade", "HelmetGrade"}) kv.setIntegerForKey(k, 4);
    for (const char* k : {"LevelTalk", "LoveTalk", "RecipeTalk", "TournamentTalk", "HuntTalk"})
        kv.setIntegerForKey(k, 5);
    for (const char* k : {"TournamentTime", "QuestTime", "NormalTime", "JSVisitorTime"})
        kv.setIntegerForKey(k, static_cast<int>(kNow));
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
    for (int k = 1; k <= 13; ++k) kv.setIntegerForKey(key("SimulETCItem%d", k), 6);
    for (int i = 1; i <= kEvents; ++i) {
        kv.setIntegerForKey(key("EventTime%d", i), static_cast<int>(kNow) - i);
        kv.setIntegerForKey(key("EventType%d", i), 1 + i % 6);
        kv.setIntegerForKey(key("EventIndex%d", i), i % 10);
    }
    kv.setIntegerForKey("EventCount", kEvents);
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
    for (auto _ : state) {
        long long sum = 0;
        for (const auto& [name, value] : kv.values()) {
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
