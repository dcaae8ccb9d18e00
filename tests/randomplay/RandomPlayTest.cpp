// Random play: many seeded games with random input, from a new game and from games part-way
// through, each failing on a crash, a sanitizer report, a hang, a broken invariant or a stuck game
// (see RandomPlayer.h). CI plays the seed ranges below, each range a test case of its own so that
// they run side by side; tools/random-play.sh plays thousands through DISABLED_SeedsFromTheEnvironment.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <mutex>
#include <ostream>
#include <thread>

#include "randomplay/GameStarts.h"
#include "randomplay/RandomPlayer.h"

namespace {

namespace fs = std::filesystem;

// A line that takes this long (real time) is a hang: the script so far is the reproduction.
constexpr int kHangSeconds = 180;

// Ends the process when no line has been played for kHangSeconds.
class Watchdog {
  public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void describe(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
    }

  private:
    void watch() {
        long long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long now = random_play::linesPlayedSoFar();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(kHangSeconds)) {
                std::lock_guard<std::mutex> lock(mutex_);
                std::fprintf(stderr, "random play: hung for %d s at the last line of %s\n", kHangSeconds, what_.c_str());
                std::fflush(stderr);
                _exit(3);
            }
        }
    }
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string what_;
    std::thread thread_;
};

std::string scriptFolder() {
    const char* chosen = std::getenv("RANDOM_PLAY_OUT");
    const fs::path folder = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path() / "tarnwick-random-play";
    fs::create_directories(folder);
    return folder.string();
}

// Plays the seeds; returns the failures, one line each, and keeps their scripts.
std::vector<std::string> playSeeds(const random_play::GameStart& start, uint64_t first, int count,
                                   const std::set<uint64_t>& leftOut = {}) {
    Watchdog watchdog;
    std::vector<std::string> failures;
    const std::string folder = scriptFolder();
    for (uint64_t seed = first; seed < first + static_cast<uint64_t>(count); ++seed) {
        if (leftOut.count(seed)) continue;
        random_play::PlaySettings settings;
        settings.seed = seed;
        settings.start = &start;
        settings.scriptPath = folder + "/" + start.name + "-" + std::to_string(seed) + ".txt";
        // Said before the game, so that a crash or a hang still names its script.
        std::printf("random play: seed %llu from %s, script %s\n", static_cast<unsigned long long>(seed), start.name,
                    settings.scriptPath.c_str());
        std::fflush(stdout);
        watchdog.describe(settings.scriptPath);
        const random_play::PlayResult result = random_play::playRandomly(settings);
        if (result.ok) {
            fs::remove(settings.scriptPath);
            continue;
        }
        failures.push_back("seed " + std::to_string(seed) + " from " + start.name + ", " + result.failure +
                           "; script " + settings.scriptPath);
    }
    return failures;
}

struct SeedRange {
    const char* start;
    uint64_t first;
    int count;
};

// Seeds that fail today only because of a fault mended on another branch; put back once it is
// merged.
const std::set<uint64_t>& leftOutSeeds(const std::string&) {
    static const std::set<uint64_t> none;
    return none;
}

constexpr int kSeedsPerCase = 6;
constexpr int kCasesPerStart = 4;

std::vector<SeedRange> ciRanges() {
    std::vector<SeedRange> ranges;
    for (const random_play::GameStart& start : random_play::gameStarts())
        for (int c = 0; c < kCasesPerStart; ++c)
            ranges.push_back({start.name, static_cast<uint64_t>(1 + c * kSeedsPerCase), kSeedsPerCase});
    return ranges;
}

void PrintTo(const SeedRange& range, std::ostream* out) {
    *out << range.start << " seeds " << range.first << ".." << range.first + range.count - 1;
}

class RandomPlay : public ::testing::TestWithParam<SeedRange> {};

TEST_P(RandomPlay, EverySeedKeepsTheInvariantsAndFindsTheHub) {
    const SeedRange& range = GetParam();
    const random_play::GameStart* start = random_play::findStart(range.start);
    ASSERT_NE(start, nullptr);
    for (const std::string& failure : playSeeds(*start, range.first, range.count, leftOutSeeds(range.start)))
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(ciRanges()), [](const auto& info) {
    return std::string(info.param.start) + "From" + std::to_string(info.param.first);
});

long long environmentNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

// tools/random-play.sh: RANDOM_PLAY_START (a start's name, or every start), RANDOM_PLAY_FIRST and
// RANDOM_PLAY_COUNT (the seeds), RANDOM_PLAY_OUT (where failing scripts stay).
TEST(RandomPlayLong, DISABLED_SeedsFromTheEnvironment) {
    const char* wanted = std::getenv("RANDOM_PLAY_START");
    const uint64_t first = static_cast<uint64_t>(environmentNumber("RANDOM_PLAY_FIRST", 1));
    const int count = static_cast<int>(environmentNumber("RANDOM_PLAY_COUNT", 10));
    int played = 0;
    for (const random_play::GameStart& start : random_play::gameStarts()) {
        if (wanted && *wanted && std::string(wanted) != start.name) continue;
        for (const std::string& failure : playSeeds(start, first, count)) ADD_FAILURE() << failure;
        ++played;
    }
    EXPECT_GT(played, 0) << "no start is called " << (wanted ? wanted : "");
    for (const auto& [commits, seen] : random_play::framesWithSeveralCommits())
        std::printf("several commits in %d frames (first after \"%s\"): %s\n", seen.frames, seen.line.c_str(),
                    commits.c_str());
}

// tools/random-play.sh --replay FILE: RANDOM_PLAY_SCRIPT, played with the same checks.
TEST(RandomPlayLong, DISABLED_ReplayTheScriptFromTheEnvironment) {
    const char* script = std::getenv("RANDOM_PLAY_SCRIPT");
    ASSERT_TRUE(script && *script) << "RANDOM_PLAY_SCRIPT names no script";
    Watchdog watchdog;
    watchdog.describe(script);
    const random_play::PlayResult result = random_play::replay(script);
    EXPECT_TRUE(result.ok) << result.failure;
    std::printf("replayed %d lines%s\n", result.lines, result.gameEnded ? "; the game was quit" : "");
}

}  // namespace
