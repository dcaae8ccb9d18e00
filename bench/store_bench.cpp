// The key-value store against bare SQLite doing the same work with the same settings (WAL,
// synchronous NORMAL), so the ratio shows what the store's own layer costs:
//   - writes: one integer key set to a new value, over many keys, against a bare prepared upsert;
//   - open: opening a store of 3,000 keys and reading every one, against a bare full-table scan.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"

namespace {

namespace fs = std::filesystem;

// The write benchmarks go round these keys, so the first 500 iterations insert rows and the later
// ones replace them.
constexpr int kWriteKeys = 500;
constexpr int kStoredKeys = 3000;

// Gives one benchmark a fresh folder under the system's temporary directory and removes it at the
// end. The process id and the name in the path keep parallel runs and different benchmarks apart.
// Declare it before the store that lives in it: locals are destroyed in reverse order, so the
// store goes first and the folder after it.
class BenchFolder {
  public:
    explicit BenchFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("store-bench-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

std::vector<std::string> keys(int count) {
    std::vector<std::string> out;
    // The running number keeps the names distinct although the first part repeats after 89: i = 1
    // gives Inven1_1Num and i = 90 gives Inven1_90Num.
    for (int i = 0; i < count; ++i)
        out.push_back("Inven" + std::to_string(i % 89) + "_" + std::to_string(i) + "Num");
    return out;
}

// The store's own table and upsert, written out by hand.
sqlite3* openBare(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(
        db,
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
        "WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    return db;
}

void StoreSetInteger(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    BenchFolder folder("store-set");
    std::vector<std::string> names = keys(kWriteKeys);
    rt::KeyValueStore store;
    if (!store.open(folder.file("save.db"))) state.SkipWithError("cannot open the store");
    int value = 0;
    for (auto _ : state) {
        // The counter chooses the key and is also the value written, so a key never gets the
        // number it already holds: key 0 is set to 0, then to 500, then to 1000.
        store.setIntegerForKey(names[static_cast<size_t>(value) % names.size()], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StoreSetInteger)->MinTime(0.5);

void BareUpsert(benchmark::State& state) {
    BenchFolder folder("bare-upsert");
    std::vector<std::string> names = keys(kWriteKeys);
    sqlite3* db = openBare(folder.file("save.db"));
    sqlite3_stmt* upsert = nullptr;
    // Prepared once outside the loop, so that the timing covers binding, stepping and resetting
    // but no SQL parsing.
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    int value = 0;
    for (auto _ : state) {
        const std::string& key = names[static_cast<size_t>(value) % names.size()];
        // SQLITE_STATIC makes SQLite use the key's bytes in place without a copy; that holds
        // because `names` is neither changed nor destroyed before the statement is finalized.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, value);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
        // A statement that has been stepped must be reset before it takes new bindings, or the
        // next round's binds would be refused.
        sqlite3_reset(upsert);
        ++value;
    }
    // The statement goes before the connection: sqlite3_close refuses to close while a prepared
    // statement is left.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareUpsert)->MinTime(0.5);

// A closed store file of 3,000 integer keys, made once per benchmark.
std::string makeStoredKeys(const BenchFolder& folder, const std::vector<std::string>& names) {
    std::string path = folder.file("save.db");
    rt::KeyValueStore store;
    store.open(path);
    for (size_t i = 0; i < names.size(); ++i) store.setIntegerForKey(names[i], static_cast<int>(i));
    // Closed here so that the timed loops open the file themselves.
    store.close();
    return path;
}

void StoreOpenAndReadAll(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    BenchFolder folder("store-open");
    std::vector<std::string> names = keys(kStoredKeys);
    std::string path = makeStoredKeys(folder, names);
    for (auto _ : state) {
        // Built inside the loop, so opening and destroying the store are both part of the measured
        // time.
        rt::KeyValueStore store;
        store.open(path);
        long long sum = 0;
        for (const std::string& key : names) sum += store.getIntegerForKey(key);
        benchmark::DoNotOptimize(sum);
    }
    // Counts keys and not openings: each iteration stands for 3,000 items, as in the bare scan.
    state.SetItemsProcessed(state.iterations() * kStoredKeys);
}
BENCHMARK(StoreOpenAndReadAll)->Unit(benchmark::kMicrosecond);

void BareScanAll(benchmark::State& state) {
    BenchFolder folder("bare-scan");
    std::vector<std::string> names = keys(kStoredKeys);
    // The file is written by the store itself, so both read benchmarks work on the same rows.
    std::string path = makeStoredKeys(folder, names);
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* scan = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &scan, nullptr);
        long long sum = 0;
        size_t bytes = 0;
        while (sqlite3_step(scan) == SQLITE_ROW) {
            // Asking for the key's length brings the key column into the work, not just the two
            // integers.
            bytes += static_cast<size_t>(sqlite3_column_bytes(scan, 0));
            sum += sqlite3_column_int(scan, 1) + sqlite3_column_int(scan, 2);
        }
        sqlite3_finalize(scan);
        sqlite3_close(db);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kStoredKeys);
}
BENCHMARK(BareScanAll)->Unit(benchmark::kMicrosecond);

}  // namespace
