// The bridge to the host activity: leaderboard scores, achievements, the service's screens, cloud
// backup and restore, and the score the host delivers on request. All static.
#pragma once

#include <atomic>
#include <functional>
#include <string>

class GameSharing {
  public:
    GameSharing() = delete;

    static constexpr const char* kActivityClass = "com/velmora/tarnwick/AppActivity";

    static void initGameSharing();  // does nothing; kept as the title scene's first step
    // Asks the host whether its game service is available; false when it cannot be reached.
    static bool IsGPGAvailable();
    static void SubmitScore(int score, int leaderboard);
    static void ShowLeaderboards(int leaderboard);
    static void UnlockAchivement(int achievement);
    static void ShowAchievementsUI();
    static void CloudSave();
    static void CloudLoad();

    // Present, called by nothing in play.
    static void RequestCurrentScoreFromLeaderboard(int leaderboard, std::function<void()> callback);
    static void ExitGame();
    static void SetErrorHandler(std::function<void()> handler);
    static void ActivateStdErrorHandler();
    static void ShowMoreGames();
    static void ShowRate();
    static void ShowSNS();
    static void OpenAppLink(int index);
    static void UnityAdsShow();
    static void CancelNoti();
    static void AdMob() {}
    static void UnityAdsCanShow() {}
    static void SettingNoti() {}

    // The host's score-ready entry point, from whichever thread the host uses: only notes that a
    // score is waiting. The score reaches the game's state in DeliverPendingScore.
    static void NoteScoreReady();
    // On the user-interface thread: when the host has reported a score, collects it, stores it in
    // localPlayerScore, clears the request flag and runs the stored callback. Returns whether a
    // score was delivered.
    static bool DeliverPendingScore();

    static std::atomic<int> localPlayerScore;
    static std::atomic<bool> requestIsBeingProcessed;
    static std::function<void()> requestCallback;  // touched on the user-interface thread only
    static std::function<void()> errorHandler;

  private:
    static std::atomic<int> scoresWaiting;
};
