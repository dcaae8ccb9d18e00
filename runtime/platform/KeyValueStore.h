// The saved game's key-value store: 32-bit integers, booleans, texts, floats and doubles by key.
//
// Backed by SQLite (WAL, synchronous NORMAL). Every set is written through at once; reads come from
// an in-memory mirror loaded at open. A missing key reads 0, false or "". A damaged database file is
// found at open, moved aside (never deleted, never written), logged, and a fresh store is started
// with every row of it that could still be read. A file that cannot be opened for writing is opened
// read-only, with its write-ahead log applied: its values are shown, and changes last until exit
// (see keepsChanges). A value keeps the type it was last set with; reading it as another type
// converts ("123" reads as 123, other texts as 0).
// Keys and texts are byte strings (UTF-8); keys are case-sensitive. Used on one thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

class KeyValueStore {
public:
    // The process-wide store the game uses. Until `open` is called it is an in-memory store.
    static KeyValueStore& getInstance();

    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (or creates) the database file; ":memory:" gives a store that lives in memory only.
    // Returns false only when not even a fresh file could be made (the store then stays in memory).
    bool open(const std::string& path);
    // Closes the file (checkpointing its log); the store is then an empty in-memory one.
    void close();
    // The file, or ":memory:".
    const std::string& path() const { return path_; }
    // True while what is set reaches a file: not a memory store, not a file opened read-only, and
    // no write has failed since the open.
    bool keepsChanges() const { return path_ != kMemoryPath && writable_ && !writeErrorLogged_; }
    // Whether a set or delete failed to reach the file since the open (logged once).
    bool hadWriteError() const { return writeErrorLogged_; }

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;

    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    size_t size() const { return mirror_.size(); }
    // Checkpoints the write-ahead log into the database file (inside a transaction: at its end).
    void flush();

    // Sets and deletes between these two reach the file together: a process ended in between
    // keeps none of them. Pairs nest; the outermost commit writes. A nested `abandonTransaction`
    // ends its level and makes the outermost end roll back; a rollback (or a commit the file
    // refuses) puts the mirror back as it was at the outermost begin, so mirror and file agree.
    // rt::StoreBatch (StoreBatch.h) is the scoped form game code uses.
    void beginTransaction();
    void commitTransaction();
    void abandonTransaction();
    bool inTransaction() const { return transactionDepth_ > 0; }

    // Copies the whole store to `file` (SQLite's backup API). False on failure, logged.
    bool backupTo(const std::string& file);
    // Replaces the whole store by the contents of `file` and reloads the mirror. False (and the
    // store unchanged) when the file is missing or not a store.
    bool restoreFrom(const std::string& file);

    // While read-only, sets and deletes are dropped (the first drop of each read-only spell is
    // logged). Used between a restore and the reload, so that state cached from before the restore
    // cannot overwrite restored values.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    using Value = std::variant<int, bool, std::string, float, double>;
    // Every key and its value, in key order (a copy: the store keeps them hashed).
    std::map<std::string, Value> values() const { return {mirror_.begin(), mirror_.end()}; }

private:
    enum class OpenResult { Opened, Damaged, Failed };
    enum class Access { Write, Read, Immutable };
    static constexpr const char* kMemoryPath = ":memory:";

    void put(const std::string& key, const Value& value);
    bool loadMirror();
    bool openDatabase(const std::string& path);
    OpenResult tryOpen(const std::string& path, Access access, std::string* reason);
    bool openReadOnly(const std::string& path, const std::string& whyNotWritable);
    void carryRows(const std::map<std::string, Value>& rows, const std::string& from);
    void keepInMemory(const std::map<std::string, Value>& rows, const std::string& from);
    bool openMemory();
    bool ensureDatabase();
    bool prepareStatements();
    void closeDatabase();
    bool sameFileAsStore(const std::string& file) const;
    void logWriteError(const std::string& key);
    using Mirror = std::unordered_map<std::string, Value>;
    void remember(const std::string& key, Mirror::const_iterator current);
    void beginInFile();
    void countOpen();
    void endTransaction();
    void undoMirror();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::string path_;
    // Hashed: a launch reads a few thousand keys one by one.
    Mirror mirror_;
    // A memory store makes its database on the first write, so a store opened on a file at once
    // never builds one to throw away.
    bool memoryPending_ = false;
    bool readOnly_ = false;
    bool writable_ = true;  // false for a file opened read-only
    int transactionDepth_ = 0;
    bool beginPending_ = false;  // a batch is open and the file's transaction not begun yet
    bool abandoned_ = false;
    bool flushAtEnd_ = false;
    // What each key held before its first change in the open transaction (empty: absent).
    std::unordered_map<std::string, std::optional<Value>> undo_;
    bool readOnlyLogged_ = false;
    bool writeErrorLogged_ = false;
    // The opens since every page was last checked, written with the run's first write (-1: done).
    long long openCount_ = -1;
};

}  // namespace rt
