// The store keeps the player's save whatever the folder does: a save that cannot be written is
// shown read-only, and a write-ahead log left without its database is set aside, not deleted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TempFolder.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;

class StoreRecovery : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        rt::Clock::getInstance().setFixed(1767225600);
        path_ = folder_.file("save.db");
    }
    void TearDown() override {
        ::chmod(folder_.path().c_str(), 0755);
        rt::Clock::getInstance().useRealTime();
    }

    void writeSave(int gold) {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        store.setIntegerForKey("GOLD", gold);
        store.setStringForKey("KnightName", "Ada");
    }

    TempFolder folder_;
    std::string path_;
};

// Root ignores file modes, so the check runs in a child that has given root up.
void becomeAnOrdinaryUser() {
    if (::geteuid() != 0) return;
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
}

TEST_F(StoreRecovery, ASaveInAReadOnlyFolderIsShownAndLeftAsItWas) {
    writeSave(120);
    const std::string before = TempFolder::read(path_);
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);

    EXPECT_EXIT(
        {
            becomeAnOrdinaryUser();
            KeyValueStore store;
            const bool opened = store.open(path_);
            const bool shown = store.getIntegerForKey("GOLD") == 120 && store.getStringForKey("KnightName") == "Ada";
            const bool warned = rt::LogSink::getInstance().contains("changes will not be kept");
            store.setIntegerForKey("GOLD", 7);  // lasts until exit
            const bool played = store.getIntegerForKey("GOLD") == 7;
            store.flush();
            store.close();
            std::_Exit(opened && shown && warned && played && !store.keepsChanges() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(TempFolder::read(path_), before);
    EXPECT_FALSE(fs::exists(path_ + ".damaged-1767225600"));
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
