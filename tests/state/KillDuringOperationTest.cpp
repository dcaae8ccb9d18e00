// A game killed at any moment of an operation keeps the operation whole or not at all. A child
// process plays a load (the first start, or the roll of a day's hunt), every diary payout and a
// craft on a file store and is killed (SIGKILL) right after each of its write statements in turn
// and at random moments; the next open must find the store exactly as it was between two
// operations. The screens' operations are killed the same way in KillDuringScreenOperationTest.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/TempFolder.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"
#include "state/StoreKills.h"
#include "support/StoreCommits.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNow = 1767225600;

std::string key(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The saved game a run starts from: none at all (the first start), or a long game whose knight
// has been away on the last ground for a day with a quest held.
void writeStart(const std::string& path, bool longGame) {
    rt::KeyValueStore kv;
    ASSERT_TRUE(kv.open(path));
    if (!longGame) return;
    kv.setBoolForKey("isStart", true);
    kv.setIntegerForKey("Tutorial", 22);
    for (const char* k : {"GOLD", "LOVE", "MAXLOVE"}) kv.setIntegerForKey(k, 150);
    kv.setIntegerForKey("LV", 30);
    kv.setIntegerForKey("MASTERY", 3000);
    for (const char* k : {"Sword", "Armor", "Helmet"}) kv.setIntegerForKey(k, 5);
    for (int id = 1; id <= 39; ++id) kv.setIntegerForKey(key("Item%dNum", id), 40);
    for (int index = 0; index <= 88; ++index) {
        for (int grade = 0; grade <= 4; ++grade) kv.setIntegerForKey(key("Inven%d_%dNum", index, grade), 2);
        kv.setIntegerForKey(key("Recipe%dUnlock", index + 1), 1);
    }
    for (int g = 1; g <= 10; ++g) kv.setIntegerForKey(key("Hunt%dClear", g), 3);
    kv.setIntegerForKey("HuntType", 10);
    kv.setStringForKey("HuntStartTime", std::to_string(kNow - 24 * 3600));
}

// The operations, each followed by `between` (where the reference run keeps the file).
void playOperations(const std::function<void()>& between) {
    DataManager* dm = DataManager::get_instance();  // the load: first start or the diary roll
    between();
    dm->diaryMode = 1;
    for (int page = 0; page < static_cast<int>(dm->diaryEntries.size()); ++page) {
        dm->GetDiaryReward(page);
        between();
    }
    if (!dm->craftableRecipes.empty()) {
        const stRecipeInfo& recipe = *dm->craftableRecipes.back();
        int index = static_cast<int>(&recipe - dm->recipeInfo);
        {
            rt::StoreBatch batch;
            dm->doCraft(index);
            dm->SaveMastery();
            PendingCraft::begin(*dm, recipe.miniGameType, recipe.rarity, recipe.resultItemId - 40);
        }
        between();
        PendingCraft::give(*dm, recipe.resultItemId - 40, 2);
        between();
    }
}

void copyStart(const std::string& from, const std::string& to) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(to + suffix);
    fs::copy_file(from, to);
}

class KillDuringOperation : public ::testing::TestWithParam<bool> {};

TEST_P(KillDuringOperation, EveryKillLeavesTheStoreBetweenTwoOperations) {
    rt::LogSink::getInstance().setEcho(false);
    TempFolder folder;
    const std::string start = folder.file("start.db");
    const std::string work = folder.file("work.db");
    writeStart(start, GetParam());

    store_kills::Operations operations;
    operations.path = work;
    operations.reset = [&] { copyStart(start, work); };
    operations.prepare = [&] {
        rt::Clock::getInstance().setFixed(kNow);
        rt::Random::getInstance().seed(11);
        store_commits::watch(work);
        rt::KeyValueStore::getInstance().open(work);
    };
    operations.play = playOperations;
    const store_kills::Report report = store_kills::killEverywhere(operations, 150, 1234);
    std::printf("%s\n", store_kills::summary(report).c_str());
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    // Kills that all land before or all after the operations would show nothing.
    int reached = 0;
    for (int n : report.landed) reached += n > 0 ? 1 : 0;
    EXPECT_GE(reached, 2);
}

INSTANTIATE_TEST_SUITE_P(Start, KillDuringOperation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LongGameWithHuntDue" : "FirstStart"; });

}  // namespace
