// The store's file: written through at every set, readable after a crash, checkpointed by flush, and
// a damaged file set aside untouched while a fresh store takes its place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "SaveFolderTest.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;

using StoreFile = SaveFolderTest;

TEST_F(StoreFile, EverySetReachesTheFileWithoutFlushOrClose) {
    KeyValueStore writer;
    ASSERT_TRUE(writer.open(path_));
    writer.setIntegerForKey("GOLD", 120);
    writer.setStringForKey("KnightName", "Ada");
    writer.setIntegerForKey("GOLD", 130);

    KeyValueStore reader;  // a second connection sees only what is in the file
    ASSERT_TRUE(reader.open(path_));
    EXPECT_EQ(reader.getIntegerForKey("GOLD"), 130);
    EXPECT_EQ(reader.getStringForKey("KnightName"), "Ada");
}

TEST_F(StoreFile, ValuesSurviveACrashBeforeAnyFlush) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setIntegerForKey("LOVE", 77);
    // What a crash leaves behind: the database and its write-ahead log as they are right now.
    std::string copy = folder_.file("crash.db");
    fs::copy_file(path_, copy);
    if (fs::exists(path_ + "-wal")) fs::copy_file(path_ + "-wal", copy + "-wal");

    KeyValueStore recovered;
    ASSERT_TRUE(recovered.open(copy));
    EXPECT_EQ(recovered.getIntegerForKey("LOVE"), 77);
}

TEST_F(StoreFile, FlushPutsEverythingIntoTheDatabaseFileItself) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setStringForKey("HuntEndTime", "1767226226");
    store.flush();
    // After the checkpoint the main file alone carries the value.
    std::string copy = folder_.file("alone.db");
    fs::copy_file(path_, copy);
    KeyValueStore fromMainFile;
    ASSERT_TRUE(fromMainFile.open(copy));
    EXPECT_EQ(fromMainFile.getStringForKey("HuntEndTime"), "1767226226");
}

TEST_F(StoreFile, TheMirrorAfterReopenHoldsEveryKey) {
    std::map<std::string, KeyValueStore::Value> expected;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        for (int i = 1; i <= 500; ++i) {
            store.setIntegerForKey("Inven" + std::to_string(i) + "_0Num", i);
            store.setStringForKey("DiaryString" + std::to_string(i), "page " + std::to_string(i));
        }
        store.setIntegerForKey("Inven1_0Num", -1);  // overwritten values keep only the last
        expected = store.values();
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.values(), expected);
    EXPECT_EQ(store.size(), 1000u);
    EXPECT_EQ(store.getIntegerForKey("Inven1_0Num"), -1);
}

TEST_F(StoreFile, OpeningAnotherFileForgetsTheFirstOnesValues) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setIntegerForKey("GOLD", 5);
    ASSERT_TRUE(store.open(folder_.file("other.db")));
    EXPECT_FALSE(store.hasKey("GOLD"));
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 5);
}

TEST_F(StoreFile, MemoryStoreWritesNoFile) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(":memory:"));
    store.setIntegerForKey("GOLD", 9);
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 9);
    EXPECT_EQ(store.path(), ":memory:");
    EXPECT_FALSE(fs::exists(":memory:"));
}

TEST_F(StoreFile, AnUnopenablePathLeavesAWorkingMemoryStore) {
    KeyValueStore store;
    std::string path = folder_.file("no-such-folder/save.db");
    EXPECT_FALSE(store.open(path));
    store.setIntegerForKey("GOLD", 3);
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 3);
    EXPECT_FALSE(fs::exists(folder_.file("no-such-folder")));
    EXPECT_TRUE(rt::LogSink::getInstance().contains("cannot open"));
}

// Ways a file can fail to be our store. Each must be set aside byte for byte.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
    size_t fewestCarried;  // rows of it that must reach the fresh store
    size_t mostCarried;
};

void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// 400 rows of about 100 bytes: a root page that holds 13 of them and 13 leaf pages.
void fill(const std::string& path) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    for (int i = 0; i < 400; ++i) store.setStringForKey("key" + std::to_string(i), std::string(100, 'v'));
    store.flush();
}

void overwrite(const std::string& path, std::streamoff at, const std::string& bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The rows, then noise over most of page `page` (the first holds the header).
void fillAndDamagePage(const std::string& path, int page) {
    fill(path);
    overwrite(path, 4096 * (page - 1) + 8, std::string(3000, '\xa5'));
}

std::vector<Damage> damages() {
    return {
        {"Garbage",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary)
                 << std::string("GOLD=100\nthis is not a database\n") + std::string(5000, '\x5a');
         },
         0, 0},
        {"ForeignTables",
         [](const std::string& path) { runSql(path, "CREATE TABLE scores (name TEXT, points INT)"); }, 0, 0},
        {"OtherColumns",
         [](const std::string& path) {
             runSql(path, "CREATE TABLE kv (key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES ('GOLD', 5)");
         },
         0, 0},
        // The table's root page.
        {"CorruptPages", [](const std::string& path) { fillAndDamagePage(path, 2); }, 350, 400},
        // One leaf page in the middle: the rows on the pages around it are still there.
        {"CorruptLeaf", [](const std::string& path) { fillAndDamagePage(path, 7); }, 300, 399},
        // A schema format number this library does not know: "unsupported file format".
        {"UnsupportedFormat",
         [](const std::string& path) {
             {
                 KeyValueStore store;
                 ASSERT_TRUE(store.open(path));
                 for (int i = 0; i < 50; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
                 store.flush();
             }
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(44);
             file.write("\0\0\0\x09", 4);
         },
         50, 50},
        // Cut short inside its last page: the header still counts the whole page.
        {"CutInsideTheLastPage",
         [](const std::string& path) {
             fill(path);
             fs::resize_file(path, fs::file_size(path) - 2862);
         },
         370, 400},
        // One byte of a key changed: the row sits out of key order, which only a look at the
        // order of every row finds.
        {"KeyOutOfOrder",
         [](const std::string& path) {
             fill(path);
             const std::string bytes = TempFolder::read(path);
             overwrite(path, static_cast<std::streamoff>(bytes.find("key2", 4096 * 6)) + 3, "9");
         },
         399, 400},
        // Header fields SQLite reads pages by, changed: the rows are all still there.
        {"ReservedBytesInTheHeader",
         [](const std::string& path) {
             fill(path);
             overwrite(path, 20, "\x20");
         },
         400, 400},
        {"PageSizeInTheHeader",
         [](const std::string& path) {
             fill(path);
             overwrite(path, 16, "\x08");
         },
         400, 400},
        // The schema's page lost: no statement reads a row, the pages hold them all (13 of them in
        // the root page).
        {"SchemaPage",
         [](const std::string& path) {
             fill(path);
             overwrite(path, 100, std::string(3900, '\x5a'));
         },
         400, 400},
        // A log left behind (the last run never closed) makes the open check every page.
        {"CorruptPagesAfterAKill",
         [](const std::string& path) {
             damages()[3].make(path);
             std::ofstream(path + "-wal", std::ios::binary);
         },
         350, 400},
    };
}

class StoreDamage : public StoreFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreDamage, IsMovedAsideUntouchedAndAFreshStoreWorks) {
    GetParam().make(path_);
    std::string original = TempFolder::read(path_);
    ASSERT_FALSE(original.empty());

    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_GE(store.size(), GetParam().fewestCarried);
    EXPECT_LE(store.size(), GetParam().mostCarried);
    // What is carried is what was written: "keyN" held N or a hundred v's.
    for (const auto& [key, value] : store.values()) {
        ASSERT_EQ(key.rfind("key", 0), 0u) << key;
        const KeyValueStore::Value written[] = {std::stoi(key.substr(3)), std::string(100, 'v')};
        EXPECT_TRUE(value == written[0] || value == written[1]) << key;
    }
    EXPECT_TRUE(rt::LogSink::getInstance().contains(
        store.size() == 0 ? std::string("no row of") : "carried " + std::to_string(store.size())));
    ASSERT_TRUE(fs::exists(aside()));
    EXPECT_EQ(TempFolder::read(aside()), original);
    EXPECT_EQ(rt::LogSink::getInstance().count("is damaged"), 1u);
    EXPECT_TRUE(rt::LogSink::getInstance().contains(aside()));

    store.setIntegerForKey("GOLD", 50);
    const size_t carried = store.size();
    store.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(path_));
    EXPECT_EQ(reopened.getIntegerForKey("GOLD"), 50);
    EXPECT_EQ(reopened.size(), carried);
    EXPECT_EQ(TempFolder::read(aside()), original);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreDamage, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFile, ADamagedLogIsSetAsideWithItsDatabase) {
    std::ofstream(path_, std::ios::binary) << "not a database at all, but long enough to have a header";
    std::ofstream(path_ + "-wal", std::ios::binary) << "the log that belonged to it";
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(TempFolder::read(aside("-wal")), "the log that belonged to it");
    store.setIntegerForKey("GOLD", 1);
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 1);
}

TEST_F(StoreFile, TwoDamagesInOneSecondKeepBothCopies) {
    KeyValueStore store;
    std::ofstream(path_, std::ios::binary) << "first damaged copy, long enough to be looked at";
    ASSERT_TRUE(store.open(path_));
    store.close();
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << "second damaged copy, also long enough";
    ASSERT_TRUE(store.open(path_));

    EXPECT_EQ(TempFolder::read(aside()), "first damaged copy, long enough to be looked at");
    EXPECT_EQ(TempFolder::read(aside("-1")), "second damaged copy, also long enough");
}

TEST_F(StoreFile, AnEmptyFileIsAFreshStoreNotDamage) {
    std::ofstream(path_, std::ios::binary).flush();
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_FALSE(fs::exists(aside()));
    store.setIntegerForKey("GOLD", 2);
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 2);
}

}  // namespace
