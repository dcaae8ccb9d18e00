// Rolling a full hunt diary (ten entries, each written to the store at once), in memory and on a
// file store beside the same writes in one bare SQLite transaction; and the load of a long game's
// saved state that carries such a diary unpaid.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>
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

// Rolls ten new entries every iteration: each gets a fresh stretch of time away, so that
// SettingHunt has a whole diary to roll.
void rollEveryIteration(benchmark::State& state) {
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

void BM_RollFullDiary(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    fillLongGame();
    rollEveryIteration(state);
}
BENCHMARK(BM_RollFullDiary)->Unit(benchmark::kMicrosecond);

// The long game on a file store in a fresh folder.
std::string fileStore() {
    fillLongGame();
    auto& kv = rt::KeyValueStore::getInstance();
    std::string folder = (std::filesystem::temp_directory_path() / ("diary-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string path = folder + "/save.db";
    kv.backupTo(path);
    kv.open(path);
    return folder;
}

void BM_RollFullDiaryOnFile(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    std::string folder = fileStore();
    rollEveryIteration(state);
    rt::KeyValueStore::getInstance().open(":memory:");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RollFullDiaryOnFile)->Unit(benchmark::kMicrosecond);

// The baseline: the keys and values one steady-state roll writes, upserted in one bare transaction
// on a file with the store's settings that holds the same long game.
void BM_BareDiaryWritesInOneTransaction(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    fillLongGame();
    auto& kv = rt::KeyValueStore::getInstance();
    // The first load rolls the day's diary and writes what a first roll writes (the counts and
    // grounds it sets up); a roll after that, as rollEveryIteration plays them, writes less. The
    // baseline writes what such a steady-state roll changes.
    DataManager* dm = DataManager::get_instance();
    kv.setIntegerForKey("DiaryNum", 0);
    kv.setStringForKey("HuntStartTime", std::to_string(kNow - 24 * 3600 - 1));
    const auto before = kv.values();
    std::string folder = (std::filesystem::temp_directory_path() / ("bare-diary-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The bare file starts as the store's does: the long game's rows, so each upsert finds its
    // place in a table of the same size.
    kv.backupTo(folder + "/save.db");
    dm->SettingHunt();
    std::vector<std::pair<std::string, rt::KeyValueStore::Value>> writes;
    for (const auto& [name, value] : kv.values()) {
        auto it = before.find(name);
        if (it == before.end() || !(it->second == value)) writes.emplace_back(name, value);
    }
    DataManager::ReleaseInstance();
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/save.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [name, value] : writes) {
            sqlite3_bind_text(upsert, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
            if (const std::string* text = std::get_if<std::string>(&value))
                sqlite3_bind_text(upsert, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            else if (const bool* flag = std::get_if<bool>(&value))
                sqlite3_bind_int(upsert, 3, *flag ? 1 : 0);
            else
                sqlite3_bind_int(upsert, 3, kv.getIntegerForKey(name));
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["writes"] = static_cast<double>(writes.size());
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareDiaryWritesInOneTransaction)->Unit(benchmark::kMicrosecond);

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
