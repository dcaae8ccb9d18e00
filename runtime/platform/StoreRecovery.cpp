#include "runtime/platform/StoreRecovery.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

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

// Reads one SQLite varint at `at`; false when it runs past `end`.
bool readVarint(const unsigned char*& at, const unsigned char* end, uint64_t* value) {
    *value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end) return false;
        const unsigned char byte = *at++;
        if (i == 8) {
            *value = (*value << 8) | byte;
            return true;
        }
        *value = (*value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) return true;
    }
    return true;
}

uint64_t bigEndian(const unsigned char* at, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | at[i];
    return value;
}

// One of our rows (key text, type 0..4, value) from a record; false for anything else.
bool decodeRecord(const unsigned char* at, const unsigned char* end, std::string* key,
                  KeyValueStore::Value* value) {
    const unsigned char* header = at;
    uint64_t headerSize = 0;
    if (!readVarint(at, end, &headerSize) || headerSize > static_cast<uint64_t>(end - header)) return false;
    const unsigned char* headerEnd = header + headerSize;
    uint64_t types[3];
    for (uint64_t& type : types)
        if (at >= headerEnd || !readVarint(at, headerEnd, &type)) return false;
    if (at != headerEnd) return false;  // more than three columns: not our table
    const unsigned char* body = headerEnd;
    auto size = [](uint64_t type) -> uint64_t {
        static const uint64_t kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        return type < 10 ? kIntegerBytes[type] : type >= 12 ? (type - 12) / 2 : 0;
    };
    auto integer = [](uint64_t type, const unsigned char* from) -> int64_t {
        if (type == 8) return 0;
        if (type == 9) return 1;
        static const int kBytes[] = {0, 1, 2, 3, 4, 6, 8};
        const int bytes = kBytes[type];
        uint64_t raw = bigEndian(from, bytes);
        if (bytes < 8 && (raw >> (bytes * 8 - 1)) & 1) raw |= ~uint64_t{0} << (bytes * 8);  // sign
        return static_cast<int64_t>(raw);
    };
    if (types[0] < 13 || types[0] % 2 == 0) return false;  // the key is a text
    if (!(types[1] >= 1 && types[1] <= 6) && types[1] != 8 && types[1] != 9) return false;
    uint64_t total = size(types[0]) + size(types[1]) + size(types[2]);
    if (total > static_cast<uint64_t>(end - body)) return false;
    key->assign(reinterpret_cast<const char*>(body), size(types[0]));
    body += size(types[0]);
    const int64_t storedType = integer(types[1], body);
    body += size(types[1]);
    const uint64_t t = types[2];
    const bool isInteger = (t >= 1 && t <= 6) || t == 8 || t == 9;
    double real = 0.0;
    if (t == 7) {
        const uint64_t bits = bigEndian(body, 8);
        std::memcpy(&real, &bits, sizeof real);
    }
    switch (storedType) {
        case 0:
            if (!isInteger) return false;
            *value = static_cast<int>(std::clamp<int64_t>(integer(t, body), INT_MIN, INT_MAX));
            return true;
        case 1:
            if (!isInteger) return false;
            *value = integer(t, body) != 0;
            return true;
        case 2:
            if (t < 13 || t % 2 == 0) return false;
            *value = std::string(reinterpret_cast<const char*>(body), size(t));
            return true;
        case 3:
        case 4:
            if (t == 0) real = std::numeric_limits<double>::quiet_NaN();
            else if (isInteger) real = static_cast<double>(integer(t, body));
            else if (t != 7) return false;
            if (storedType == 3) *value = static_cast<float>(real);
            else *value = real;
            return true;
        default:
            return false;
    }
}

// When even the table's upper pages are damaged no statement reads a row: then every leaf page
// of the file that is not on the free list is read as it stands, and what decodes as our rows is
// kept (a row on several pages keeps its first reading).
void readLeafPages(const std::string& copy, Rows* rows) {
    std::ifstream in(copy, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 512) return;
    const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
    uint64_t pageSize = bigEndian(file + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) pageSize = 4096;
    const uint64_t usable = pageSize - file[20];
    const uint64_t pages = bytes.size() / pageSize;
    std::set<uint64_t> freePages;
    for (uint64_t trunk = bigEndian(file + 32, 4); trunk >= 1 && trunk <= pages && !freePages.count(trunk);) {
        freePages.insert(trunk);
        const unsigned char* page = file + (trunk - 1) * pageSize;
        const uint64_t leaves = std::min<uint64_t>(bigEndian(page + 4, 4), (pageSize - 8) / 4);
        for (uint64_t i = 0; i < leaves; ++i) freePages.insert(bigEndian(page + 8 + 4 * i, 4));
        trunk = bigEndian(page, 4);
    }
    const uint64_t maxLocal = (usable - 12) * 64 / 255 - 23;
    for (uint64_t number = 1; number <= pages; ++number) {
        if (freePages.count(number)) continue;
        const unsigned char* page = file + (number - 1) * pageSize;
        const unsigned char* end = page + usable;
        const unsigned char* header = page + (number == 1 ? 100 : 0);
        if (header[0] != 0x0a) continue;  // not a leaf of a key-ordered table
        const uint64_t cells = bigEndian(header + 3, 2);
        for (uint64_t i = 0; i < cells && header + 8 + 2 * i + 2 <= end; ++i) {
            const uint64_t offset = bigEndian(header + 8 + 2 * i, 2);
            if (offset < 8 || offset >= usable) continue;
            const unsigned char* cell = page + offset;
            uint64_t payload = 0;
            if (!readVarint(cell, end, &payload) || payload > maxLocal ||
                payload > static_cast<uint64_t>(end - cell))
                continue;  // spills onto overflow pages: none of ours is that long
            std::string key;
            KeyValueStore::Value value;
            if (decodeRecord(cell, cell + payload, &key, &value)) rows->emplace(std::move(key), std::move(value));
        }
    }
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
        warn("KeyValueStore: cannot copy \"%s\" to read what is left of it (%s)", file.c_str(),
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
    if (rows.empty()) readLeafPages(copy, &rows);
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
        warn("KeyValueStore: \"%s\" has no database beside it and cannot be set aside (%s)", logFile.c_str(),
             ec.message().c_str());
        return true;
    }
    warn("KeyValueStore: \"%s\" has no database beside it; moved it to \"%s\"", logFile.c_str(),
         target.c_str());
    return true;
}

}  // namespace rt::store_recovery
