// How much of a damaged save the store keeps, and when it finds the damage: every row SQLite can
// still look up is carried, without a temporary folder, and damage that only SQLite's full check
// sees is found within a few opens.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "OrdinaryUser.h"
#include "SaveFolderTest.h"
#include "runtime/platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using rt::KeyValueStore;

constexpr int kRows = 2000;

class StoreSalvage : public SaveFolderTest {
  protected:
    static std::string key(int i) {
        return "Inven" + std::to_string(i / 5) + "_" + std::to_string(i % 5) + "Num";
    }

    void writeSave() {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        for (int i = 0; i < kRows; ++i) store.setIntegerForKey(key(i), i);
    }
    void overwrite(std::streamoff at, const std::string& bytes) {
        std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(at);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    bool setAside() const { return fs::exists(aside()); }

    // The keys SQLite itself still finds in the file, looking each one up.
    std::set<std::string> keysSqliteLooksUp() {
        const std::string copy = folder_.file("reference.db");
        fs::copy_file(path_, copy);
        std::set<std::string> found;
        sqlite3* db = nullptr;
        sqlite3_open(copy.c_str(), &db);
        sqlite3_stmt* lookup = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &lookup, nullptr);
        for (int i = 0; lookup && i < kRows; ++i) {
            const std::string k = key(i);
            sqlite3_bind_text(lookup, 1, k.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(lookup) == SQLITE_ROW && sqlite3_column_int(lookup, 0) == i) found.insert(k);
            sqlite3_reset(lookup);
        }
        sqlite3_finalize(lookup);
        sqlite3_close(db);
        return found;
    }
};

// Noise over the last cells of the table's root page ends every scan early; looking the keys up
// through what is left of the tree still reaches most rows.
TEST_F(StoreSalvage, CarriesEveryRowSqliteCanStillLookUp) {
    writeSave();
    overwrite(4096 + 4000, std::string(64, '\x5a'));
    const std::set<std::string> readable = keysSqliteLooksUp();
    ASSERT_GT(readable.size(), kRows / 2u);

    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(setAside());
    for (const std::string& k : readable) EXPECT_TRUE(store.hasKey(k)) << k;
    EXPECT_GE(store.size(), readable.size());
}

// A full or unwritable temporary folder is no reason to lose a save.
TEST_F(StoreSalvage, NeedsNoTemporaryFolder) {
    writeSave();
    overwrite(4096 * 5 + 8, std::string(3000, '\xa5'));
    const std::string temp = folder_.file("temp");
    fs::create_directory(temp);
    ASSERT_EQ(::chmod(temp.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0666), 0);
    expectAsOrdinaryUser([&] {
        setenv("TMPDIR", temp.c_str(), 1);
        KeyValueStore store;
        const bool carried = store.open(path_) && setAside() && store.size() > kRows - 200u;
        store.close();
        return carried;
    });
}

// A free page listed twice on the free list: the header and every row read are sound, and the next
// page the store needs would be handed out twice. Only SQLite's full check sees it.
TEST_F(StoreSalvage, DamageOnlyTheFullCheckSeesIsFoundWithinAFewOpens) {
    writeSave();
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        for (int i = 0; i < kRows / 2; ++i) store.deleteValueForKey(key(i));
    }
    std::string bytes = TempFolder::read(path_);
    const auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint32_t trunk = header[32] << 24 | header[33] << 16 | header[34] << 8 | header[35];
    const size_t trunkAt = (trunk - 1) * 4096;
    ASSERT_GE(bytes[trunkAt + 7], 2) << "the free list needs two leaves";
    overwrite(static_cast<std::streamoff>(trunkAt + 12), bytes.substr(trunkAt + 8, 4));

    // Each run writes: an open that writes nothing cannot spread the damage, and is not counted.
    int opens = 0;
    while (!setAside() && opens < 20) {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        store.setIntegerForKey("opens", ++opens);
    }
    EXPECT_TRUE(setAside());
    EXPECT_LE(opens, 8);
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.size(), kRows / 2u + 1);  // and the count of opens before the last
}

}  // namespace
