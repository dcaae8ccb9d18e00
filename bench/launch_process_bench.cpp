// The headless launch as a player's machine runs it, a whole process: the executable loaded with
// its libraries, the store of an existing save opened, the texts parsed and the logo's first frame
// drawn; against bare_start, the same three libraries doing the least a launch does. Library
// loading is part of the figure, which is why these run as processes. A third figure launches a
// long game's save and plays on to the hub.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LongGameStore.h"
#include "runtime/platform/KeyValueStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A save folder made by one run of the game, and a script that ends after the first frame.
struct LaunchFolder {
    fs::path root = fs::temp_directory_path() / ("launch-bench-" + std::to_string(::getpid()));
    LaunchFolder() {
        fs::remove_all(root);
        fs::create_directories(root / "save");
        std::ofstream(root / "first-frame.txt") << "# the logo's first frame only\n";
    }
    ~LaunchFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

int run(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> gameLaunch(const LaunchFolder& folder) {
    return {TARNWICK_EXECUTABLE, "--headless",      "--script", (folder.root / "first-frame.txt").string(),
            "--assets",          TARNWICK_ASSETS,   "--lang",   "en",
            "--save-dir",        (folder.root / "save").string()};
}

void BM_HeadlessProcessToTheLogosFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LaunchFolder folder;
    if (run(gameLaunch(folder)) != 0) state.SkipWithError("the game did not launch");  // makes the save
    for (auto _ : state)
        if (run(gameLaunch(folder)) != 0) state.SkipWithError("the game did not launch");
}
BENCHMARK(BM_HeadlessProcessToTheLogosFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_BareProcessStart(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    LaunchFolder folder;
    if (run(gameLaunch(folder)) != 0) state.SkipWithError("the game did not launch");  // the same save
    const std::string save = (folder.root / "save" / "save.db").string();
    const std::string texts = std::string(TARNWICK_ASSETS) + "/xml";
    for (auto _ : state)
        if (run({BARE_START_EXECUTABLE, texts, save}) != 0) state.SkipWithError("the bare start failed");
}
BENCHMARK(BM_BareProcessStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// A long game's save (level 42, 400 events, every line and recipe in use: bench/LongGameStore.h)
// and the road from the launch through the title into the hub.
struct LongSaveFolder : LaunchFolder {
    LongSaveFolder() {
        bench::fillLongGame();
        rt::KeyValueStore::getInstance().backupTo((root / "save" / "save.db").string());
        rt::KeyValueStore::getInstance().open(":memory:");
        std::ofstream(root / "to-the-hub.txt") << "wait 2\ntap 320 568\nwait 1.5\nexpect text Room\n";
    }
};

double secondsOf(const std::vector<std::string>& words, bool* ok) {
    const auto start = std::chrono::steady_clock::now();
    *ok = run(words) == 0 && *ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Launch to the hub on the long save, each run paired with a bare start on the same save (the
// least a launch to the logo does): the counters give each side's time and their ratio.
void BM_LongSaveToTheHubVsBareStart(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LongSaveFolder folder;
    std::vector<std::string> game = gameLaunch(folder);
    game[3] = (folder.root / "to-the-hub.txt").string();
    const std::vector<std::string> bare = {BARE_START_EXECUTABLE, std::string(TARNWICK_ASSETS) + "/xml",
                                           (folder.root / "save" / "save.db").string()};
    bool ok = true;
    secondsOf(game, &ok);  // the first run settles the save (its first load's writes)
    double gameSeconds = 0.0, bareSeconds = 0.0;
    for (auto _ : state) {
        gameSeconds += secondsOf(game, &ok);
        bareSeconds += secondsOf(bare, &ok);
    }
    if (!ok) state.SkipWithError("a run failed");
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameSeconds * 1000.0 / n;
    state.counters["bare_ms"] = bareSeconds * 1000.0 / n;
    state.counters["ratio"] = gameSeconds / bareSeconds;
}
BENCHMARK(BM_LongSaveToTheHubVsBareStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
