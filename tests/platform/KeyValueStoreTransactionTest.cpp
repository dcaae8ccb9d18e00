// Sets grouped into one transaction reach the file together or not at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;

class StoreTransaction : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        path_ = folder_.file("save.db");
        ASSERT_TRUE(store_.open(path_));
    }

    // What a process killed right now leaves behind, opened as the next run would open it.
    int crashCopyValue(const std::string& key) {
        const std::string copy = folder_.file("crash" + std::to_string(++crashes_) + ".db");
        fs::copy_file(path_, copy);
        if (fs::exists(path_ + "-wal")) fs::copy_file(path_ + "-wal", copy + "-wal");
        KeyValueStore recovered;
        EXPECT_TRUE(recovered.open(copy));
        return recovered.getIntegerForKey(key, -1);
    }

    TempFolder folder_;
    std::string path_;
    KeyValueStore store_;
    int crashes_ = 0;
};

TEST_F(StoreTransaction, NothingReachesTheFileBeforeTheOutermostCommit) {
    store_.beginTransaction();
    store_.setIntegerForKey("Inven1_0Num", 1);
    store_.beginTransaction();
    store_.deleteValueForKey("PendingCraftItem");
    store_.setIntegerForKey("PendingCraftItem", 7);
    store_.commitTransaction();
    EXPECT_EQ(store_.getIntegerForKey("Inven1_0Num"), 1);  // this run reads its own sets at once
    EXPECT_EQ(crashCopyValue("Inven1_0Num"), -1);
    EXPECT_EQ(crashCopyValue("PendingCraftItem"), -1);
    store_.commitTransaction();
    EXPECT_EQ(crashCopyValue("Inven1_0Num"), 1);
    EXPECT_EQ(crashCopyValue("PendingCraftItem"), 7);
}

TEST_F(StoreTransaction, ClosingInsideATransactionKeepsItsSets) {
    store_.beginTransaction();
    store_.setIntegerForKey("GOLD", 40);
    store_.close();
    store_.commitTransaction();  // unmatched now: does nothing
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(path_));
    EXPECT_EQ(reopened.getIntegerForKey("GOLD"), 40);
}

}  // namespace
