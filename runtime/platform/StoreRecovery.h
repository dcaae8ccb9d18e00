// What the save store does with files that are not a sound store: it tells damage from a file it
// merely cannot reach, reads back whatever rows of a damaged file can still be read, and sets an
// orphan write-ahead log aside. Nothing here writes to or deletes the files it looks at.
#pragma once

#include <map>
#include <string>

#include "runtime/platform/KeyValueStore.h"

namespace rt::store_recovery {

using Rows = std::map<std::string, KeyValueStore::Value>;

// Whether an SQLite result code met while reading a file says the file itself is not a sound
// store ("file is not a database", "malformed", "unsupported file format", a broken schema), as
// opposed to a file that cannot be reached now (no access, no room, busy, out of memory).
bool isDamageCode(int code);

// Every row of the key-value table in `file` (with its write-ahead log applied) that can still be
// read: every row SQLite reaches, scanning from both ends and looking up each key the pages show,
// and where no statement reaches a row, the row as its page holds it. Works on a copy in memory
// (header fields that stop SQLite from reading mended in the copy), so `file` stays byte for byte
// as it was and no disk space is needed. Empty when nothing can be read.
Rows salvageRows(const std::string& file);

// A write-ahead log with no database beside it cannot be replayed and would be thrown away by the
// next open: it is renamed to "<file>-wal.orphan-<epoch>" (never over an earlier one) and logged.
// True when there was one.
bool setAsideOrphanLog(const std::string& file);

// The row decoder the store itself loads with (key, type, value in columns 0..2); false for a row
// of an unknown type (logged, naming `where`).
bool decodeRow(sqlite3_stmt* statement, const std::string& where, std::string* key,
               KeyValueStore::Value* value);

}  // namespace rt::store_recovery
