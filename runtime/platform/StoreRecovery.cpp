#include "runtime/platform/StoreRecovery.h"

#include <sqlite3.h>

#include <filesystem>
#include <set>

#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreImage.h"
#include "runtime/platform/StorePages.h"

namespace rt::store_recovery {

namespace fs = std::filesystem;

namespace {

constexpr const char* kForward = "SELECT key, type, value FROM kv";
constexpr const char* kBackward = "SELECT key, type, value FROM kv ORDER BY key DESC";
constexpr const char* kFrom = "SELECT key, type, value FROM kv WHERE key >= ?1 ORDER BY key";
constexpr const char* kUpTo = "SELECT key, type, value FROM kv WHERE key <= ?1 ORDER BY key DESC";

// What the statements read of a damaged store, and the keys a lookup found cleanly missing.
struct Reading {
    Rows rows;
    std::set<std::string> missing;
};

// Steps `statement` until it ends, fails or meets a row already read. With `from`, the statement
// looks `from` up: a first row of another key, or none at all, says the table does not hold it.
void readOn(sqlite3_stmt* statement, const std::string& where, const std::string* from, Reading* reading) {
    bool first = true;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key;
        KeyValueStore::Value value;
        // A damaged cell can read as a row without a key: no row of ours.
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT || !decodeRow(statement, where, &key, &value))
            continue;
        if (first && from && key != *from) reading->missing.insert(*from);
        first = false;
        if (!reading->rows.emplace(std::move(key), std::move(value)).second) break;
    }
    if (first && from && rc == SQLITE_DONE) reading->missing.insert(*from);
    sqlite3_reset(statement);
}

void scan(sqlite3* db, const char* sql, const std::string& where, Reading* reading) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return;
    readOn(statement, where, nullptr, reading);
    sqlite3_finalize(statement);
}

// A damaged page ends a scan. Looking each key the pages show up through the tree reaches the rows
// behind it, and every row read on from there until the next damage or a row already read.
void lookUpEach(sqlite3* db, const Rows& keys, const std::string& where, Reading* reading) {
    sqlite3_stmt* from = nullptr;
    sqlite3_stmt* upTo = nullptr;
    if (sqlite3_prepare_v2(db, kFrom, -1, &from, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, kUpTo, -1, &upTo, nullptr) == SQLITE_OK) {
        for (const auto& entry : keys) {
            const std::string& key = entry.first;
            if (reading->rows.count(key) || reading->missing.count(key)) continue;
            for (sqlite3_stmt* statement : {from, upTo}) {
                sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                readOn(statement, where, statement == from ? &key : nullptr, reading);
                sqlite3_clear_bindings(statement);
            }
        }
    }
    sqlite3_finalize(from);
    sqlite3_finalize(upTo);
}

}  // namespace

bool isDamageCode(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
        case SQLITE_ABORT:
        case SQLITE_PROTOCOL:
            return false;
        default:
            return true;
    }
}

Rows salvageRows(const std::string& file) {
    // All of it happens in memory: a full or unwritable disk does not stop a salvage.
    std::string image;
    if (!store_image::committedImage(file, &image)) {
        warn("KeyValueStore: cannot read \"%s\" to save what is left of it", file.c_str());
        return Rows();
    }
    store_pages::mendHeader(&image);
    const store_pages::Decoded decoded = store_pages::decodeRows(image);
    Reading reading;
    std::string reason;
    if (sqlite3* db = store_image::openImage(image, &reason)) {
        scan(db, kForward, file, &reading);
        scan(db, kBackward, file, &reading);
        lookUpEach(db, decoded.rows, file, &reading);
        sqlite3_close(db);
    }
    // Where no statement reached a row, the row as its page holds it. A row the tree says is not
    // there is one only a page outside the tree still holds: kept when the free list accounts for
    // every page that left the tree (the page was lost to damage), dropped when it does not.
    const size_t read = reading.rows.size();
    for (const auto& [key, value] : decoded.rows)
        if (decoded.freeListSound || !reading.missing.count(key)) reading.rows.emplace(key, value);
    if (!reading.rows.empty())
        log("KeyValueStore: read %zu rows of \"%s\" through SQLite and %zu more from its pages", read,
            file.c_str(), reading.rows.size() - read);
    return std::move(reading.rows);
}

bool setAsideOrphanLog(const std::string& file) {
    std::error_code ec;
    const std::string logFile = file + "-wal";
    if (fs::exists(file, ec) || !fs::exists(logFile, ec)) return false;
    const std::string base =
        logFile + ".orphan-" + std::to_string(static_cast<long long>(Clock::getInstance().now()));
    std::string target = base;
    for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(logFile, target, ec);
    if (ec) {
        warn("KeyValueStore: \"%s\" has no database beside it and cannot be set aside (%s)", logFile.c_str(),
             ec.message().c_str());
        return true;
    }
    warn("KeyValueStore: \"%s\" has no database beside it; moved it to \"%s\"", logFile.c_str(),
         target.c_str());
    return true;
}

}  // namespace rt::store_recovery
