// A game killed at any moment of an operation keeps the operation whole or not at all. A child
// process plays a load (the first start, or the roll of a day's hunt), every diary payout and a
// craft on a file store and is killed (SIGKILL) at a random moment; the next open must find the
// store exactly as it was between two operations.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/TempFolder.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, rt::KeyValueStore::Value>;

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

// The child's whole life: the operations, each one followed (in the reference run) by a copy of
// the store as it stands between two operations. Writes a byte when it starts and when it is done.
[[noreturn]] void playOperations(const std::string& path, const std::string& copies, int ready, int done) {
    rt::LogSink::getInstance().setEcho(false);
    rt::Clock::getInstance().setFixed(kNow);
    rt::Random::getInstance().seed(11);
    auto& kv = rt::KeyValueStore::getInstance();
    kv.open(path);
    int copy = 0;
    auto between = [&] {
        if (!copies.empty()) kv.backupTo(copies + std::to_string(copy++));
    };
    between();
    char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(2);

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
    if (write(done, &byte, 1) != 1) _exit(2);
    _exit(0);
}

Values valuesOf(const std::string& path) {
    rt::KeyValueStore kv;
    EXPECT_TRUE(kv.open(path)) << path;
    return kv.values();
}

struct Child {
    pid_t pid = -1;
    int ready = -1;
    int done = -1;
};

Child startChild(const std::string& path, const std::string& copies) {
    int ready[2], done[2];
    if (pipe(ready) != 0 || pipe(done) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(done[0]);
        playOperations(path, copies, ready[1], done[1]);
    }
    close(ready[1]);
    close(done[1]);
    char byte;
    if (read(ready[0], &byte, 1) != 1) pid = -1;
    return {pid, ready[0], done[0]};
}

void endChild(Child& child, bool kill) {
    if (kill) ::kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.ready);
    close(child.done);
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

    // The reference run keeps the store between each two operations; a plain run tells how long
    // the operations take.
    char byte;
    copyStart(start, work);
    Child reference = startChild(work, folder.file("between-"));
    ASSERT_GT(reference.pid, 0);
    ASSERT_EQ(read(reference.done, &byte, 1), 1);
    endChild(reference, false);
    copyStart(start, work);
    Child timed = startChild(work, "");
    ASSERT_GT(timed.pid, 0);
    auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(read(timed.done, &byte, 1), 1);
    auto runTime = std::chrono::steady_clock::now() - began;
    endChild(timed, false);
    std::vector<Values> states;
    for (int n = 0; fs::exists(folder.file("between-" + std::to_string(n))); ++n)
        states.push_back(valuesOf(folder.file("between-" + std::to_string(n))));
    ASSERT_GE(states.size(), 2u);
    ASSERT_NE(states.front(), states.back());

    constexpr int kKills = 150;
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(runTime * 1.2).count() + 1;
    std::mt19937 rng(1234);
    std::vector<int> landed(states.size() + 1);
    for (int kill = 0; kill < kKills; ++kill) {
        copyStart(start, work);
        Child child = startChild(work, "");
        ASSERT_GT(child.pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % window));
        endChild(child, true);

        Values after = valuesOf(work);
        size_t state = 0;
        while (state < states.size() && states[state] != after) ++state;
        ++landed[state];
        EXPECT_LT(state, states.size()) << "kill " << kill << " left the store inside an operation";
    }
    std::string spread;
    for (size_t s = 0; s < states.size(); ++s) spread += " " + std::to_string(landed[s]);
    std::printf("%d kills over a run of %lld us; kills per state reached:%s\n", kKills,
                static_cast<long long>(window), spread.c_str());
    // Kills that all land before or all after the operations would show nothing.
    int reached = 0;
    for (size_t s = 0; s < states.size(); ++s) reached += landed[s] > 0 ? 1 : 0;
    EXPECT_GE(reached, 2);
}

INSTANTIATE_TEST_SUITE_P(Start, KillDuringOperation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LongGameWithHuntDue" : "FirstStart"; });

}  // namespace
