// Backup and restore of the whole store (the cloud save stand-in) and the read-only spell that
// keeps stale game state from overwriting restored values.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "TempFolder.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;

// Checks backups and restores against a store seeded with four values in save.db, next to a cloud
// folder for the backup file. The usual path is to back up, change the live store, restore, and
// compare with the seed; several tests then open a second store on save.db to see what reached the
// disk. A table of unusable files runs through the same fixture to show that a refused restore
// changes nothing. The last tests switch on read-only and check which writes are dropped. The log
// sink is shared between tests, so SetUp clears it before messages are looked for or counted.
class StoreBackup : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        ASSERT_TRUE(store_.open(folder_.file("save.db")));
        store_.setIntegerForKey("GOLD", 100);
        store_.setStringForKey("KnightName", "Ada");
        store_.setBoolForKey("isStart", true);
        store_.setDoubleForKey("ratio", 0.25);
        backup_ = folder_.file("cloud/backup.db");
        // The folder has to exist before the first backup, since backupTo fails when the
        // destination's folder is missing.
        fs::create_directories(folder_.file("cloud"));
    }

    // Looks only at the four seeded keys and does not notice extra ones, so callers check for
    // leftovers with hasKey or size.
    void expectBackedUpValues(const KeyValueStore& store) {
        EXPECT_EQ(store.getIntegerForKey("GOLD"), 100);
        EXPECT_EQ(store.getStringForKey("KnightName"), "Ada");
        EXPECT_TRUE(store.getBoolForKey("isStart"));
        EXPECT_EQ(store.getDoubleForKey("ratio"), 0.25);
    }

    TempFolder folder_;
    KeyValueStore store_;
    std::string backup_;
};

TEST_F(StoreBackup, RestoreBringsBackValuesAndDropsLaterOnes) {
    ASSERT_TRUE(store_.backupTo(backup_));
    store_.setIntegerForKey("GOLD", 5);
    store_.setStringForKey("KnightName", "Bea");
    // A key the backup has never seen: a restore that merged would keep it and end with five keys
    // instead of four.
    store_.setIntegerForKey("LV", 9);

    ASSERT_TRUE(store_.restoreFrom(backup_));
    expectBackedUpValues(store_);
    EXPECT_FALSE(store_.hasKey("LV"));
    EXPECT_EQ(store_.size(), 4u);

    // The restore landed in the live file, not just in memory.
    store_.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(folder_.file("save.db")));
    expectBackedUpValues(reopened);
    EXPECT_FALSE(reopened.hasKey("LV"));
}

TEST_F(StoreBackup, TheBackupIsOneSelfContainedFile) {
    ASSERT_TRUE(store_.backupTo(backup_));
    // Only the file travels (uploaded, downloaded, copied elsewhere).
    std::string moved = folder_.file("elsewhere.db");
    fs::copy_file(backup_, moved);
    // Values still sitting in a write-ahead log would be lost when only the main file is copied,
    // so the backup must not leave one beside it.
    EXPECT_FALSE(fs::exists(backup_ + "-wal"));
    store_.setIntegerForKey("GOLD", 1);
    ASSERT_TRUE(store_.restoreFrom(moved));
    expectBackedUpValues(store_);
}

TEST_F(StoreBackup, RestoreFromAnotherLiveStore) {
    KeyValueStore other;
    ASSERT_TRUE(other.open(folder_.file("other.db")));
    other.setIntegerForKey("GOLD", 777);
    // `other` stays open, its latest write still in its write-ahead log.
    ASSERT_TRUE(store_.restoreFrom(folder_.file("other.db")));
    EXPECT_EQ(store_.getIntegerForKey("GOLD"), 777);
    // The four seeded keys are gone and only the other store's GOLD remains, so a restore replaces
    // the whole content.
    EXPECT_EQ(store_.size(), 1u);
}

TEST_F(StoreBackup, AMemoryStoreBacksUpAndRestores) {
    // Never opened on a file, so its values live in memory only; its backup must still be usable
    // by itself and by the file-based store below.
    KeyValueStore memory;
    memory.setIntegerForKey("GOLD", 42);
    ASSERT_TRUE(memory.backupTo(backup_));
    memory.setIntegerForKey("GOLD", 0);
    ASSERT_TRUE(memory.restoreFrom(backup_));
    EXPECT_EQ(memory.getIntegerForKey("GOLD"), 42);
    ASSERT_TRUE(store_.restoreFrom(backup_));
    EXPECT_EQ(store_.getIntegerForKey("GOLD"), 42);
    EXPECT_FALSE(store_.hasKey("KnightName"));
}

TEST_F(StoreBackup, ANewBackupReplacesTheOldOne) {
    ASSERT_TRUE(store_.backupTo(backup_));
    store_.setIntegerForKey("GOLD", 200);
    ASSERT_TRUE(store_.backupTo(backup_));
    store_.setIntegerForKey("GOLD", 300);
    ASSERT_TRUE(store_.restoreFrom(backup_));
    // 100 would mean the first backup was still in place, and 300 that the restore did nothing.
    EXPECT_EQ(store_.getIntegerForKey("GOLD"), 200);
}

TEST_F(StoreBackup, AFailedBackupKeepsThePreviousOne) {
    ASSERT_TRUE(store_.backupTo(backup_));
    std::string before = TempFolder::read(backup_);
    EXPECT_FALSE(store_.backupTo(folder_.file("missing-folder/backup.db")));
    EXPECT_FALSE(store_.backupTo(folder_.file("save.db")));  // over the live file itself
    EXPECT_EQ(TempFolder::read(backup_), before);
    store_.setIntegerForKey("GOLD", 1);
    EXPECT_EQ(store_.getIntegerForKey("GOLD"), 1);
    // Opened while store_ is still open, so it reads what the file holds and shows that the
    // refused backup onto save.db did not stop later writes from landing there.
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(folder_.file("save.db")));
    EXPECT_EQ(reopened.getIntegerForKey("GOLD"), 1);
}

// A kind of file that restoreFrom must refuse. The file is made by a callback because the table is
// built before any test has its temporary folder.
struct BadBackup {
    const char* name;
    std::function<std::string(const TempFolder& folder)> make;  // returns the file to restore from
};

// sqlite3_open creates the database when the path does not exist yet, so this also serves to make
// new files.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::vector<BadBackup> badBackups() {
    return {
        {"Missing", [](const TempFolder& f) { return f.file("cloud/none.db"); }},
        {"Folder", [](const TempFolder& f) { return f.file("cloud"); }},
        {"Garbage",
         [](const TempFolder& f) { return f.write("cloud/garbage.db", std::string(8192, '\x17')); }},
        {"EmptyFile", [](const TempFolder& f) { return f.write("cloud/empty.db", ""); }},
        {"EmptyDatabase",
         [](const TempFolder& f) {
             std::string p = f.file("cloud/blank.db");
             // Setting user_version makes SQLite write a header page, giving a valid database
             // without tables, unlike the zero-byte file of the EmptyFile case.
             runSql(p, "PRAGMA user_version = 3");
             return p;
         }},
        {"ForeignDatabase",
         [](const TempFolder& f) {
             std::string p = f.file("cloud/foreign.db");
             // The table holds a GOLD row, but its columns are k and v; that must not be enough
             // for it to pass as a backup.
             runSql(p, "CREATE TABLE kv (k TEXT, v TEXT); INSERT INTO kv VALUES ('GOLD', '1')");
             return p;
         }},
        {"TheLiveFileItself", [](const TempFolder& f) { return f.file("save.db"); }},
    };
}

class StoreBadRestore : public StoreBackup, public ::testing::WithParamInterface<BadBackup> {};

TEST_P(StoreBadRestore, ChangesNothing) {
    std::string file = GetParam().make(folder_);
    // Missing and Folder have no bytes to read, and the live file belongs to store_, so these
    // cases skip the later byte comparison.
    std::string bytes =
        fs::is_regular_file(file) && file != folder_.file("save.db") ? TempFolder::read(file) : "";
    // Taken as a copy, so the comparison after the failed restore is against the earlier state.
    auto before = store_.values();
    EXPECT_FALSE(store_.restoreFrom(file));
    EXPECT_EQ(store_.values(), before);
    EXPECT_TRUE(rt::LogSink::getInstance().contains("restore"));
    if (!bytes.empty()) {
        EXPECT_EQ(TempFolder::read(file), bytes);  // the bad file is left as it was
    }

    // The refused restore must leave the store attached to its file and writable: 101 instead of
    // the seeded 100 has to be there after reopening.
    store_.setIntegerForKey("GOLD", 101);
    store_.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(folder_.file("save.db")));
    EXPECT_EQ(reopened.getIntegerForKey("GOLD"), 101);
    EXPECT_EQ(reopened.getStringForKey("KnightName"), "Ada");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreBadRestore, ::testing::ValuesIn(badBackups()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreBackup, ReadOnlyDropsSetsAndDeletesAndLogsOncePerSpell) {
    store_.setReadOnly(true);
    store_.setIntegerForKey("GOLD", 1);
    store_.setStringForKey("KnightName", "stale");
    store_.deleteValueForKey("isStart");
    expectBackedUpValues(store_);
    // Two sets and a delete were dropped, but only the first of them may log.
    EXPECT_EQ(rt::LogSink::getInstance().count("read-only"), 1u);

    store_.setReadOnly(false);
    store_.setIntegerForKey("GOLD", 2);
    EXPECT_EQ(store_.getIntegerForKey("GOLD"), 2);
    store_.setReadOnly(true);
    store_.setIntegerForKey("GOLD", 3);
    // The count runs on from the first spell: one message from there plus one for the dropped 3
    // makes 2.
    EXPECT_EQ(rt::LogSink::getInstance().count("read-only"), 2u);

    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(folder_.file("save.db")));
    // The file must hold the 2 written between the spells, neither the dropped 1 nor the dropped
    // 3.
    EXPECT_EQ(reopened.getIntegerForKey("GOLD"), 2);
    EXPECT_TRUE(reopened.getBoolForKey("isStart"));
}

TEST_F(StoreBackup, ARestoreWhileReadOnlyStillLands) {
    ASSERT_TRUE(store_.backupTo(backup_));
    store_.setIntegerForKey("GOLD", 7);
    // Read-only blocks single sets and deletes but not restoreFrom, and the restore does not lift
    // it: GOLD goes from 7 to 100, the 8 is dropped, and 9 lands only after the flag is cleared.
    store_.setReadOnly(true);
    ASSERT_TRUE(store_.restoreFrom(backup_));
    store_.setIntegerForKey("GOLD", 8);  // stale state from before the restore
    EXPECT_EQ(store_.getIntegerForKey("GOLD"), 100);
    store_.setReadOnly(false);
    store_.setIntegerForKey("GOLD", 9);
    EXPECT_EQ(store_.getIntegerForKey("GOLD"), 9);
}

}  // namespace
