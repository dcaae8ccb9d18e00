// Sets grouped into one transaction (or a scoped batch) reach the file together or not at all,
// and the mirror always matches the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "TempFolder.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;
using rt::StoreBatch;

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

    // The same operation whichever way it ends: a gold change, a deleted line and a new key.
    void operation(KeyValueStore& store, bool earlyReturn, bool fail) {
        StoreBatch batch(store);
        store.setIntegerForKey("GOLD", 5);
        {
            StoreBatch inner(store);
            store.deleteValueForKey("Inven1_0Num");
            if (earlyReturn) return;
            store.setIntegerForKey("Inven2_0Num", 1);
        }
        if (fail) throw std::runtime_error("failed half-way");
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

TEST_F(StoreTransaction, NestedBatchesReachTheFileOnlyWhenTheOutermostEnds) {
    store_.setIntegerForKey("GOLD", 10);
    {
        StoreBatch outer(store_);
        store_.setIntegerForKey("GOLD", 7);
        { StoreBatch inner(store_); store_.setIntegerForKey("LOVE", 3); }
        EXPECT_EQ(store_.getIntegerForKey("LOVE"), 3);  // this run reads its own sets at once
        EXPECT_EQ(crashCopyValue("LOVE"), -1);
        EXPECT_EQ(crashCopyValue("GOLD"), 10);
    }
    EXPECT_EQ(crashCopyValue("LOVE"), 3);
    EXPECT_EQ(crashCopyValue("GOLD"), 7);
}

TEST_F(StoreTransaction, EachEndingLeavesTheMirrorAsTheFile) {
    struct Case {
        const char* name;
        bool earlyReturn;
        bool fail;
        int gold, line1, line2;  // -1: absent
    };
    const Case cases[] = {
        {"completed", false, false, 5, -1, 1},
        {"early return keeps what was written", true, false, 5, -1, -1},
        {"exception rolls everything back", false, true, 10, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_.file(std::string("case-") + std::to_string(&c - cases) + ".db");
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        store.setIntegerForKey("GOLD", 10);
        store.setIntegerForKey("Inven1_0Num", 2);
        try {
            operation(store, c.earlyReturn, c.fail);
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(store.inTransaction());
        EXPECT_EQ(store.getIntegerForKey("GOLD", -1), c.gold);
        EXPECT_EQ(store.getIntegerForKey("Inven1_0Num", -1), c.line1);
        EXPECT_EQ(store.getIntegerForKey("Inven2_0Num", -1), c.line2);
        store.close();
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.open(path));
        EXPECT_EQ(reopened.getIntegerForKey("GOLD", -1), c.gold);
        EXPECT_EQ(reopened.getIntegerForKey("Inven1_0Num", -1), c.line1);
        EXPECT_EQ(reopened.getIntegerForKey("Inven2_0Num", -1), c.line2);
    }
}

TEST_F(StoreTransaction, AMemoryStoreRollsBackItsMirrorToo) {
    KeyValueStore memory;
    memory.setIntegerForKey("GOLD", 10);
    try {
        StoreBatch batch(memory);
        memory.setIntegerForKey("GOLD", 1);
        memory.setStringForKey("Name", "Ada");
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(memory.getIntegerForKey("GOLD"), 10);
    EXPECT_FALSE(memory.hasKey("Name"));
}

}  // namespace
