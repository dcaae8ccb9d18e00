/*
 * Keeps best scores and achievement percentages in two maps and mirrors them in a line-based text
 * file. load() fills the maps and sets damaged_ when part of the file could not be used;
 * submitScore() and updateAchievement() store a new or better value and call save(), which
 * rewrites the whole file from the maps. load() therefore has to run before the first submission,
 * or the entries already on disk are replaced by the few submitted since. The flag set by load()
 * makes the next save() copy the old file aside first.
 */
#include "host/ScoreBook.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "runtime/platform/Log.h"

namespace host {

namespace {

// The word must be consumed to its end, so "12x" fails at the 'x'. The INT_MIN and INT_MAX tests
// matter where long is wider than int. *value is written only on success.
bool parseInt(const std::string& word, int* value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    *value = static_cast<int>(parsed);
    return true;
}

int clampPercent(int percent) {
    return percent < 0 ? 0 : percent > 100 ? 100 : percent;
}

}  // namespace

ScoreBook::ScoreBook(std::string path) : path_(std::move(path)) {}

void ScoreBook::load() {
    scores_.clear();
    achievements_.clear();
    damaged_ = false;
    std::error_code ec;
    // A missing file returns with damaged_ still false, so the first save() has nothing to copy
    // aside.
    if (!std::filesystem::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        rt::warn("ScoreBook: cannot read %s; starting with no scores", path_.c_str());
        damaged_ = true;
        return;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string kind, idWord, valueWord, extra;
        words >> kind;
        if (kind.empty() || kind[0] == '#') continue;
        words >> idWord >> valueWord >> extra;
        int id = 0, value = 0;
        const bool known = kind == "leaderboard" || kind == "achievement";
        // A fourth word lands in extra, so "leaderboard 3 500 x" is refused whole instead of being
        // read as 500. Words missing from the line stay empty and fail in parseInt().
        if (!known || !parseInt(idWord, &id) || !parseInt(valueWord, &value) || !extra.empty()) {
            rt::warn("ScoreBook: %s line %d is not an entry; skipped", path_.c_str(), lineNumber);
            damaged_ = true;
            continue;
        }
        // Should an entry appear twice, the better value wins.
        if (kind == "leaderboard") {
            auto found = scores_.find(id);
            if (found == scores_.end() || value > found->second) scores_[id] = value;
        } else {
            // The subscript creates the entry at 0, so an achievement listed with 0 or less still
            // counts as recorded.
            int& percent = achievements_[id];
            percent = std::max(percent, clampPercent(value));
        }
    }
}

int ScoreBook::bestScore(int leaderboard) const {
    auto found = scores_.find(leaderboard);
    return found == scores_.end() ? 0 : found->second;
}

int ScoreBook::achievementPercent(int achievement) const {
    auto found = achievements_.find(achievement);
    return found == achievements_.end() ? 0 : found->second;
}

bool ScoreBook::submitScore(int leaderboard, int score) {
    auto found = scores_.find(leaderboard);
    if (found != scores_.end() && score <= found->second) return false;
    scores_[leaderboard] = score;
    // The score stays in the map even when this fails, and the next save that succeeds writes it
    // out.
    save();
    return true;
}

bool ScoreBook::updateAchievement(int achievement, int percent) {
    percent = clampPercent(percent);
    // achievementPercent() gives 0 for an unknown id too, so the count() test is what lets a first
    // report of 0 percent be stored.
    if (percent <= achievementPercent(achievement) && achievements_.count(achievement)) return false;
    achievements_[achievement] = percent;
    save();
    return true;
}

bool ScoreBook::save() {
    if (path_.empty()) return false;  // no save folder: the scores live in memory only
    std::error_code ec;
    if (damaged_) {
        // Keep what could not be read before the file is replaced.
        std::filesystem::copy_file(path_, damagedCopyPath(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            rt::warn("ScoreBook: cannot keep the damaged %s aside: %s", path_.c_str(), ec.message().c_str());
        else
            rt::warn("ScoreBook: the damaged file was kept as %s", damagedCopyPath().c_str());
        // Cleared so that a later save() does not copy the rewritten file over the damaged one
        // kept aside.
        damaged_ = false;
    }
    // Written beside and renamed over, so a crash mid-write never leaves half a file.
    const std::string temporary = path_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            rt::warn("ScoreBook: cannot write %s", temporary.c_str());
            return false;
        }
        out << "# Best scores and achievements recorded by the desktop host\n";
        for (const auto& [id, score] : scores_) out << "leaderboard " << id << ' ' << score << '\n';
        for (const auto& [id, percent] : achievements_) out << "achievement " << id << ' ' << percent << '\n';
        // Pushes the buffered lines out now, so a failed write shows in the stream's state before
        // the rename replaces the good file.
        out.flush();
        if (!out) {
            rt::warn("ScoreBook: writing %s failed", temporary.c_str());
            return false;
        }
    }
    std::filesystem::rename(temporary, path_, ec);
    if (ec) {
        rt::warn("ScoreBook: cannot replace %s: %s", path_.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace host
