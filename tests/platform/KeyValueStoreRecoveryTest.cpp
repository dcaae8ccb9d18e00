// The store keeps the player's save whatever the folder does: a save that cannot be written is
// shown read-only, and a write-ahead log left without its database is set aside, not deleted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OrdinaryUser.h"
#include "SaveFolderTest.h"
#include "runtime/platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;

class StoreRecovery : public SaveFolderTest {
  protected:
    void TearDown() override {
        ::chmod(folder_.path().c_str(), 0755);
        SaveFolderTest::TearDown();
    }

    void writeSave(int gold) {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        store.setIntegerForKey("GOLD", gold);
        store.setStringForKey("KnightName", "Ada");
    }
};

TEST_F(StoreRecovery, ASaveInAReadOnlyFolderIsShownAndLeftAsItWas) {
    writeSave(120);
    const std::string before = TempFolder::read(path_);
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);

    expectAsOrdinaryUser([&] {
        KeyValueStore store;
        const bool opened = store.open(path_);
        const bool shown =
            store.getIntegerForKey("GOLD") == 120 && store.getStringForKey("KnightName") == "Ada";
        const bool warned = rt::LogSink::getInstance().contains("changes will not be kept");
        store.setIntegerForKey("GOLD", 7);  // lasts until exit
        const bool played = store.getIntegerForKey("GOLD") == 7;
        store.flush();
        store.close();
        return opened && shown && warned && played && !store.keepsChanges();
    });
    EXPECT_EQ(TempFolder::read(path_), before);
    EXPECT_FALSE(fs::exists(aside()));
}

// What a run killed after its last commit leaves in a folder that then became read-only: the
// database and its log, no shared memory. The save shown is the one the log holds.
TEST_F(StoreRecovery, AReadOnlySaveWithALogIsShownWithTheLogApplied) {
    {
        KeyValueStore writer;
        ASSERT_TRUE(writer.open(path_));
        writer.setIntegerForKey("GOLD", 123456);
        writer.setStringForKey("KnightName", "Ada");
        writer.flush();
        writer.setIntegerForKey("GOLD", 123457);
        writer.setIntegerForKey("LOVE", 120);
        const std::string killed = folder_.file("killed");
        fs::create_directory(killed);
        fs::copy_file(path_, killed + "/save.db");
        fs::copy_file(path_ + "-wal", killed + "/save.db-wal");
    }
    path_ = folder_.file("killed/save.db");
    const std::string before = TempFolder::read(path_), logBefore = TempFolder::read(path_ + "-wal");
    ASSERT_GT(logBefore.size(), 32u);
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder_.file("killed").c_str(), 0555), 0);

    expectAsOrdinaryUser([&] {
        KeyValueStore store;
        store.open(path_);
        const bool shown = store.getIntegerForKey("GOLD") == 123457 &&
                           store.getIntegerForKey("LOVE") == 120 &&
                           store.getStringForKey("KnightName") == "Ada";
        const bool warned =
            !store.keepsChanges() && rt::LogSink::getInstance().contains("changes will not be kept");
        store.close();
        return shown && warned;
    });
    ::chmod(folder_.file("killed").c_str(), 0755);
    EXPECT_EQ(TempFolder::read(path_), before);
    EXPECT_EQ(TempFolder::read(path_ + "-wal"), logBefore);
}

// A save file the player may not write, in a folder they may: said at the open, before any write.
TEST_F(StoreRecovery, AReadOnlySaveFileKeepsNoChangesFromTheOpenOn) {
    writeSave(120);
    const std::string before = TempFolder::read(path_);
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0777), 0);
    expectAsOrdinaryUser([&] {
        KeyValueStore store;
        const bool opened = store.open(path_) && store.getIntegerForKey("GOLD") == 120;
        const bool told =
            !store.keepsChanges() && rt::LogSink::getInstance().contains("changes will not be kept");
        store.close();
        return opened && told;
    });
    EXPECT_EQ(TempFolder::read(path_), before);
}

// Damaged and unwritable: nothing can be set aside, so what can be read of it is played from memory.
TEST_F(StoreRecovery, ADamagedSaveInAReadOnlyFolderIsPlayedFromWhatCanBeRead) {
    writeSave(120);
    {
        std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(20);
        file.put('\x40');  // bytes reserved in every page: no page reads as it should
    }
    const std::string before = TempFolder::read(path_);
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);
    expectAsOrdinaryUser([&] {
        KeyValueStore store;
        store.open(path_);
        const bool played =
            store.getIntegerForKey("GOLD") == 120 && store.getStringForKey("KnightName") == "Ada";
        const bool told = !store.keepsChanges() && rt::LogSink::getInstance().contains("is damaged");
        store.close();
        return played && told;
    });
    EXPECT_EQ(TempFolder::read(path_), before);
}

TEST_F(StoreRecovery, AWritableSaveKeepsChanges) {
    writeSave(120);
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_TRUE(store.keepsChanges());
    EXPECT_FALSE(store.hadWriteError());
    KeyValueStore memory;
    EXPECT_FALSE(memory.keepsChanges());
}

TEST_F(StoreRecovery, AnOrphanLogIsSetAsideNotDeleted) {
    folder_.write("save.db-wal", "a log whose database is gone");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(TempFolder::read(path_ + "-wal.orphan-1767225600"), "a log whose database is gone");
    EXPECT_TRUE(rt::LogSink::getInstance().contains("has no database beside it"));
    store.setIntegerForKey("GOLD", 3);
    store.close();

    // A second orphan in the same second keeps the first one.
    fs::remove(path_);
    folder_.write("save.db-wal", "another orphan");
    KeyValueStore again;
    ASSERT_TRUE(again.open(path_));
    EXPECT_EQ(TempFolder::read(path_ + "-wal.orphan-1767225600"), "a log whose database is gone");
    EXPECT_EQ(TempFolder::read(path_ + "-wal.orphan-1767225600-1"), "another orphan");
}

TEST_F(StoreRecovery, ALogBesideItsDatabaseIsNoOrphan) {
    KeyValueStore writer;
    ASSERT_TRUE(writer.open(path_));
    writer.setIntegerForKey("LOVE", 9);
    ASSERT_TRUE(fs::exists(path_ + "-wal"));
    KeyValueStore reader;
    ASSERT_TRUE(reader.open(path_));
    EXPECT_EQ(reader.getIntegerForKey("LOVE"), 9);
    EXPECT_FALSE(rt::LogSink::getInstance().contains("orphan"));
}

}  // namespace
