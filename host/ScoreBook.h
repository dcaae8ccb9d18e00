// The desktop's own record of the game service: the best score of each leaderboard and the
// progress of each achievement, kept in a small text file beside the save and written at once.
//
// The file has one entry a line, "leaderboard <id> <best score>" or "achievement <id> <percent>",
// and "#" comment lines. A damaged file is read as far as it makes sense; before it is first
// written again it is copied aside (".damaged"), so nothing that was recorded is lost.
#pragma once

#include <map>
#include <string>

namespace host {

class ScoreBook {
  public:
    explicit ScoreBook(std::string path);

    // Reads the file; a missing file is an empty book. Unreadable lines are logged and skipped.
    void load();

    // Keeps the score when it beats the best one of that leaderboard (or is its first). Returns
    // whether it became the best; a new best is written at once.
    bool submitScore(int leaderboard, int score);
    // Keeps the highest progress of an achievement, clamped to 0..100 (100: unlocked). Returns
    // whether it changed; a change is written at once.
    bool updateAchievement(int achievement, int percent);

    bool hasScore(int leaderboard) const { return scores_.count(leaderboard) != 0; }
    // The best score, or 0 when the leaderboard has none.
    int bestScore(int leaderboard) const;
    // 0 for an achievement never reported.
    int achievementPercent(int achievement) const;
    const std::map<int, int>& scores() const { return scores_; }
    const std::map<int, int>& achievements() const { return achievements_; }
    const std::string& path() const { return path_; }
    // Where a damaged file is kept.
    std::string damagedCopyPath() const { return path_ + ".damaged"; }

  private:
    bool save();

    std::string path_;
    std::map<int, int> scores_;
    std::map<int, int> achievements_;
    bool damaged_ = false;
};

}  // namespace host
