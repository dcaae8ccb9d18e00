#include "support/StoreCommits.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>

namespace store_commits {

namespace {

struct Watch {
    std::string path;
    int commits = 0;
    std::string statements;  // 'b' a batch's begin, 'w' a write, 'c' its commit
    size_t killAt = 0;       // the statement after which the process ends; 0 never
    std::vector<std::string> pending;  // keys written since the last commit
    std::vector<std::vector<std::string>> taken;
};

Watch& state() {
    static Watch watch;
    return watch;
}

std::string absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : full.string();
}

// The key of a store statement as SQLite expanded it: the first quoted text
// ("INSERT INTO kv (key, type, value) VALUES ('GOLD', ...", "DELETE FROM kv WHERE key = 'GOLD'").
std::string keyOf(const char* sql) {
    const char* open = std::strchr(sql, '\'');
    if (!open) return std::string();
    std::string key;
    for (const char* c = open + 1; *c; ++c) {
        if (*c == '\'') {
            if (c[1] != '\'') break;
            ++c;
        }
        key += *c;
    }
    return key;
}

int onCommit(void*, sqlite3*, const char*, int);

// 'w' for a statement that writes a key, 'b' and 'c' for a batch's begin and commit, 0 for any other.
char kindOf(sqlite3_stmt* statement) {
    const char* sql = sqlite3_sql(statement);
    if (!sql) return 0;
    if (std::strncmp(sql, "INSERT", 6) == 0 || std::strncmp(sql, "DELETE", 6) == 0) return 'w';
    if (std::strncmp(sql, "BEGIN", 5) == 0) return 'b';
    if (std::strncmp(sql, "COMMIT", 6) == 0) return 'c';
    return 0;
}

int onStatement(unsigned event, void*, void* context, void*) {
    sqlite3_stmt* statement = static_cast<sqlite3_stmt*>(context);
    // SQLite sets its own log hook (the checkpoint) after an open's extensions ran, so the
    // watch's is set here, before the statement's commit (the store then checkpoints only when
    // it flushes).
    sqlite3_wal_hook(sqlite3_db_handle(statement), onCommit, nullptr);
    const char kind = kindOf(statement);
    if (!kind) return 0;
    Watch& watch = state();
    if (event == SQLITE_TRACE_STMT) {
        if (kind != 'w') return 0;
        if (char* expanded = sqlite3_expanded_sql(statement)) {
            watch.pending.push_back(keyOf(expanded));
            sqlite3_free(expanded);
        }
        return 0;
    }
    // SQLITE_TRACE_PROFILE: the statement has run, its own commit included when no batch is open.
    watch.statements += kind;
    if (watch.killAt > 0 && watch.statements.size() >= watch.killAt) raise(SIGKILL);
    return 0;
}

// Called once a commit is in the write-ahead log, which is where the store's commits land.
int onCommit(void*, sqlite3*, const char*, int) {
    Watch& watch = state();
    ++watch.commits;
    watch.taken.push_back(std::move(watch.pending));
    watch.pending.clear();
    return SQLITE_OK;
}

int onOpen(sqlite3* db, char**, const sqlite3_api_routines*) {
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || state().path.empty() || absolute(file) != state().path) return SQLITE_OK;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, onStatement, nullptr);
    return SQLITE_OK;
}

}  // namespace

void watch(const std::string& path) {
    static const bool registered =
        sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(onOpen)) == SQLITE_OK;
    (void)registered;
    state() = Watch();
    state().path = absolute(path);
}

int count() {
    return state().commits;
}

std::vector<std::vector<std::string>> takeCommits() {
    std::vector<std::vector<std::string>> out;
    out.swap(state().taken);
    return out;
}

const std::string& statements() {
    return state().statements;
}

void killAfterStatement(int n) {
    state().killAt = n > 0 ? state().statements.size() + static_cast<size_t>(n) : 0;
}

}  // namespace store_commits
