/*
 * Measures how well the key-value store rescues damaged save files, with SQLite's own reading as
 * the yardstick. `smallSave` and `largeSave` play the game's load against a real store and keep
 * the closed file's bytes and rows. `damages` turns those bytes into cut and flipped variants, and
 * `sweep` feeds each one to SQLite and to the store, compares the two and counts the outcomes that
 * `report` prints. The store, the log, the clock and the data manager are shared instances, so one
 * save or sweep must finish before the next begins.
 */
#include "saves/DamageSweep.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreRecovery.h"
#include "state/DataManager.h"

namespace damage_sweep {

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;

// The header's fields, by their first byte, and the bytes they span.
struct Field {
    int at;
    int bytes;
};
// The fields lie end to end over bytes 0 to 99, the part of page 0 that the per-page flips leave
// out. Each gets the same number of flips whatever its width, so a one-byte field is hit as often
// as the 20-byte one.
constexpr Field kHeaderFields[] = {{0, 16}, {16, 2}, {18, 1}, {19, 1}, {20, 1},  {21, 1}, {22, 1}, {23, 1},
                                   {24, 4}, {28, 4}, {32, 4}, {36, 4}, {40, 4},  {44, 4}, {48, 4}, {52, 4},
                                   {56, 4}, {60, 4}, {64, 4}, {68, 4}, {72, 20}, {92, 4}, {96, 4}};

// What only the first start writes: a started game keeps these through its load.
constexpr const char* kKitKeys[] = {"GOLD",         "LOVE",      "MAXLOVE",     "Sword",
                                    "Armor",        "Helmet",    "Inven0_0Num", "Inven23_0Num",
                                    "Inven46_0Num", "Item13Num", "Item16Num"};

// A format with a single %d ignores `b`. The result is cut at 63 characters.
std::string keyOf(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// A file that can't be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Wipes the folder with everything in it, so callers must pass one that holds nothing else. A
// failed removal is ignored, while a failed creation throws.
void startOver(const std::string& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
}

// Fills the store before the game loads it, loads it, sets what `after` sets and closes it.
Save closedSave(const std::string& name, const std::string& folder,
                const std::function<void(KeyValueStore&)>& before,
                const std::function<void(KeyValueStore&)>& after) {
    rt::LogSink::getInstance().setEcho(false);
    // Set before the store opens and the game loads, so that the time they see is the same on
    // every run.
    rt::Clock::getInstance().setFixed(kNow);
    startOver(folder);
    const std::string path = (fs::path(folder) / "save.db").string();
    KeyValueStore& kv = KeyValueStore::getInstance();
    kv.open(path);
    before(kv);
    DataManager::get_instance();
    // The manager is gone before `after` runs, so the values set there are the last ones written.
    DataManager::ReleaseInstance();
    after(kv);
    Save save;
    save.name = name;
    // Taken while the store is open, whereas the bytes are read after the close: with a
    // write-ahead log, the file may lack the latest rows until the last connection closes.
    save.rows = kv.values();
    kv.close();
    save.bytes = readFile(path);
    const auto* header = reinterpret_cast<const unsigned char*>(save.bytes.data());
    // Bytes 16 and 17 hold the page size, high byte first: 0x10 0x00 gives 16 << 8 | 0 = 4096. A
    // file shorter than the 100-byte header falls back to 4096.
    save.pageSize = save.bytes.size() >= 100 ? (header[16] << 8 | header[17]) : 4096;
    // 65536 does not fit in two bytes, so the file format writes it as 1.
    if (save.pageSize == 1) save.pageSize = 65536;
    return save;
}

// What a player of some hours has: gold, love, worn gear and the names.
void playedFor(KeyValueStore& kv) {
    kv.setIntegerForKey("GOLD", 123456);
    kv.setIntegerForKey("LOVE", 120);
    kv.setIntegerForKey("MAXLOVE", 130);
    for (const char* k : {"Sword", "Armor", "Helmet"}) kv.setIntegerForKey(k, 5);
    for (const char* k : {"SwordGrade", "ArmorGrade", "HelmetGrade"}) kv.setIntegerForKey(k, 2);
    kv.setStringForKey("KnightName", "Ada");
    kv.setStringForKey("BlackSmithName", "Oswin");
    kv.setIntegerForKey("Tutorial", 22);
    kv.setIntegerForKey("OPENING", 1);
}

// SQLite's own reading of a damaged file, on a copy: its integrity check, a scan from either end
// until it fails, and every written key looked up.
struct Reading {
    bool sound = false;  // the check passes and a whole scan reads to the end
    Values readable;
    Values scanned;  // a whole scan's rows, when it reads to the end
};

// Collects rows until the statement ends or fails, and keeps those read before a failure;
// `finished` tells the two apart. The reset leaves the statement ready for the next key to be
// bound.
void stepRows(sqlite3_stmt* statement, Values* into, bool* finished) {
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key;
        KeyValueStore::Value value;
        // A key already present keeps its first value, so a later lookup can't replace what a scan
        // found.
        if (rt::store_recovery::decodeRow(statement, "the reference", &key, &value))
            into->emplace(key, value);
    }
    if (finished) *finished = rc == SQLITE_DONE;
    sqlite3_reset(statement);
}

Reading readBySqlite(const std::string& file, const Values& written) {
    Reading reading;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a connection, which has to be closed as well.
        sqlite3_close(db);
        return reading;
    }
    sqlite3_stmt* statement = nullptr;
    bool checked = false;
    // A sound database answers with a single row, "ok". Other text, or a second row, counts as
    // damage.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* answer = sqlite3_column_text(statement, 0);
        checked = answer && std::string(reinterpret_cast<const char*>(answer)) == "ok" &&
                  sqlite3_step(statement) == SQLITE_DONE;
    }
    // After a failed prepare the statement is null, and finalizing null does nothing.
    sqlite3_finalize(statement);
    bool whole = false;
    // A scan stops at the first damage it can't read past, so the one from the other end can add
    // rows that lie beyond it.
    for (const char* sql :
         {"SELECT key, type, value FROM kv", "SELECT key, type, value FROM kv ORDER BY key DESC"}) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) continue;
        Values rows;
        bool finished = false;
        stepRows(statement, &rows, &finished);
        sqlite3_finalize(statement);
        // One complete scan is enough, in either direction; the first to finish supplies
        // `scanned`.
        if (finished && !whole) {
            whole = true;
            reading.scanned = rows;
        }
        reading.readable.insert(rows.begin(), rows.end());
    }
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv WHERE key = ?1", -1, &statement, nullptr) ==
        SQLITE_OK) {
        // A lookup goes straight down to its key, so it can reach rows that both scans stopped
        // short of.
        for (const auto& entry : written) {
            sqlite3_bind_text(statement, 1, entry.first.data(), static_cast<int>(entry.first.size()),
                              SQLITE_TRANSIENT);
            stepRows(statement, &reading.readable, nullptr);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // The filter below trims `readable` alone. `scanned` keeps stray keys, so a file that passes
    // the check but has a changed key still differs from the save.
    reading.sound = checked && whole;
    // What a damaged page reads as (a cell cut short, zeros) is no row: only written keys count.
    for (auto it = reading.readable.begin(); it != reading.readable.end();)
        it = written.count(it->first) ? std::next(it) : reading.readable.erase(it);
    return reading;
}

// Strings get quotes, so the text "5" and the number 5 look different in a failure message; a bool
// shows as 1 or 0.
std::string shown(const KeyValueStore::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return "\"" + v + "\"";
            else
                return std::to_string(v);
        },
        value);
}

}  // namespace

// The load starts from an empty store, and the played values are laid over what it wrote.
Save smallSave(const std::string& folder) {
    return closedSave(
        "small", folder, [](KeyValueStore&) {},
        [](KeyValueStore& kv) {
            playedFor(kv);
            // 89 indices with 5 grades each make 445 counts between 1 and 3, plus 89 recipe keys.
            for (int index = 0; index <= 88; ++index) {
                for (int grade = 0; grade <= 4; ++grade)
                    kv.setIntegerForKey(keyOf("Inven%d_%dNum", index, grade), 1 + (index + grade) % 3);
                kv.setIntegerForKey(keyOf("Recipe%dUnlock", index + 1), 1);
            }
            // The loop gave this key 1 + (0 + 0) % 3 = 1. It is also one of the kit keys that the
            // sweep compares across a load.
            kv.setIntegerForKey("Inven0_0Num", 2);
        });
}

Save largeSave(const std::string& folder) {
    return closedSave(
        "large", folder,
        [](KeyValueStore& kv) {
            // Set before the load, together with the rest of the progress, so that the game finds
            // a started save; the sweep's kit check also reads this key.
            kv.setBoolForKey("isStart", true);
            playedFor(kv);
            kv.setIntegerForKey("LV", 42);
            kv.setIntegerForKey("MASTERY", 6000);
            for (int id = 1; id <= 39; ++id) kv.setIntegerForKey(keyOf("Item%dNum", id), 20 + id);
            for (int index = 0; index <= 88; ++index) {
                for (int grade = 0; grade <= 4; ++grade)
                    kv.setIntegerForKey(keyOf("Inven%d_%dNum", index, grade), 1 + (index * 5 + grade) % 7);
                kv.setIntegerForKey(keyOf("Recipe%dUnlock", index + 1), 1);
            }
            for (int m = 1; m <= 25; ++m) kv.setIntegerForKey(keyOf("Monster%dkill", m), 40 + m);
            for (int g = 1; g <= 10; ++g) {
                kv.setIntegerForKey(keyOf("Hunt%dClear", g), 8);
                kv.setIntegerForKey(keyOf("Boss%dKill", g), 1);
            }
            // Three keys per event make 1200 rows, the bulk of this save, which spread it over
            // many more pages.
            constexpr int kEvents = 400;
            for (int i = 1; i <= kEvents; ++i) {
                // The events lie one hour apart going back from `kNow`; the last is 400 * 3600 =
                // 1,440,000 seconds before it.
                kv.setIntegerForKey(keyOf("EventTime%d", i), static_cast<int>(kNow) - 3600 * i);
                kv.setIntegerForKey(keyOf("EventType%d", i), 1 + i % 6);
                kv.setIntegerForKey(keyOf("EventIndex%d", i), i % 10);
            }
            kv.setIntegerForKey("EventCount", kEvents);
            for (int n = 1; n <= 10; ++n)
                kv.setStringForKey(
                    keyOf("ReadDiaryString%d", n),
                    "Day " + std::to_string(n) + ": the knight crossed the marsh and came back tired.");
        },
        [](KeyValueStore&) {});
}

// The same save and plan give the same list, as the randomness all comes from the seed. An added
// or reordered draw changes the cases that come after it.
std::vector<Damage> damages(const Save& save, const Plan& plan) {
    std::vector<Damage> out;
    std::mt19937 random(plan.seed);
    const size_t pageBytes = save.pageSize;
    const size_t pages = save.bytes.size() / pageBytes;
    auto flipped = [&](size_t at, std::string* what) {
        std::string bytes = save.bytes;
        // The mask runs from 1 to 255 and never 0, so the byte always changes.
        const auto mask = static_cast<unsigned char>(1 + random() % 255);
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^ mask);
        char text[64];
        std::snprintf(text, sizeof text, "byte %zu ^ 0x%02x", at, mask);
        *what = text;
        return bytes;
    };
    for (size_t page = 0; page < pages; ++page) {
        // A cut at page 0 would leave an empty file, so the cuts on a boundary start with page 1.
        if (page > 0)
            out.push_back(
                {"cut at " + std::to_string(page * pageBytes), save.bytes.substr(0, page * pageBytes)});
        for (int i = 0; i < plan.cutsInsidePage; ++i) {
            // Lands strictly inside the page: with 4096 bytes, offsets 1 to 4095. Offset 0 would
            // repeat the boundary cut above.
            const size_t at = page * pageBytes + 1 + random() % (pageBytes - 1);
            out.push_back({"cut at " + std::to_string(at), save.bytes.substr(0, at)});
        }
        for (int i = 0; i < plan.flipsPerPage; ++i) {
            // The first page's header has flips of its own below.
            const size_t from = page == 0 ? 100 : 0;
            Damage damage;
            // On page 0 with 4096 bytes, the offset is 100 + random() % 3996, so 100 to 4095.
            damage.bytes = flipped(page * pageBytes + from + random() % (pageBytes - from), &damage.what);
            out.push_back(std::move(damage));
        }
    }
    for (const Field& field : kHeaderFields) {
        for (int i = 0; i < plan.flipsPerHeaderField; ++i) {
            Damage damage;
            damage.bytes = flipped(static_cast<size_t>(field.at) + random() % field.bytes, &damage.what);
            damage.what = "header " + damage.what;
            out.push_back(std::move(damage));
        }
    }
    return out;
}

// Runs every case through the same steps: a fresh folder, SQLite's reading of a copy, the store's
// opening, a game load, then the checks. A case can add several failures, and the sweep goes on
// after each.
Figures sweep(const Save& save, const std::vector<Damage>& cases, const std::string& folder) {
    Figures figures;
    KeyValueStore& kv = KeyValueStore::getInstance();
    rt::LogSink& log = rt::LogSink::getInstance();
    log.setEcho(false);
    rt::Clock::getInstance().setFixed(kNow);
    const std::string path = (fs::path(folder) / "save.db").string();
    // The name carries the time of the damage, which the fixed clock makes known in advance. With
    // a running clock, the existence checks below would look for the wrong file.
    const std::string aside = path + ".damaged-" + std::to_string(kNow);
    const std::string copy = (fs::path(folder) / "reference.db").string();
    // The save itself opens without a second look.
    startOver(folder);
    writeFile(path, save.bytes);
    // Emptied first, so that a message from earlier work is not taken for a complaint about the
    // sound save.
    log.clear();
    kv.open(path);
    kv.close();
    if (log.contains("looked off") || fs::exists(aside))
        figures.failures.push_back(save.name + ": the sound save looked damaged");
    for (const Damage& damage : cases) {
        ++figures.cases;
        auto fail = [&](const std::string& why) {
            figures.failures.push_back(save.name + ", " + damage.what + ": " + why);
            // Names a folder in which to keep failing files for a closer look. It must exist
            // already, since `writeFile` does not create it. Several failures of one case write
            // the same file again.
            if (const char* keep = std::getenv("SWEEP_KEEP"))
                writeFile(std::string(keep) + "/" + save.name + "-" + std::to_string(figures.cases) + ".db",
                          damage.bytes);
        };
        // The name of the file set aside is the same for every case, so one left from the case
        // before would count as this one's.
        startOver(folder);
        writeFile(copy, damage.bytes);
        const Reading sqlite = readBySqlite(copy, save.rows);
        // SQLite may leave a log and a shared-memory file beside the copy, so all three go before
        // the store gets its turn.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix);
        writeFile(path, damage.bytes);

        log.clear();
        kv.open(path);
        // What the store rescued, taken before the game loads; `loaded` below is the same store
        // after the game has had its chance to write. Their difference shows whether the load
        // overwrote a rescued game.
        const Values kept = kv.values();
        DataManager::get_instance();
        const Values loaded = kv.values();
        DataManager::ReleaseInstance();
        kv.close();

        const bool setAside = fs::exists(aside);
        figures.setAside += setAside ? 1 : 0;
        // Three outcomes are told apart: SQLite finds damage, SQLite finds none though the rows
        // differ from the save, or the file reads back whole. A flip inside a stored value can
        // give the second: the structure holds and the value is wrong, so it is counted and not
        // failed.
        if (!sqlite.sound) {
            ++figures.damaged;
            figures.rowsWritten += static_cast<long>(save.rows.size());
            figures.rowsReadable += static_cast<long>(sqlite.readable.size());
            figures.rowsKept += static_cast<long>(kept.size());
            if (!setAside) fail("damaged, yet not set aside");
        } else if (sqlite.scanned != save.rows) {
            ++figures.undetectable;
        }
        if (setAside && readFile(aside) != damage.bytes) fail("the file set aside is not the damaged file");
        // A log here would mean that the file was opened for writing under its new name, when it
        // should stay as it was found.
        if (setAside && fs::exists(aside + "-wal")) fail("a log was written beside the damaged file");
        if (!setAside && sqlite.sound && kept != sqlite.scanned)
            fail("played in place, but not as SQLite reads it");
        // Rows kept although SQLite can't reach them are a gain and not a failure, so they are
        // counted for the report.
        long beyond = 0;
        for (const auto& [key, value] : kept) beyond += sqlite.readable.count(key) ? 0 : 1;
        if (!sqlite.sound) figures.keptBeyondReadable += beyond;
        // SQLite's reading is the least the store must match: each key it finds has to be kept,
        // with the same type and value.
        for (const auto& [key, value] : sqlite.readable) {
            auto found = kept.find(key);
            if (found == kept.end())
                fail("lost \"" + key + "\", which SQLite reads");
            else if (found->second != value)
                fail("\"" + key + "\" kept as " + shown(found->second) + ", SQLite reads " + shown(value));
        }
        // A started game: the kit's keys stay as the save kept them.
        auto start = kept.find("isStart");
        // An empty store may rightly get a first start, and so may one whose `isStart` is kept as
        // something other than true. A store with rows but without that key still counts as
        // started.
        if (!kept.empty() && (start == kept.end() || start->second == KeyValueStore::Value(true))) {
            for (const char* key : kKitKeys) {
                auto before = kept.find(key);
                auto after = loaded.find(key);
                // A kit key that was lost to the damage is passed over, since the load may fill it
                // in again.
                if (before != kept.end() && (after == loaded.end() || after->second != before->second))
                    fail(std::string("the first start ran again: \"") + key + "\" went from " +
                         shown(before->second) + " to " +
                         (after == loaded.end() ? std::string("nothing") : shown(after->second)));
            }
        }
    }
    return figures;
}

// The line is cut at 511 characters. The page count is the file size divided by the page size, so
// 40960 bytes in pages of 4096 show as 10.
std::string report(const Save& save, const Figures& f) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "%s save (%zu rows, %zu pages): %d cases; %d damaged, %d set aside, %d undetectable by "
                  "any check; over the damaged: %ld rows written, %ld readable by SQLite, %ld kept (%ld "
                  "beyond what SQLite reads); %zu failures",
                  save.name.c_str(), save.rows.size(), save.bytes.size() / save.pageSize, f.cases, f.damaged,
                  f.setAside, f.undetectable, f.rowsWritten, f.rowsReadable, f.rowsKept, f.keptBeyondReadable,
                  f.failures.size());
    return text;
}

}  // namespace damage_sweep
