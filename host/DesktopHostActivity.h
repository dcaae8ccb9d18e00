// The desktop's stand-in for the phone's host activity. It answers the static methods the game
// calls on the activity class: the game service (leaderboards and achievements, recorded in a
// score file beside the save and in the log) and cloud backup and restore (a backup file beside
// the save). Like the phone's host, it calls the game's native entry points back asynchronously:
// at the next frame boundary, never inside the game's own call.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/ScoreBook.h"

namespace rt {
class KeyValueStore;
}

namespace host {

class DesktopHostActivity {
  public:
    // `saveDir` holds the store; the backup and the score file go beside it. Without a folder
    // (empty) scores are kept in memory and backups are refused.
    DesktopHostActivity(rt::KeyValueStore& store, const std::string& saveDir);
    ~DesktopHostActivity();
    DesktopHostActivity(const DesktopHostActivity&) = delete;
    DesktopHostActivity& operator=(const DesktopHostActivity&) = delete;

    // Reads the score file and registers every method on rt::HostBridge.
    void install();
    // Removes the methods again (callbacks still pending are dropped).
    void uninstall();

    // Runs the entry-point calls that became due since the last frame. The runners call it at
    // every frame boundary, before the frame.
    void runFrameBoundary();
    size_t pendingCallbacks() const { return pending_.size(); }

    const std::string& backupPath() const { return backupPath_; }
    ScoreBook& scoreBook() { return scoreBook_; }
    // The leaderboard and achievement the next score or progress goes to (-1: none chosen yet).
    int currentLeaderboard() const { return currentLeaderboard_; }
    int currentAchievement() const { return currentAchievement_; }

  private:
    void openLeaderboard(int leaderboard);
    void submitScore(int score);
    void showLeaderboard();
    void openAchievement(int achievement);
    void updateAchievement(int percent);
    void showAchievements();
    void cloudSave();
    void cloudLoad();
    int collectScore() const;
    void requestScore();
    void later(std::function<void()> callback);

    rt::KeyValueStore& store_;
    std::string backupPath_;
    ScoreBook scoreBook_;
    int currentLeaderboard_ = -1;
    int currentAchievement_ = -1;
    std::vector<std::pair<std::string, std::string>> registered_;  // method name and signature
    std::vector<std::function<void()>> pending_;
};

}  // namespace host
