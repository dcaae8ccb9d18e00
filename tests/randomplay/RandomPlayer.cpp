/*
 * Drives one game a script line at a time, the lines picked by a seeded generator in playRandomly
 * or read from a file in replay. Both hand their lines to a Run, which writes each line to its
 * script, plays it in a PlayedGame and checks the invariants, and which adds the way-out lines
 * itself. The choice of a line depends on what the screen shows, so the dice and the game advance
 * together. The first failure, or the end of the game, stops the run and stands in its result. Two
 * records outlive a run and cover the whole process: the count of lines played and the frames with
 * several commits.
 */
#include "randomplay/RandomPlayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <typeinfo>

#include "host/EditBoxTyping.h"
#include "host/ScreenQuery.h"
#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "randomplay/Invariants.h"
#include "randomplay/PlayedGame.h"
#include "randomplay/RunningLayer.h"
#include "randomplay/WayOut.h"
#include "runtime/ui/MenuItem.h"
#include "support/StoreCommits.h"

namespace random_play {

namespace {

// Atomic because the test's watchdog thread reads it while the game plays. It is not reset between
// games, so a change in it means progress, whichever game made it.
std::atomic<long long> linesPlayed{0};

std::map<std::string, CommitsSeen>& commitsSeen() {
    static std::map<std::string, CommitsSeen> seen;
    return seen;
}

// The commits of a frame, when there were several: each commit's keys, sorted and without repeats.
std::string severalCommits() {
    const std::vector<std::vector<std::string>> commits = store_commits::takeCommits();
    if (commits.size() < 2) return std::string();
    std::string shown;
    // Each commit is copied so that it can be sorted. The text is the key in commitsSeen(), so the
    // order of writing must not matter: commits of B, A, B and then C give "A B | C". At most
    // eight keys of a commit are shown, so commits that differ only after the eighth share an
    // entry.
    for (std::vector<std::string> keys : commits) {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        if (!shown.empty()) shown += " | ";
        for (size_t i = 0; i < keys.size() && i < 8; ++i) shown += (i ? " " : "") + keys[i];
        if (keys.size() > 8) shown += " ...";
    }
    return shown;
}

// The area anywhere() draws from; its middle is the 320, 568 that the way out taps.
constexpr float kWidth = 640.0f;
constexpr float kHeight = 1136.0f;

class Dice {
  public:
    explicit Dice(uint64_t seed) : engine_(seed) {}
    // A whole number in [low, high].
    int whole(int low, int high) { return low + static_cast<int>(engine_() % static_cast<uint64_t>(high - low + 1)); }
    // A real number in [low, high).
    double real(double low, double high) {
        // The top 53 bits of a draw, divided by 2 to the 53rd, give a fraction from 0 up to but
        // not including 1, which a double holds exactly.
        return low + (high - low) * static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    }
    bool chance(double p) { return real(0.0, 1.0) < p; }

  private:
    std::mt19937_64 engine_;
};

// The rounded text is what gets played, not the value drawn, so a replay of the script gets the
// same numbers. A wait drawn as 0.04 is played as 0.0.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string point(const rt::Vec2& at) {
    return number(at.x) + " " + number(at.y);
}

rt::Vec2 anywhere(Dice& dice) {
    return rt::Vec2(static_cast<float>(dice.real(0.0, kWidth)), static_cast<float>(dice.real(0.0, kHeight)));
}

// Something the screen shows, a button more likely than a picture or a text; its touch point.
bool somethingShown(Dice& dice, rt::Vec2* at) {
    // A button goes in three times, anything else once: with one button and three texts the button
    // is picked in 3 of 6 cases.
    std::vector<rt::Node*> shown;
    for (rt::Node* node : host::ScreenQuery::nodesInDrawOrder()) {
        const bool button = dynamic_cast<rt::MenuItem*>(node) != nullptr;
        if (!button && host::ScreenQuery::pictureOf(node).empty() && host::ScreenQuery::textOf(node).empty()) continue;
        if (!host::ScreenQuery::isReallyVisible(node)) continue;
        for (int copies = button ? 3 : 1; copies > 0; --copies) shown.push_back(node);
    }
    // Here `at` is left unset, so the caller must choose a point of its own.
    if (shown.empty()) return false;
    *at = host::ScreenQuery::touchPoint(shown[static_cast<size_t>(dice.whole(0, static_cast<int>(shown.size()) - 1))]);
    return true;
}

// One to six pieces, some of them two or three bytes long in UTF-8, so that typing and backspace
// meet characters longer than a byte. The 11 below is the last index of kPieces and must follow
// its length.
std::string randomName(Dice& dice) {
    static const char* const kPieces[] = {"a", "ri", "Bro", "m", "é", "ß", "名", "ka", "Z", "0", "-", "tt"};
    std::string name;
    for (int n = dice.whole(1, 6); n > 0; --n) name += kPieces[dice.whole(0, 11)];
    return name;
}

// The exit question's Yes ends the game: while it is up, the player answers with the back key.
bool exitQuestionShown() {
    // The layer is checked first, so UIManager is asked only while the hub is running.
    return runningLayer<MainScene>() && UIManager::getInstance()->exitShown != 0;
}

// One random line (or a few that belong together, joined by new lines).
std::string randomLines(Dice& dice) {
    if (exitQuestionShown()) return "key back";
    if (host::EditBoxTyping::isTyping()) {
        // Half the picks type, a fifth delete and a fifth press enter. The remaining 9 falls
        // through to the ordinary lines below, so taps and the back key also happen in the middle
        // of typing.
        const int pick = dice.whole(0, 9);
        if (pick < 5) return "type " + randomName(dice);
        if (pick < 7) return "key backspace";
        if (pick < 9) return "enter";
    }
    // The limits below are cumulative: under 38 taps something shown, 38 to 51 taps anywhere, 52
    // to 61 drags, and so on. Changing one limit also changes the share of the branch after it.
    const int pick = dice.whole(0, 99);
    rt::Vec2 at;
    if (pick < 38) {
        if (!somethingShown(dice, &at)) at = anywhere(dice);
        return "tap " + point(at);
    }
    if (pick < 52) return "tap " + point(anywhere(dice));
    if (pick < 62) {
        // Mostly up and down, as a list is scrolled; from what is shown or anywhere.
        if (!somethingShown(dice, &at) || dice.chance(0.3)) at = anywhere(dice);
        // The end is not clamped to the screen: a drag from y 1000 can end near 1700.
        const rt::Vec2 to(at.x + static_cast<float>(dice.real(-40.0, 40.0)), at.y + static_cast<float>(dice.real(-700.0, 700.0)));
        return "drag " + point(at) + " " + point(to) + " " + number(dice.real(0.05, 0.8));
    }
    if (pick < 69) return "key back";
    if (pick < 86) return "wait " + number(dice.real(0.1, 3.0));
    if (pick < 90) return "wait " + number(dice.real(3.0, 40.0));
    // Returned as one string so that no other random line comes between leaving and returning;
    // Run::play splits it.
    if (pick < 94) return "background\nwait " + number(dice.real(0.0, 3.0)) + "\nforeground";
    // Time away, from a minute to a day, most often short.
    return "away " + std::to_string(static_cast<int>(std::exp(dice.real(std::log(30.0), std::log(90000.0)))));
}

class Run {
  public:
    Run(const std::vector<std::string>& presets, const std::string& scriptPath, const std::string& header)
        : game_(presets, [this] { return afterFrame(); }), script_(scriptPath, std::ios::trunc) {
        script_ << header;
        for (const std::string& preset : presets) script_ << preset << "\n";
        script_.flush();
        store_commits::takeCommits();  // the presets' and the launch's
    }

    bool started() const { return game_.started(); }

    // Plays the lines (one or more, joined by new lines); false once the run has failed or ended.
    bool play(const std::string& lines) {
        size_t from = 0;
        // With `<=` an empty string still plays as one empty line; the break below ends the loop
        // after the last piece.
        while (from <= lines.size()) {
            const size_t end = lines.find('\n', from);
            const std::string line = lines.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!playOne(line)) return false;
            if (end == std::string::npos) break;
            from = end + 1;
        }
        return true;
    }

    // The fixed way out: true once the hub is reached.
    bool wayOut(int lines) {
        // The hub is checked before each line, so a game already there plays none, and once more
        // after the last line. When play() returns false the reason is already in the result, so
        // nothing is added here.
        for (int step = 0; step < lines; ++step) {
            if (atHub()) return true;
            if (!play(wayOutLine(step))) return false;
        }
        if (atHub()) return true;
        fail("stuck: the way out did not reach the hub in " + std::to_string(lines) + " lines; " + whereTheGameIs());
        return false;
    }

    void fail(const std::string& why) {
        // The first failure is kept; a later one would hide the line that caused it.
        if (!result.ok) return;
        result.ok = false;
        result.failure = "after line " + std::to_string(result.lines) + " (" + lastLine_ + "): " + why;
    }

    // Says at the end of the script what happened.
    void close() {
        // The leading # makes replay() skip this line.
        script_ << "# " << (result.ok ? (result.gameEnded ? "the game was quit here" : "every check held") : result.failure)
                << "\n";
    }

    PlayResult result;

  private:
    bool afterFrame() {
        if (!countCommits_) return true;
        const std::string commits = severalCommits();
        if (!commits.empty()) {
            CommitsSeen& seen = commitsSeen()[commits];
            // A new entry starts at zero frames, so only the first frame with these commits sets
            // the line.
            if (seen.frames++ == 0) seen.line = lastLine_;
        }
        return true;
    }

    // For the trace: what a tap line's touch would reach, before it is played.
    static std::string tapTarget(const std::string& line) {
        float x = 0, y = 0;
        if (std::sscanf(line.c_str(), "tap %f %f", &x, &y) != 2) return std::string();
        const host::ScreenQuery::Hit hit = host::ScreenQuery::hitTest(rt::Vec2(x, y));
        if (!hit.node) return " -> nothing";
        std::string what = host::ScreenQuery::pictureOf(hit.node) + host::ScreenQuery::textOf(hit.node);
        return " -> " + std::string(typeid(*hit.node).name()) + (what.empty() ? "" : " " + what);
    }

    bool playOne(const std::string& line) {
        // Looked up before the line is played, since the tap may change the screen.
        const std::string target = trace_ ? tapTarget(line) : std::string();
        script_ << line << "\n";
        script_.flush();
        // Set before the line is played, because afterFrame() runs during it and names this line.
        lastLine_ = line;
        ++result.lines;
        // Counted before playing, so during a hang the number stands still and the watchdog's time
        // runs out.
        ++linesPlayed;
        std::string error;
        switch (game_.play(line, &error)) {
            case PlayedGame::Result::Failed:
                fail("the line failed: " + error);
                return false;
            case PlayedGame::Result::Ended:
                // Quitting is no failure: `ok` stays true, and the invariants are not checked on a
                // game that has ended.
                result.gameEnded = true;
                return false;
            case PlayedGame::Result::Going:
                break;
        }
        if (trace_)
            std::printf("%5d %-40s %s%s\n", result.lines, line.c_str(), whereTheGameIs(false).c_str(), target.c_str());
        const std::string broken = brokenInvariant();
        if (!broken.empty()) {
            fail(broken);
            return false;
        }
        return true;
    }

    PlayedGame game_;
    std::ofstream script_;
    // RANDOM_PLAY_TRACE=1: where the game is after each line, on standard output.
    const bool trace_ = std::getenv("RANDOM_PLAY_TRACE") != nullptr;
    // Only the variable's presence counts; even an empty value or 0 turns the counting on.
    const bool countCommits_ = std::getenv("RANDOM_PLAY_COMMITS") != nullptr;
    std::string lastLine_;
};

}  // namespace

// `settings.start` must be set, as it is read at once.
PlayResult playRandomly(const PlaySettings& settings) {
    const std::string header = "# Random play: seed " + std::to_string(settings.seed) + " from the start " +
                               settings.start->name +
                               ". A run that stops without a last line saying what happened crashed or hung at "
                               "its last line.\n";
    Run run(settings.start->presets, settings.scriptPath, header);
    if (!run.started()) {
        run.fail("the game did not start");
        return run.result;
    }
    Dice dice(settings.seed);
    for (int round = 0; round < settings.rounds && run.result.ok && !run.result.gameEnded; ++round) {
        bool going = true;
        // This counts picks, not script lines: a trip to the background is one pick but adds three
        // to `result.lines`.
        for (int n = 0; n < settings.linesPerRound && going; ++n) going = run.play(randomLines(dice));
        // The return value is not needed: a failed or ended way out shows in the result, which the
        // outer loop tests.
        if (going) run.wayOut(settings.wayOutLines);
    }
    run.close();
    return run.result;
}

long long linesPlayedSoFar() {
    return linesPlayed.load();
}

// This is the live map, without a lock, so read it when no game is being played on another thread.
const std::map<std::string, CommitsSeen>& framesWithSeveralCommits() {
    return commitsSeen();
}

PlayResult replay(const std::string& scriptPath, int wayOutLines) {
    std::ifstream in(scriptPath);
    std::vector<std::string> presets, lines;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        (line.rfind("preset", 0) == 0 ? presets : lines).push_back(line);
    }
    // The replay writes a script of its own beside the one it read, which stays as it was.
    Run run(presets, scriptPath + ".replayed", "# Replayed from " + scriptPath + "\n");
    if (!run.started()) {
        run.fail("the game did not start");
        return run.result;
    }
    bool going = true;
    // A script from playRandomly already holds its way-out lines, so they are replayed as
    // recorded; the way out below then starts again from step 0.
    for (size_t i = 0; i < lines.size() && going; ++i) going = run.play(lines[i]);
    if (going) run.wayOut(wayOutLines);
    run.close();
    return run.result;
}

}  // namespace random_play
