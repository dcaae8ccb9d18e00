/*
 * Plays the game's side of the host bridge against the desktop's answers. Calls made through
 * GameSharing pass through rt::HostBridge, which records them, to the handlers that
 * DesktopHostActivity installs; those keep scores, achievements and backups as files in the save
 * folder. Results the game waits for are queued and arrive when runFrameBoundary is called, not
 * inside the call that asked. The bridge, the log and the game's managers are shared by the whole
 * process, so tests have to clear what earlier ones left in them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "host/DesktopHostActivity.h"
#include "host/HostInfo.h"
#include "host/ScoreBook.h"
#include "platform/TempFolder.h"
#include "runtime/platform/HostBridge.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/CloudKeyManager.h"
#include "state/GameSharing.h"

namespace {

using host::DesktopHostActivity;

// Gives each test its own folder, an open store in it and an installed activity.
class DesktopHost : public ::testing::Test {
  protected:
    // The recorded calls and the load-finished flag outlive a single test, so both are reset here;
    // otherwise a restore in one test could make the next believe its own had finished.
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        ASSERT_TRUE(store.open(folder.file(host::kStoreFileName)));
        activity.install();
        rt::HostBridge::getInstance().clearCalls();
        CloudKeyManager::getInstance()->takeLoadFinished();  // as the game would have
    }

    // Reads the flag without taking it, so a test can look before and after the frame boundary.
    bool loadFinished() { return CloudKeyManager::getInstance()->loadFinished.load() == 1; }

    // The order of these members matters: the activity is built from the store and the folder's
    // path, and on the way out it goes first, then the store, then the folder.
    TempFolder folder;
    rt::KeyValueStore store;
    DesktopHostActivity activity{store, folder.path()};
};

struct Expected {
    const char* method;
    // A JNI method descriptor: ()Z takes nothing and returns a boolean, (I)V takes one int and
    // returns nothing.
    const char* signature;
    std::vector<int> arguments;
};

// Every operation the game makes reaches a method the desktop answers, by the exact signature the
// game looks it up by, in the game's order.
TEST_F(DesktopHost, AnswersEveryCallTheGameMakesInOrder) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<Expected> calls;
    };
    // The score and progress calls carry no board or achievement number. Submitting 120 to
    // leaderboard 2 is therefore two calls, openLeaderboard with 2 and then
    // submitScoreToLeaderboard with 120, and swapping them would lose the score.
    const Case cases[] = {
        {"submit a score",
         [] { GameSharing::SubmitScore(120, 2); },
         {{"isGPGSupported", "()Z", {}},
          {"openLeaderboard", "(I)V", {2}},
          {"submitScoreToLeaderboard", "(I)V", {120}}}},
        {"show the leaderboards",
         [] { GameSharing::ShowLeaderboards(0); },
         {{"isGPGSupported", "()Z", {}}, {"openLeaderboard", "(I)V", {0}}, {"openLeaderboardUI", "()V", {}}}},
        {"unlock an achievement",
         [] { GameSharing::UnlockAchivement(4); },
         {{"isGPGSupported", "()Z", {}},
          {"openAchievement", "(I)V", {4}},
          {"updateAchievement", "(I)V", {100}}}},
        {"show the achievements",
         [] { GameSharing::ShowAchievementsUI(); },
         {{"isGPGSupported", "()Z", {}}, {"showAchievements", "()V", {}}}},
        {"back up",
         [] { GameSharing::CloudSave(); },
         {{"isGPGSupported", "()Z", {}}, {"CloudSave", "()V", {}}}},
        {"restore",
         [] { GameSharing::CloudLoad(); },
         {{"isGPGSupported", "()Z", {}}, {"CloudLoad", "()V", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::HostBridge::getInstance().clearCalls();
        c.call();
        const std::vector<rt::HostCall>& made = rt::HostBridge::getInstance().calls();
        // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
        // The argument count below is asserted for the same reason.
        ASSERT_EQ(made.size(), c.calls.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].classPath, "com/velmora/tarnwick/AppActivity");
            EXPECT_EQ(made[i].method, c.calls[i].method);
            EXPECT_EQ(made[i].signature, c.calls[i].signature);
            EXPECT_TRUE(made[i].handled) << made[i].method;
            ASSERT_EQ(made[i].arguments.size(), c.calls[i].arguments.size());
            for (size_t a = 0; a < made[i].arguments.size(); ++a)
                EXPECT_EQ(std::get<int>(made[i].arguments[a]), c.calls[i].arguments[a]);
        }
    }
    EXPECT_TRUE(GameSharing::IsGPGAvailable());
}

// The unanswered support check does not stop the submission: the two calls after it are still
// made, and the score of 77 reaches leaderboard 1.
TEST_F(DesktopHost, AMissingMethodIsSkippedAndRecordedWhileTheRestGoOn) {
    // Registering an empty handler under the same name and signature replaces the installed one,
    // which the bridge then treats as a missing method.
    rt::HostBridge::getInstance().registerMethod(GameSharing::kActivityClass, "isGPGSupported", "()Z", {});
    GameSharing::SubmitScore(77, 1);
    const std::vector<rt::HostCall>& made = rt::HostBridge::getInstance().calls();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].method, "isGPGSupported");
    EXPECT_FALSE(made[0].handled);
    EXPECT_TRUE(made[1].handled);
    EXPECT_TRUE(made[2].handled);
    EXPECT_EQ(activity.scoreBook().bestScore(1), 77);
}

TEST_F(DesktopHost, UninstallLeavesTheGameTalkingToNobody) {
    activity.uninstall();
    GameSharing::CloudSave();
    for (const rt::HostCall& call : rt::HostBridge::getInstance().calls())
        EXPECT_FALSE(call.handled) << call.method;
    // No backup may appear on disk either, whatever the call record says.
    EXPECT_FALSE(std::filesystem::exists(activity.backupPath()));
}

TEST_F(DesktopHost, BackupThenRestoreBringsTheValuesBackAndReportsAtTheNextFrame) {
    store.setIntegerForKey("Gold", 500);
    store.setStringForKey("KnightName", "Ysolde");
    GameSharing::CloudSave();
    EXPECT_EQ(activity.backupPath(), folder.file(host::kBackupFileName));
    ASSERT_TRUE(std::filesystem::exists(activity.backupPath()));

    store.setIntegerForKey("Gold", 3);
    store.setStringForKey("KnightName", "Other");
    // Added after the backup, to show that a restore replaces the whole store: a merge would bring
    // Gold back to 500 but leave this key behind.
    store.setIntegerForKey("AddedLater", 1);
    GameSharing::CloudLoad();

    EXPECT_EQ(store.getIntegerForKey("Gold"), 500);
    EXPECT_EQ(store.getStringForKey("KnightName"), "Ysolde");
    EXPECT_FALSE(store.hasKey("AddedLater"));
    // Until the game reloads, nothing it cached from before may overwrite the restored values.
    EXPECT_TRUE(store.isReadOnly());
    // A write to the read-only store is dropped without an error, so Gold stays at 500.
    store.setIntegerForKey("Gold", 1);
    EXPECT_EQ(store.getIntegerForKey("Gold"), 500);
    // Not inside the game's own call: at the next frame boundary.
    EXPECT_FALSE(loadFinished());
    EXPECT_EQ(activity.pendingCallbacks(), 1u);
    activity.runFrameBoundary();
    EXPECT_TRUE(loadFinished());
    EXPECT_EQ(activity.pendingCallbacks(), 0u);
}

// A failed restore must leave the store writable and queue no callback; otherwise the game would
// reload for nothing, or lose the progress it makes from here on.
TEST_F(DesktopHost, ARestoreWithoutAUsableBackupChangesNothing) {
    struct Case {
        const char* what;
        const char* backupBytes;  // null: no backup file at all
    };
    const Case cases[] = {{"no backup", nullptr}, {"a damaged backup", "this is not a store"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(activity.backupPath());
        if (c.backupBytes) folder.write(host::kBackupFileName, c.backupBytes);
        store.setIntegerForKey("Gold", 42);
        // Cleared for each row, so that the message found at the end comes from this restore and
        // not from the row before.
        rt::LogSink::getInstance().clear();
        GameSharing::CloudLoad();
        EXPECT_EQ(store.getIntegerForKey("Gold"), 42);
        EXPECT_FALSE(store.isReadOnly());
        EXPECT_EQ(activity.pendingCallbacks(), 0u);
        // Running the boundary shows that no late report arrives either.
        activity.runFrameBoundary();
        EXPECT_FALSE(loadFinished());
        EXPECT_TRUE(rt::LogSink::getInstance().contains("CloudLoad"));
    }
}

// Lower scores do not replace higher ones: 100, 80, 150 leaves 150 on leaderboard 0, and 7 then 3
// leaves 7 on leaderboard 1. Unlocking records a progress of 100.
TEST_F(DesktopHost, KeepsTheBestScoreOfEachLeaderboardInTheScoreFile) {
    struct Submit {
        int score;
        int leaderboard;
    };
    for (const Submit& s : std::vector<Submit>{{100, 0}, {80, 0}, {150, 0}, {7, 1}, {3, 1}, {2000, 2}})
        GameSharing::SubmitScore(s.score, s.leaderboard);
    GameSharing::UnlockAchivement(3);
    GameSharing::UnlockAchivement(0);

    // A separate book loaded from the file checks what was written to disk, not what the activity
    // holds in memory.
    host::ScoreBook reread(folder.file(host::kScoreFileName));
    reread.load();
    EXPECT_EQ(reread.scores(), (std::map<int, int>{{0, 150}, {1, 7}, {2, 2000}}));
    EXPECT_EQ(reread.achievements(), (std::map<int, int>{{0, 100}, {3, 100}}));

    // A later run starts from what the file holds.
    DesktopHostActivity later(store, folder.path());
    // Takes over the bridge from the fixture's activity, so the next score goes to this one. Had
    // it not read the file, its best would be 120 and not 150.
    later.install();
    GameSharing::SubmitScore(120, 0);
    EXPECT_EQ(later.scoreBook().bestScore(0), 150);
}

// Calls the bridge directly, because GameSharing names the board first and so cannot produce this
// order. An openLeaderboard without its argument names no board, and none of these calls may
// create the score file.
TEST_F(DesktopHost, AScoreOrProgressBeforeItsBoardIsNamedIsIgnored) {
    rt::HostBridge& bridge = rt::HostBridge::getInstance();
    bridge.callStatic(GameSharing::kActivityClass, "submitScoreToLeaderboard", "(I)V", {50});
    bridge.callStatic(GameSharing::kActivityClass, "updateAchievement", "(I)V", {100});
    bridge.callStatic(GameSharing::kActivityClass, "openLeaderboard", "(I)V", {});  // no argument at all
    EXPECT_TRUE(activity.scoreBook().scores().empty());
    EXPECT_TRUE(activity.scoreBook().achievements().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.file(host::kScoreFileName)));
}

// Without a save folder nothing may land in the current folder instead.
TEST(DesktopHostWithoutASaveFolder, KeepsScoresInMemoryAndRefusesBackups) {
    rt::LogSink::getInstance().setEcho(false);
    TempFolder here;
    // The current folder belongs to the whole process. The test moves into an empty one, where any
    // file written by a relative path would show, and has to move back at the end. The checks in
    // between are EXPECT, which carry on after a failure; an ASSERT would return early and leave
    // later tests in the wrong folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(here.path());
    rt::KeyValueStore store;
    store.open(":memory:");
    {
        DesktopHostActivity activity(store, "");
        activity.install();
        GameSharing::SubmitScore(5, 0);
        GameSharing::CloudSave();
        GameSharing::CloudLoad();
        EXPECT_EQ(activity.scoreBook().bestScore(0), 5);
        EXPECT_EQ(activity.pendingCallbacks(), 0u);
        EXPECT_FALSE(store.isReadOnly());
    }
    // Checked after the activity is gone, so anything it wrote while being destroyed would count
    // too.
    EXPECT_TRUE(std::filesystem::is_empty(here.path()));
    std::filesystem::current_path(previous);
}

// The answer takes two steps: the frame boundary hands the score to the game's side, then
// DeliverPendingScore collects it, clears the in-progress flag and runs the callback. Before the
// boundary there is nothing to collect and the request stays marked as in progress.
TEST_F(DesktopHost, ARequestedScoreIsDeliveredThroughTheScoreEntryAtTheNextFrame) {
    GameSharing::SubmitScore(90, 1);
    bool called = false;
    GameSharing::RequestCurrentScoreFromLeaderboard(1, [&called] { called = true; });
    EXPECT_TRUE(GameSharing::requestIsBeingProcessed.load());
    EXPECT_FALSE(GameSharing::DeliverPendingScore());  // nothing yet: the host answers later
    activity.runFrameBoundary();
    EXPECT_TRUE(GameSharing::DeliverPendingScore());
    EXPECT_EQ(GameSharing::localPlayerScore.load(), 90);
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed.load());
    EXPECT_TRUE(called);
    // Collecting the score asks for nothing more: no further delivery follows.
    activity.runFrameBoundary();
    EXPECT_FALSE(GameSharing::DeliverPendingScore());
}

}  // namespace
