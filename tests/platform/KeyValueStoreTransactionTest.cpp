// Sets grouped into one transaction (or a scoped batch) reach the file together or not at all,
// and the mirror always matches the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "TempFolder.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;
using rt::StoreBatch;

// Tests that grouped sets become durable together, by looking at the file from outside while the
// writing store is still open. A simulated crash copies the database under a new name and opens
// the copy in a second store, which sees only what has reached disk. Other tests compare what a
// store shows before closing with what a fresh store reads from the same path. Batches are ended
// by commit, abandon, close, scope exit, early return or exception, and stores without a file go
// through the same endings.
class StoreTransaction : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        path_ = folder_.file("save.db");
        ASSERT_TRUE(store_.open(path_));
    }

    // What a process killed right now leaves behind, opened as the next run would open it.
    int crashCopyValue(const std::string& key) {
        // The counter gives each copy its own name, such as crash1.db and then crash2.db, because
        // copy_file fails when the target exists and some tests take several copies.
        const std::string copy = folder_.file("crash" + std::to_string(++crashes_) + ".db");
        fs::copy_file(path_, copy);
        // In SQLite's WAL mode committed changes can sit in the -wal file until a checkpoint. The
        // copy needs it under its own matching name, or it would open without them.
        if (fs::exists(path_ + "-wal")) fs::copy_file(path_ + "-wal", copy + "-wal");
        KeyValueStore recovered;
        EXPECT_TRUE(recovered.open(copy));
        // A result of -1 means the key is absent from the copy; no test here stores that value.
        return recovered.getIntegerForKey(key, -1);
    }

    // The same operation whichever way it ends: a gold change, a deleted line and a new key.
    void operation(KeyValueStore& store, bool earlyReturn, bool fail) {
        // This batch encloses every write below. On an early return the inner batch ends first and
        // then this one, and both keep their writes.
        StoreBatch batch(store);
        store.setIntegerForKey("GOLD", 5);
        {
            StoreBatch inner(store);
            store.deleteValueForKey("Inven1_0Num");
            if (earlyReturn) return;
            store.setIntegerForKey("Inven2_0Num", 1);
        }
        // The inner batch has already ended here, so the rollback must also undo the delete and
        // the set made inside it.
        if (fail) throw std::runtime_error("failed half-way");
    }

    TempFolder folder_;
    std::string path_;
    // Declared after folder_, so it is destroyed before the folder object.
    KeyValueStore store_;
    int crashes_ = 0;
};

// A batch begins its transaction in the file at its first write; one that writes nothing must
// leave nothing open behind it, whichever way it ends.
TEST_F(StoreTransaction, ABatchThatWritesNothingLeavesTheNextSetWrittenAtOnce) {
    for (bool abandon : {false, true}) {
        store_.beginTransaction();
        store_.setIntegerForKey("GOLD", store_.getIntegerForKey("GOLD"));  // changes nothing
        // An empty nested pair: its commit must close only the inner level and leave the outer one
        // for the branch below.
        store_.beginTransaction();
        store_.commitTransaction();
        if (abandon) {
            store_.abandonTransaction();
        } else {
            store_.commitTransaction();
        }
        EXPECT_FALSE(store_.inTransaction());
        // Each pass writes a different number, so the second cannot succeed on the value the first
        // left in the file.
        store_.setIntegerForKey("GOLD", abandon ? 2 : 1);
        // The copy is taken with store_ still open, so the value appears only if the set was not
        // held in a leftover transaction.
        EXPECT_EQ(crashCopyValue("GOLD"), abandon ? 2 : 1) << (abandon ? "abandoned" : "committed");
    }
}

TEST_F(StoreTransaction, NothingReachesTheFileBeforeTheOutermostCommit) {
    store_.beginTransaction();
    store_.setIntegerForKey("Inven1_0Num", 1);
    store_.beginTransaction();
    store_.deleteValueForKey("PendingCraftItem");
    store_.setIntegerForKey("PendingCraftItem", 7);
    // Depth falls from 2 to 1, so this commit writes nothing durable and both copies below still
    // report -1.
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
    // Closing counts as a commit of the open transaction: the reopened store must read 40.
    store_.close();
    store_.commitTransaction();  // unmatched now: does nothing
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(path_));
    EXPECT_EQ(reopened.getIntegerForKey("GOLD"), 40);
}

TEST_F(StoreTransaction, NestedBatchesReachTheFileOnlyWhenTheOutermostEnds) {
    // Set outside any batch, so a copy taken during the batch must show the old 10, while LOVE,
    // new in the batch, must be absent.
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
        // Expected GOLD, Inven1_0Num and Inven2_0Num after operation(), which starts from 10, 2
        // and absent.
        int gold, line1, line2;  // -1: absent
    };
    // Completed: 10 becomes 5, the 2 is deleted and the new key gets 1. The early return leaves
    // before that last set, so line2 stays absent. The exception restores 10 and 2.
    const Case cases[] = {
        {"completed", false, false, 5, -1, 1},
        {"early return keeps what was written", true, false, 5, -1, -1},
        {"exception rolls everything back", false, true, 10, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // c refers to an element of the array, so the subtraction gives its index: case-0.db,
        // case-1.db, case-2.db. Separate files keep one case's result out of the next.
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
        // The mirror has been checked above; after closing, the same three expectations are
        // applied to what the file holds.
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
        // Unwinding destroys the batch before the handler runs, so the checks below see the state
        // after rollback.
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(memory.getIntegerForKey("GOLD"), 10);
    EXPECT_FALSE(memory.hasKey("Name"));
}

}  // namespace

// A set to the value a key already holds is not written again: the file must still end up with
// what the mirror shows whenever the two could differ (another type, a value a batch took back).
namespace {

// The steps must leave the key K present, because the test reads it with at(), which throws for a
// missing key.
struct RepeatedSet {
    const char* name;
    std::function<void(KeyValueStore&)> steps;
    KeyValueStore::Value expected;
};

class StoreRepeatedSet : public ::testing::TestWithParam<RepeatedSet> {};

TEST_P(StoreRepeatedSet, TheFileHoldsWhatTheMirrorShows) {
    rt::LogSink::getInstance().setEcho(false);
    TempFolder folder;
    const std::string path = folder.file("save.db");
    KeyValueStore::Value shown;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        GetParam().steps(store);
        // Copied while the store is alive; the end of this scope destroys it before the file is
        // reopened.
        shown = store.values().at("K");
    }
    // Variants are equal only when they hold the same alternative, so integer 1 does not pass for
    // true.
    EXPECT_EQ(shown, GetParam().expected);
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.values().at("K"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRepeatedSet,
    ::testing::Values(
        RepeatedSet{"SameNumberAsAnotherType",
                    [](KeyValueStore& s) {
                        s.setIntegerForKey("K", 1);
                        // Numerically equal to the stored 1 but of another type; skipping it would
                        // leave an integer in the file.
                        s.setBoolForKey("K", true);
                    },
                    KeyValueStore::Value(true)},
        RepeatedSet{"ZeroAsAFloat",
                    [](KeyValueStore& s) {
                        s.setIntegerForKey("K", 0);
                        s.setFloatForKey("K", 0.0f);
                    },
                    KeyValueStore::Value(0.0f)},
        RepeatedSet{"AgainAfterAnAbandonedBatch",
                    [](KeyValueStore& s) {
                        s.setIntegerForKey("K", 1);
                        s.beginTransaction();
                        s.setIntegerForKey("K", 2);
                        s.abandonTransaction();
                        // Abandoning brought K back to 1, so this 2 is a real change. If it were
                        // taken for a repeat, the file would keep 1.
                        s.setIntegerForKey("K", 2);
                    },
                    KeyValueStore::Value(2)},
        RepeatedSet{"BackInsideABatchThatCommits",
                    [](KeyValueStore& s) {
                        s.setIntegerForKey("K", 1);
                        StoreBatch batch(s);
                        s.setIntegerForKey("K", 2);
                        // Equal to the value before the batch, yet it must be written, since the
                        // open transaction already holds 2. Only the next set is a true repeat.
                        s.setIntegerForKey("K", 1);
                        s.setIntegerForKey("K", 1);
                    },
                    KeyValueStore::Value(1)},
        RepeatedSet{"DeletedThenSetToTheOldValue",
                    [](KeyValueStore& s) {
                        s.setIntegerForKey("K", 3);
                        s.deleteValueForKey("K");
                        s.deleteValueForKey("K");
                        // The old value was also 3, but the key is gone by now, so this set has to
                        // put it back.
                        s.setIntegerForKey("K", 3);
                    },
                    KeyValueStore::Value(3)}),
    [](const ::testing::TestParamInfo<RepeatedSet>& info) { return std::string(info.param.name); });

// A memory store makes its database only when something needs one; every operation that needs
// it must still find it.
TEST(StoreInMemory, AFreshStoreBacksUpRestoresAndRollsBack) {
    rt::LogSink::getInstance().setEcho(false);
    TempFolder folder;
    {
        KeyValueStore fresh;
        // Nothing was opened or set before this call, so the backup must be a valid store with no
        // keys.
        ASSERT_TRUE(fresh.backupTo(folder.file("empty.db")));
    }
    KeyValueStore fromEmpty;
    ASSERT_TRUE(fromEmpty.open(folder.file("empty.db")));
    EXPECT_EQ(fromEmpty.size(), 0u);
    // Written into the backup file itself, which then serves as the source for the restore below,
    // now holding GOLD = 7.
    fromEmpty.setIntegerForKey("GOLD", 7);
    fromEmpty.close();

    KeyValueStore restored;
    ASSERT_TRUE(restored.restoreFrom(folder.file("empty.db")));
    EXPECT_EQ(restored.getIntegerForKey("GOLD"), 7);

    KeyValueStore batched;
    // The first operation on this store is a transaction, so the rollback must work with no
    // earlier set to have prepared the database.
    batched.beginTransaction();
    batched.setIntegerForKey("GOLD", 9);
    batched.abandonTransaction();
    EXPECT_FALSE(batched.hasKey("GOLD"));
    batched.setIntegerForKey("GOLD", 4);
    EXPECT_EQ(batched.getIntegerForKey("GOLD"), 4);
    EXPECT_FALSE(batched.hadWriteError());
}

}  // namespace
