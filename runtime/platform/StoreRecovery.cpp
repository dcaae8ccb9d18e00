#include "runtime/platform/StoreRecovery.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"

namespace rt::store_recovery {

namespace fs = std::filesystem;

namespace {

constexpr const char* kForward = "SELECT key, type, value FROM kv";
constexpr const char* kBackward = "SELECT key, type, value FROM kv ORDER BY key DESC";

// The header fields SQLite refuses a whole file over ("unsupported file format"): the read and
// write versions (1 rollback journal, 2 write-ahead log) and the schema format (1..4). Set right in
// the copy only, so the rows behind a damaged header can still be read.
void mendHeader(const std::string& copy, bool hasLog) {
    std::fstream file(copy, std::ios::binary | std::ios::in | std::ios::out);
    unsigned char header[100] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return;
    static const char kMagic[16] = "SQLite format 3";
    bool changed = false;
    if (!std::equal(kMagic, kMagic + 16, header)) {
        std::copy(kMagic, kMagic + 16, header);
        changed = true;
    }
    const unsigned char journal = hasLog ? 2 : 1;
    for (int at : {18, 19}) {
        if (header[at] != 1 && header[at] != 2) {
            header[at] = journal;
            changed = true;
        }
    }
    unsigned long schema = (static_cast<unsigned long>(header[44]) << 24) | (header[45] << 16) |
                           (header[46] << 8) | header[47];
    if (schema < 1 || schema > 4) {
        header[44] = header[45] = header[46] = 0;
        header[47] = 4;
        changed = true;
    }
    if (!changed) return;
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(header), sizeof header);
}

// Reads rows with one statement until it ends or fails; rows already had are kept as they are.
void readUntilFailure(sqlite3* db, const char* sql, const std::string& where, Rows* rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string key;
        KeyValueStore::Value value;
        if (decodeRow(statement, where, &key, &value)) rows->emplace(std::move(key), std::move(value));
    }
    sqlite3_finalize(statement);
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
    Rows rows;
    std::error_code ec;
    fs::path folder = fs::temp_directory_path(ec);
    if (ec) folder = "/tmp";
    const std::string copy =
        (folder / ("tarnwick-salvage-" + std::to_string(::getpid()) + "-" +
                   std::to_string(static_cast<long long>(Clock::getInstance().now()))))
            .string();
    const bool hasLog = fs::exists(file + "-wal", ec);
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        log("KeyValueStore: cannot copy \"%s\" to read what is left of it (%s)", file.c_str(),
            ec.message().c_str());
        return rows;
    }
    if (hasLog) fs::copy_file(file + "-wal", copy + "-wal", fs::copy_options::overwrite_existing, ec);
    mendHeader(copy, hasLog && !ec);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // A damaged page ends a scan; reading from the other end as well gets the rows beyond it.
        readUntilFailure(db, kForward, file, &rows);
        readUntilFailure(db, kBackward, file, &rows);
    }
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(copy + suffix, ec);
    return rows;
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
        log("KeyValueStore: \"%s\" has no database beside it and cannot be set aside (%s)", logFile.c_str(),
            ec.message().c_str());
        return true;
    }
    log("KeyValueStore: \"%s\" has no database beside it; moved it to \"%s\"", logFile.c_str(),
        target.c_str());
    return true;
}

}  // namespace rt::store_recovery
