// The log's levels and its file: a player's terminal shows warnings only, the file beside the save
// every line, and the ALSA library's own error printing is sent to the log.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "TempFolder.h"
#include "runtime/platform/AlsaErrors.h"
#include "runtime/platform/Log.h"

namespace {

// What `write` printed on standard error (file descriptor 2, as a library writes it).
std::string standardErrorOf(const TempFolder& folder, const std::function<void()>& write) {
    const std::string path = folder.file("stderr.txt");
    std::fflush(stderr);
    const int saved = dup(2);
    FILE* capture = std::fopen(path.c_str(), "w");
    dup2(fileno(capture), 2);
    write();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(capture);
    return TempFolder::read(path);
}

class LogLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        sink.setEcho(true);
        sink.setEchoLevel(rt::LogLevel::Warning);
        sink.clear();
    }
    void TearDown() override {
        sink.setFile(std::string());
        sink.setEchoLevel(rt::LogLevel::Warning);
    }
    rt::LogSink& sink = rt::LogSink::getInstance();
    TempFolder folder;
};

TEST_F(LogLevels, TheTerminalShowsWarningsUnlessAskedForEverything) {
    struct Case {
        rt::LogLevel shown;
        const char* expected;
    };
    for (const Case& c : {Case{rt::LogLevel::Warning, "a warning 2\n"},
                          Case{rt::LogLevel::Diagnostic, "a diagnostic 1\na warning 2\n"}}) {
        sink.setEchoLevel(c.shown);
        EXPECT_EQ(standardErrorOf(folder,
                                  [] {
                                      rt::log("a diagnostic %d", 1);
                                      rt::warn("a warning %d", 2);
                                  }),
                  c.expected);
    }
    // Both are kept for the tests, whatever is shown.
    EXPECT_EQ(sink.count("a diagnostic 1"), 2u);
    EXPECT_EQ(sink.count("a warning 2"), 2u);
}

TEST_F(LogLevels, TheFileHoldsEveryLineFromTheStartAndKeepsTheRunBefore) {
    const std::string path = folder.file("tarnwick.log");
    folder.write("tarnwick.log", "the run before\n");
    rt::log("before the file");
    ASSERT_TRUE(sink.setFile(path));
    standardErrorOf(folder, [] {
        rt::log("a diagnostic");
        rt::warn("a warning");
        rt::logOnce("log-test-once", "said once");
        rt::logOnce("log-test-once", "said once");
    });
    sink.setFile(std::string());
    rt::log("after the file");
    EXPECT_EQ(TempFolder::read(path), "before the file\na diagnostic\na warning\nsaid once\n");
    EXPECT_EQ(TempFolder::read(path + ".1"), "the run before\n");
}

TEST_F(LogLevels, AFileThatCannotBeWrittenIsRefused) {
    EXPECT_FALSE(sink.setFile(folder.file("no-such-folder/tarnwick.log")));
    rt::warn("still logged");
    EXPECT_TRUE(sink.contains("still logged"));
}

// An error inside the ALSA library (here an unknown device, as on a machine without a sound card)
// reaches the log, not the terminal.
TEST_F(LogLevels, AlsaErrorsGoToTheLog) {
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) GTEST_SKIP() << "no ALSA library on this machine";
    using PcmOpen = int (*)(void** pcm, const char* name, int stream, int mode);
    auto pcmOpen = reinterpret_cast<PcmOpen>(SDL_LoadFunction(alsa, "snd_pcm_open"));
    ASSERT_NE(pcmOpen, nullptr);
    rt::routeAlsaErrorsToTheLog();
    void* pcm = nullptr;
    const std::string printed =
        standardErrorOf(folder, [&] { EXPECT_LT(pcmOpen(&pcm, "tarnwick_no_such_device", 0, 0), 0); });
    EXPECT_EQ(printed, "");
    EXPECT_EQ(sink.count("ALSA: "), 1u);
    EXPECT_TRUE(sink.contains("tarnwick_no_such_device"))
        << (sink.lines().empty() ? "" : sink.lines().back());
}

}  // namespace
