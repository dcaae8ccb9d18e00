#include "runtime/platform/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreImage.h"
#include "runtime/platform/StorePages.h"
#include "runtime/platform/StoreRecovery.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemory = ":memory:";
// A file that looks sound and was closed cleanly has every page checked at one open in this many.
constexpr long long kOpensPerFullCheck = 8;

// Every statement is a fixed text; keys and values only ever travel as bound parameters.
constexpr const char* kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kRemove = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, type, value FROM kv";

// The stored type number is the index of the value's alternative in KeyValueStore::Value.
enum StoredType { kInteger = 0, kBool = 1, kText = 2, kFloat = 3, kDouble = 4 };

using store_recovery::isDamageCode;

// Runs one fixed statement and collects the first column of every row as text.
int queryTexts(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

enum class Check { Ours, Empty, Damaged, Failed };

// Tells whether `db` holds a sound store of ours, an empty database, or something damaged or
// foreign. Reads only, so a file found damaged is moved aside exactly as it was. Without
// `fullCheck` only the header and the schema are looked at: the caller's full read of the table
// then finds damage in any page a value lives on.
Check checkDatabase(sqlite3* db, std::string* reason, bool fullCheck = true) {
    std::vector<std::string> rows;
    int rc = fullCheck ? queryTexts(db, "PRAGMA integrity_check", &rows) : SQLITE_OK;
    if (rc != SQLITE_OK) {
        *reason = sqlite3_errmsg(db);
        return isDamageCode(rc) ? Check::Damaged : Check::Failed;
    }
    if (fullCheck && (rows.size() != 1 || rows[0] != "ok")) {
        *reason = "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows[0]);
        return Check::Damaged;
    }
    std::vector<std::string> columns;
    rc = queryTexts(db, "SELECT name FROM pragma_table_info('kv')", &columns);
    if (rc != SQLITE_OK) {
        *reason = sqlite3_errmsg(db);
        return isDamageCode(rc) ? Check::Damaged : Check::Failed;
    }
    if (columns.empty()) {
        std::vector<std::string> objects;
        rc = queryTexts(db, "SELECT name FROM sqlite_master", &objects);
        if (rc != SQLITE_OK) {
            *reason = sqlite3_errmsg(db);
            return isDamageCode(rc) ? Check::Damaged : Check::Failed;
        }
        if (objects.empty()) return Check::Empty;
        *reason = "unexpected schema: no key-value table, but a table \"" + objects[0] + "\"";
        return Check::Damaged;
    }
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
        *reason = "unexpected schema: the key-value table has other columns";
        return Check::Damaged;
    }
    return Check::Ours;
}

int clampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);  // truncates toward zero
}

using OrderedRows = std::map<std::string, KeyValueStore::Value>;
using HashedRows = std::unordered_map<std::string, KeyValueStore::Value>;

// Rows come in key order (the table is keyed by byte order, as std::string compares), so each one
// goes at the end of an ordered map. The key as kept.
const std::string& addRow(OrderedRows* out, std::string&& key, KeyValueStore::Value&& value) {
    return out->emplace_hint(out->end(), std::move(key), std::move(value))->first;
}
const std::string& addRow(HashedRows* out, std::string&& key, KeyValueStore::Value&& value) {
    return out->emplace(std::move(key), std::move(value)).first->first;
}

// Reads every row into `out`, and `reason` when it fails. The table is read in key order, so a key
// that does not come after the one before it is damage that only a full check would otherwise find.
// Rows of an unknown type are left in the file and skipped.
template <typename Rows>
int readRows(sqlite3* db, const std::string& where, Rows* out, std::string* reason) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        *reason = sqlite3_errmsg(db);
        return rc;
    }
    out->clear();
    const std::string* previous = nullptr;  // the key of the row before, as kept
    std::string skipped;                    // or of a row left out
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key;
        KeyValueStore::Value value;
        const bool known = store_recovery::decodeRow(statement, where, &key, &value);
        if (previous && !(*previous < key)) {
            sqlite3_finalize(statement);
            *reason = "the rows are out of key order";
            return SQLITE_CORRUPT;
        }
        if (known) {
            previous = &addRow(out, std::move(key), std::move(value));
        } else {
            skipped = std::move(key);
            previous = &skipped;
        }
    }
    if (rc != SQLITE_DONE) *reason = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What looks off in the file without a row read through SQLite: its header, and how its pages are
// laid out. Cheap next to the load's own read of every row.
std::string lookOver(const std::string& path) {
    std::string bytes;
    if (!store_image::readFile(path, &bytes)) return std::string();  // the open says why
    std::string problem = store_image::headerProblem(bytes);
    return problem.empty() ? store_pages::layoutProblem(bytes) : problem;
}

// Renames the file and its companions (write-ahead log, shared memory, rollback journal) to
// "<file>.damaged-<epoch>", never overwriting an earlier copy. The target path, or empty on failure.
std::string moveAside(const std::string& path) {
    std::string base =
        path + ".damaged-" + std::to_string(static_cast<long long>(Clock::getInstance().now()));
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        warn("KeyValueStore: cannot move \"%s\" aside (%s)", path.c_str(), ec.message().c_str());
        return std::string();
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec)
            warn("KeyValueStore: cannot move \"%s%s\" aside (%s)", path.c_str(), suffix,
                 ec.message().c_str());
    }
    return target;
}

bool parseInteger(const std::string& text, int* out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && ptr == end && !text.empty();
}

template <typename Real>
Real parseReal(const std::string& text) {
    Real value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return (ec == std::errc() && ptr == end && !text.empty()) ? value : Real(0);
}

// The shortest text that reads back as the same number.
template <typename Real>
std::string formatReal(Real value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

struct AsInteger {
    int operator()(int v) const { return v; }
    int operator()(bool v) const { return v ? 1 : 0; }
    int operator()(const std::string& v) const {
        int out = 0;
        return parseInteger(v, &out) ? out : 0;
    }
    int operator()(float v) const { return clampToInt(static_cast<double>(v)); }
    int operator()(double v) const { return clampToInt(v); }
};

struct AsBool {
    bool operator()(int v) const { return v != 0; }
    bool operator()(bool v) const { return v; }
    bool operator()(const std::string& v) const {
        double number = parseReal<double>(v);
        return v == "true" || (number != 0.0 && !std::isnan(number));
    }
    bool operator()(float v) const { return v != 0.0f && !std::isnan(v); }
    bool operator()(double v) const { return v != 0.0 && !std::isnan(v); }
};

struct AsString {
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(float v) const { return formatReal(v); }
    std::string operator()(double v) const { return formatReal(v); }
};

template <typename Real>
struct AsReal {
    Real operator()(int v) const { return static_cast<Real>(v); }
    Real operator()(bool v) const { return v ? Real(1) : Real(0); }
    Real operator()(const std::string& v) const { return parseReal<Real>(v); }
    Real operator()(float v) const { return static_cast<Real>(v); }
    Real operator()(double v) const { return static_cast<Real>(v); }
};

}  // namespace

bool store_recovery::decodeRow(sqlite3_stmt* statement, const std::string& where, std::string* key,
                               KeyValueStore::Value* value) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    key->assign(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    int type = sqlite3_column_int(statement, 1);
    auto isNull = [statement] { return sqlite3_column_type(statement, 2) == SQLITE_NULL; };
    switch (type) {
        case kInteger:
            *value = clampToInt(static_cast<long long>(sqlite3_column_int64(statement, 2)));
            return true;
        case kBool:
            *value = sqlite3_column_int64(statement, 2) != 0;
            return true;
        case kText: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            *value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
            return true;
        }
        // SQLite keeps a NaN as NULL; a NULL real therefore reads back as NaN.
        case kFloat:
            *value = isNull() ? std::numeric_limits<float>::quiet_NaN()
                            : static_cast<float>(sqlite3_column_double(statement, 2));
            return true;
        case kDouble:
            *value = isNull() ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(statement, 2);
            return true;
        default:
            warn("KeyValueStore: key \"%s\" in %s has unknown type %d; ignored", key->c_str(), where.c_str(),
                 type);
            return false;
    }
}

KeyValueStore& KeyValueStore::getInstance() {
    static KeyValueStore store;
    return store;
}

KeyValueStore::KeyValueStore() {
    openMemory();
}

KeyValueStore::~KeyValueStore() {
    closeDatabase();
}

bool KeyValueStore::open(const std::string& path) {
    closeDatabase();
    mirror_.clear();
    writeErrorLogged_ = false;
    if (path == kMemory) return openMemory();
    if (openDatabase(path)) return true;
    warn("KeyValueStore: keeping the store in memory only; nothing will be saved");
    openMemory();
    return false;
}

void KeyValueStore::close() {
    closeDatabase();
    mirror_.clear();
    openMemory();
}

bool KeyValueStore::openDatabase(const std::string& path) {
    store_recovery::setAsideOrphanLog(path);
    std::error_code ec;
    const bool hadLog = fs::exists(path + "-wal", ec), hadSharedMemory = fs::exists(path + "-shm", ec);
    std::string reason;
    OpenResult result = tryOpen(path, Access::Write, &reason);
    if (result == OpenResult::Damaged) {
        // Reading it made an empty log and the shared memory beside it: they are no part of it.
        if (!hadLog && fs::file_size(path + "-wal", ec) == 0) fs::remove(path + "-wal", ec);
        if (!hadSharedMemory) fs::remove(path + "-shm", ec);
        store_recovery::Rows salvaged = store_recovery::salvageRows(path);
        std::string aside = moveAside(path);
        if (aside.empty()) {
            warn("KeyValueStore: \"%s\" is damaged (%s) and could not be set aside", path.c_str(),
                 reason.c_str());
            keepInMemory(salvaged, path);
            return false;
        }
        warn("KeyValueStore: \"%s\" is damaged (%s); moved it to \"%s\" and started a fresh store",
             path.c_str(), reason.c_str(), aside.c_str());
        result = tryOpen(path, Access::Write, &reason);
        if (result == OpenResult::Opened) carryRows(salvaged, aside);
    } else if (result == OpenResult::Failed) {
        if (fs::is_regular_file(path, ec)) return openReadOnly(path, reason);
    }
    if (result != OpenResult::Opened) {
        warn("KeyValueStore: cannot open \"%s\" (%s)", path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

KeyValueStore::OpenResult KeyValueStore::tryOpen(const std::string& path, Access access, std::string* reason) {
    // Every page is checked when a write-ahead log is left behind (a clean close checkpoints and
    // removes it, so one left means the last run ended without closing: killed, or its power lost),
    // and when the file, looked over first, looks off. With a log the file may lag behind it, so
    // then it is not looked over.
    std::error_code ec;
    const bool leftLog = fs::exists(path + "-wal", ec) || ec;
    const std::string headerOff = leftLog ? std::string() : lookOver(path);
    bool fullCheck = leftLog || !headerOff.empty() || access == Access::Immutable;
    sqlite3* db = nullptr;
    const bool write = access == Access::Write;
    int rc = SQLITE_OK;
    if (access == Access::Immutable) {
        // Read as its last commit left it, log and all, in memory: nothing beside it can be made.
        std::string image;
        if (!store_image::committedImage(path, &image)) {
            *reason = "the file cannot be read";
            return OpenResult::Failed;
        }
        db = store_image::openImage(image, reason);
        if (!db) return OpenResult::Failed;
    } else {
        // One thread uses the store (see the header), so its connection needs no locking of its own.
        rc = sqlite3_open_v2(
            path.c_str(), &db,
            (write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX,
            nullptr);
    }
    auto fail = [&](OpenResult result, const std::string& why) {
        *reason = why;
        mirror_.clear();
        if (db_ == db) {
            closeDatabase();
        } else {
            sqlite3_close(db);
        }
        return result;
    };
    if (rc != SQLITE_OK) return fail(OpenResult::Failed, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db, 2000);
    // SQLite opens a file it may not write read-only without a word: then it is no store to write.
    if (write && sqlite3_db_readonly(db, "main") == 1)
        return fail(OpenResult::Failed, "the file is read-only");
    // What the load does not read (free pages, how pages are shared out) is checked besides at one
    // open in a few of those that write, counted in the header's user version: a run that writes
    // nothing cannot spread damage.
    std::vector<std::string> opens;
    const bool counted =
        write && queryTexts(db, "PRAGMA user_version", &opens) == SQLITE_OK && opens.size() == 1;
    const long long opensSinceFullCheck = counted ? std::atoll(opens[0].c_str()) : 0;
    if (counted && (opensSinceFullCheck < 0 || opensSinceFullCheck + 1 >= kOpensPerFullCheck))
        fullCheck = true;

    // Checked before anything is written, so a damaged file is set aside untouched; closing must
    // not checkpoint or remove a write-ahead log that belongs to a damaged file either. Every page
    // the load reads is checked as it is read.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    auto damaged = [&](const std::string& why) {
        return fail(OpenResult::Damaged, headerOff.empty() ? why : headerOff + "; " + why);
    };
    Check check = checkDatabase(db, reason, fullCheck);
    if (check == Check::Damaged) return damaged(*reason);
    if (check == Check::Failed) return fail(OpenResult::Failed, *reason);
    if (check == Check::Ours) {
        rc = readRows(db, path, &mirror_, reason);
        if (rc != SQLITE_OK) return isDamageCode(rc) ? damaged(*reason) : fail(OpenResult::Failed, *reason);
    }
    if (!headerOff.empty())
        log("KeyValueStore: \"%s\" looked off (%s), but every page checks", path.c_str(),
            headerOff.c_str());
    if (!write) {
        if (check == Check::Empty) return fail(OpenResult::Failed, "no key-value table");
        db_ = db;
        path_ = path;
        writable_ = false;
        return OpenResult::Opened;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::vector<std::string> mode;
    rc = queryTexts(db, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return fail(OpenResult::Failed, sqlite3_errmsg(db));
    if (mode.empty() || mode[0] != "wal")
        warn("KeyValueStore: \"%s\" runs without a write-ahead log (%s)", path.c_str(),
             mode.empty() ? "no answer" : mode[0].c_str());
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (check == Check::Empty && sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(OpenResult::Failed, sqlite3_errmsg(db));
    // Counted with the first write of the run, so that an open that writes nothing costs no commit.
    openCount_ = fullCheck || !counted ? 0 : opensSinceFullCheck + 1;

    db_ = db;
    path_ = path;
    writable_ = true;
    if (!prepareStatements()) return fail(OpenResult::Failed, sqlite3_errmsg(db));
    return OpenResult::Opened;
}

// A file that cannot be opened for writing (a read-only folder or file, a full disk, no room for
// the journal) is still the player's save: it is shown, and changes last until exit. A damaged one
// cannot be set aside either: what can be read of it is played from memory.
bool KeyValueStore::openReadOnly(const std::string& path, const std::string& whyNotWritable) {
    std::string reason;
    OpenResult result = tryOpen(path, Access::Read, &reason);
    // A log file that cannot be made beside it stops even a read-only open; then it is read into
    // memory with its log applied (nothing else writes a save while the game runs).
    if (result == OpenResult::Failed) result = tryOpen(path, Access::Immutable, &reason);
    if (result == OpenResult::Damaged) {
        warn("KeyValueStore: \"%s\" is damaged (%s) and cannot be written (%s)", path.c_str(), reason.c_str(),
            whyNotWritable.c_str());
        keepInMemory(store_recovery::salvageRows(path), path);
        return false;
    }
    if (result != OpenResult::Opened) {
        warn("KeyValueStore: cannot open \"%s\" (%s)", path.c_str(), reason.c_str());
        return false;
    }
    warn("KeyValueStore: \"%s\" cannot be opened for writing (%s); opened it read-only: changes will "
        "not be kept",
        path.c_str(), whyNotWritable.c_str());
    return true;
}

void KeyValueStore::carryRows(const std::map<std::string, Value>& rows, const std::string& from) {
    if (rows.empty()) {
        warn("KeyValueStore: no row of \"%s\" could be read; a new game starts", from.c_str());
        return;
    }
    beginTransaction();
    for (const auto& [key, value] : rows) put(key, value);
    commitTransaction();
    warn("KeyValueStore: carried %zu readable rows of \"%s\" into the fresh store", rows.size(),
         from.c_str());
}

void KeyValueStore::keepInMemory(const std::map<std::string, Value>& rows, const std::string& from) {
    openMemory();
    for (const auto& [key, value] : rows) put(key, value);
    if (!rows.empty())
        warn("KeyValueStore: kept %zu readable rows of \"%s\" in memory; changes will not be kept",
             rows.size(), from.c_str());
}

bool KeyValueStore::openMemory() {
    closeDatabase();
    path_ = kMemory;
    writable_ = true;
    memoryPending_ = true;
    return true;
}

// Makes a memory store's database when something first needs it. False when there is none.
bool KeyValueStore::ensureDatabase() {
    if (db_) return true;
    if (!memoryPending_) return false;
    memoryPending_ = false;
    if (sqlite3_open_v2(kMemory, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK || !prepareStatements()) {
        warn("KeyValueStore: cannot create an in-memory store (%s)",
             db_ ? sqlite3_errmsg(db_) : "out of memory");
        closeDatabase();
        return false;
    }
    return true;
}

bool KeyValueStore::prepareStatements() {
    return sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, kRemove, -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr) == SQLITE_OK;
}

void KeyValueStore::closeDatabase() {
    memoryPending_ = false;
    openCount_ = -1;
    // A transaction still open keeps what was set in it.
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    transactionDepth_ = 0;
    beginPending_ = false;
    abandoned_ = false;
    flushAtEnd_ = false;
    undo_.clear();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    // The last connection to close checkpoints the write-ahead log and removes it.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool KeyValueStore::loadMirror() {
    if (!db_) return false;
    HashedRows rows;
    std::string reason;
    int rc = readRows(db_, path_, &rows, &reason);
    if (rc != SQLITE_OK) {
        warn("KeyValueStore: cannot read \"%s\" (%s)", path_.c_str(), reason.c_str());
        return false;
    }
    mirror_.swap(rows);
    return true;
}

void KeyValueStore::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (readOnly) readOnlyLogged_ = false;
}

void KeyValueStore::logWriteError(const std::string& key) {
    if (writeErrorLogged_) return;
    writeErrorLogged_ = true;
    warn("KeyValueStore: cannot write \"%s\" to \"%s\" (%s); values changed now last only until exit",
         key.c_str(), path_.c_str(), db_ ? sqlite3_errmsg(db_) : "no database");
}

void KeyValueStore::put(const std::string& key, const Value& value) {
    if (readOnly_) {
        if (!readOnlyLogged_) warn("KeyValueStore: read-only; dropped the set of \"%s\"", key.c_str());
        readOnlyLogged_ = true;
        return;
    }
    auto it = mirror_.find(key);
    // Mirror and file agree, so a set to the value the key holds has nothing to write (after a
    // failed write they may not, and every set is tried again).
    if (it != mirror_.end() && it->second == value && !writeErrorLogged_) return;
    remember(key, it);
    if (it == mirror_.end()) {
        mirror_.emplace(key, value);
    } else {
        it->second = value;
    }
    if (!writable_) return;  // said at open: changes last until exit
    beginInFile();
    if (!ensureDatabase() || !upsert_) return logWriteError(key);
    countOpen();
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    switch (value.index()) {
        case kInteger:
            sqlite3_bind_int(upsert_, 3, std::get<int>(value));
            break;
        case kBool:
            sqlite3_bind_int(upsert_, 3, std::get<bool>(value) ? 1 : 0);
            break;
        case kText: {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        }
        case kFloat:
            sqlite3_bind_double(upsert_, 3, static_cast<double>(std::get<float>(value)));
            break;
        case kDouble:
            sqlite3_bind_double(upsert_, 3, std::get<double>(value));
            break;
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) logWriteError(key);
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = mirror_.find(key);
    return it == mirror_.end() ? defaultValue : std::visit(AsInteger(), it->second);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = mirror_.find(key);
    return it == mirror_.end() ? defaultValue : std::visit(AsBool(), it->second);
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = mirror_.find(key);
    return it == mirror_.end() ? defaultValue : std::visit(AsString(), it->second);
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = mirror_.find(key);
    return it == mirror_.end() ? defaultValue : std::visit(AsReal<float>(), it->second);
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) const {
    auto it = mirror_.find(key);
    return it == mirror_.end() ? defaultValue : std::visit(AsReal<double>(), it->second);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    put(key, Value(value));
}
void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    put(key, Value(value));
}
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    put(key, Value(value));
}
void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    put(key, Value(value));
}
void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
    put(key, Value(value));
}

bool KeyValueStore::hasKey(const std::string& key) const {
    return mirror_.count(key) > 0;
}

void KeyValueStore::deleteValueForKey(const std::string& key) {
    if (readOnly_) {
        if (!readOnlyLogged_) warn("KeyValueStore: read-only; dropped the delete of \"%s\"", key.c_str());
        readOnlyLogged_ = true;
        return;
    }
    auto it = mirror_.find(key);
    if (it == mirror_.end() && !writeErrorLogged_) return;  // nothing to delete, in the file either
    remember(key, it);
    if (it != mirror_.end()) mirror_.erase(it);
    if (!writable_) return;
    beginInFile();
    if (!ensureDatabase() || !remove_) return logWriteError(key);
    countOpen();
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
    if (rc != SQLITE_DONE) logWriteError(key);
}

void KeyValueStore::flush() {
    if (!db_ || path_ == kMemory || !writable_) return;
    // A checkpoint cannot take what is not committed yet: it waits for the outermost end.
    if (transactionDepth_ > 0) {
        flushAtEnd_ = true;
        return;
    }
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        warnOnce("KeyValueStore.flush:" + path_,
                 "KeyValueStore: flush of \"" + path_ + "\" failed (" + sqlite3_errmsg(db_) + ")");
}

void KeyValueStore::countOpen() {
    if (openCount_ < 0) return;
    const std::string count = "PRAGMA user_version=" + std::to_string(openCount_);
    openCount_ = -1;
    sqlite3_exec(db_, count.c_str(), nullptr, nullptr, nullptr);
}

void KeyValueStore::beginTransaction() {
    if (transactionDepth_++ > 0) return;
    // The file's transaction begins with the first write: an operation that finds nothing to
    // change (a load, most of the time) costs no begin and commit.
    beginPending_ = writable_;
}

void KeyValueStore::beginInFile() {
    if (!beginPending_) return;
    beginPending_ = false;
    if (!ensureDatabase()) return;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        warnOnce("KeyValueStore.begin:" + path_, "KeyValueStore: could not begin a transaction (" +
                                                     std::string(sqlite3_errmsg(db_)) +
                                                     "); sets are written one by one");
}

void KeyValueStore::commitTransaction() {
    if (transactionDepth_ == 0) return;
    endTransaction();
}

void KeyValueStore::abandonTransaction() {
    if (transactionDepth_ == 0) return;
    abandoned_ = true;
    endTransaction();
}

void KeyValueStore::remember(const std::string& key, Mirror::const_iterator current) {
    if (transactionDepth_ == 0) return;
    auto [entry, added] = undo_.try_emplace(key);
    if (added && current != mirror_.end()) entry->second = current->second;
}

void KeyValueStore::undoMirror() {
    for (auto& [key, before] : undo_) {
        if (before) {
            mirror_[key] = std::move(*before);
        } else {
            mirror_.erase(key);
        }
    }
}

void KeyValueStore::endTransaction() {
    if (--transactionDepth_ > 0) return;
    beginPending_ = false;
    bool inFile = db_ && !sqlite3_get_autocommit(db_);
    if (abandoned_) {
        // Sets written one by one (no transaction could begin) are in the file already.
        if (inFile) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            undoMirror();
        }
    } else if (inFile && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        warn("KeyValueStore: commit failed (%s); the operation's changes were undone", sqlite3_errmsg(db_));
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        undoMirror();
    }
    undo_.clear();
    abandoned_ = false;
    if (flushAtEnd_) {
        flushAtEnd_ = false;
        flush();
    }
}

bool KeyValueStore::sameFileAsStore(const std::string& file) const {
    if (path_ == kMemory) return false;
    if (file == path_) return true;
    std::error_code ec;
    return fs::equivalent(file, path_, ec);
}

bool KeyValueStore::backupTo(const std::string& file) {
    if (!ensureDatabase() || file.empty() || file == kMemory || sameFileAsStore(file)) {
        warn("KeyValueStore: refused to back up \"%s\" to \"%s\"", path_.c_str(), file.c_str());
        return false;
    }
    // Written beside the target and renamed over it, so a failed backup leaves the previous one.
    std::string partial = file + ".partial";
    std::error_code ec;
    fs::remove(partial, ec);
    fs::remove(partial + "-journal", ec);
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
        if (!backup) {
            rc = sqlite3_errcode(target);
        } else {
            int step = sqlite3_backup_step(backup, -1);
            rc = sqlite3_backup_finish(backup);
            if (rc == SQLITE_OK && step != SQLITE_DONE) rc = step;
        }
    }
    std::string why = target ? sqlite3_errmsg(target) : sqlite3_errstr(rc);
    sqlite3_close(target);
    if (rc == SQLITE_OK) fs::rename(partial, file, ec);
    if (rc != SQLITE_OK || ec) {
        warn("KeyValueStore: backup of \"%s\" to \"%s\" failed (%s)", path_.c_str(), file.c_str(),
             rc != SQLITE_OK ? why.c_str() : ec.message().c_str());
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

bool KeyValueStore::restoreFrom(const std::string& file) {
    std::error_code ec;
    if (!ensureDatabase() || !fs::is_regular_file(file, ec) || sameFileAsStore(file)) {
        warn("KeyValueStore: no backup to restore at \"%s\"; the store is unchanged", file.c_str());
        return false;
    }
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    std::string reason;
    bool usable = rc == SQLITE_OK;
    if (!usable) {
        reason = source ? sqlite3_errmsg(source) : sqlite3_errstr(rc);
    } else {
        sqlite3_busy_timeout(source, 2000);
        sqlite3_db_config(source, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // the backup stays as it is
        OrderedRows rows;
        Check check = checkDatabase(source, &reason);
        if (check == Check::Empty) reason = "no key-value table";
        usable = check == Check::Ours;
        if (usable && (rc = readRows(source, file, &rows, &reason)) != SQLITE_OK) usable = false;
    }
    if (usable) {
        // The whole copy is one transaction on the live database: it lands entirely or not at all.
        sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            if (sqlite3_backup_finish(backup) != SQLITE_OK) rc = SQLITE_ERROR;
        }
        if (!backup || rc != SQLITE_DONE) {
            reason = sqlite3_errmsg(db_);
            usable = false;
        }
    }
    sqlite3_close(source);
    if (!usable) {
        warn("KeyValueStore: cannot restore from \"%s\" (%s); the store is unchanged", file.c_str(),
             reason.c_str());
        return false;
    }
    return loadMirror();
}

}  // namespace rt
