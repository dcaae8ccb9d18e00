#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/TempFolder.h"

namespace {

// The executable run in a folder of its own with a small, known environment; its standard error
// goes to a file there.
class Executable {
  public:
    Executable(const TempFolder& folder, std::vector<std::string> arguments,
               std::vector<std::string> environment)
        : folder_(folder) {
        environment.push_back("TMPDIR=" + folder.path());
        environment.push_back("HOME=" + folder.path());
        environment.push_back("SDL_AUDIODRIVER=dummy");
        arguments.insert(arguments.begin(), TARNWICK_EXECUTABLE);
        pid_ = fork();
        if (pid_ == 0) {
            std::vector<char*> argv, envp;
            for (std::string& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            for (std::string& e : environment) envp.push_back(e.data());
            envp.push_back(nullptr);
            if (!freopen(folder.file("stderr.txt").c_str(), "w", stderr)) _exit(127);
            if (!freopen("/dev/null", "w", stdout)) _exit(127);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }

    // The wait status once it has ended.
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        return status;
    }
    // True, with the wait status, once it has ended; false while it runs.
    bool ended(int* status) {
        if (done_) {
            *status = status_;
            return true;
        }
        done_ = waitpid(pid_, &status_, WNOHANG) == pid_;
        *status = status_;
        return done_;
    }
    pid_t pid() const { return pid_; }
    std::string errors() const { return TempFolder::read(folder_.file("stderr.txt")); }

  private:
    const TempFolder& folder_;
    pid_t pid_ = -1;
    bool done_ = false;
    int status_ = 0;
};

std::vector<std::string> throwawayFolders(const TempFolder& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().rfind("tarnwick-run-", 0) == 0)
            out.push_back(entry.path().string());
    return out;
}

std::string lastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

TEST(Executable, AStopSignalEndsTheRunAndRemovesTheThrowawaySave) {
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(stop);
        TempFolder folder;
        const std::string script = folder.write("long.txt", "wait 31536000\n");
        Executable run(folder, {"--headless", "--script", script, "--verbose"}, {});
        bool started = false;
        for (int i = 0; i < 500 && !started; ++i) {
            started = !throwawayFolders(folder).empty() &&
                      run.errors().find("playing on a throwaway save") != std::string::npos;
            if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(started) << run.errors();
        kill(run.pid(), stop);
        const int status = run.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << run.errors();
        EXPECT_EQ(WTERMSIG(status), stop);
        EXPECT_TRUE(throwawayFolders(folder).empty());
        EXPECT_NE(run.errors().find("stopped by signal"), std::string::npos) << run.errors();
    }
}

// Stop signals sent from the process's first moment through its launch: each run ends by it.
TEST(Executable, AStopSignalDuringTheLaunchEndsTheRunByIt) {
    int duringTheLaunch = 0;
    for (int delayMs = 0; delayMs <= 60; delayMs += 3) {
        SCOPED_TRACE(delayMs);
        TempFolder folder;
        const std::string script = folder.write("long.txt", "wait 31536000\n");
        Executable run(folder, {"--headless", "--script", script}, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(run.pid(), SIGTERM);
        const int status = run.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status) << ": " << run.errors();
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
        EXPECT_TRUE(throwawayFolders(folder).empty());
        if (run.errors().find("during the launch") != std::string::npos) ++duringTheLaunch;
    }
    std::printf("%d of 21 signals landed during the launch\n", duringTheLaunch);
}

TEST(Executable, ARunWhoseSaveCannotBeKeptSaysSoLast) {
    TempFolder folder;
    const std::string notAFolder = folder.write("taken", "a file where the save folder would be");
    const std::string script = folder.write("short.txt", "wait 0.1\n");
    Executable run(folder, {"--headless", "--script", script, "--save-dir", notAFolder}, {});
    EXPECT_EQ(WEXITSTATUS(run.wait()), 0);
    EXPECT_EQ(lastLine(run.errors()),
              "tarnwick: this run's progress was not kept: no save could be opened in " + notAFolder);

    // A throwaway save is not meant to be kept, and a kept one is: neither says it.
    Executable throwaway(folder, {"--headless", "--script", script}, {});
    EXPECT_EQ(WEXITSTATUS(throwaway.wait()), 0);
    EXPECT_EQ(throwaway.errors().find("not kept"), std::string::npos);
    Executable kept(folder, {"--headless", "--script", script, "--save-dir", folder.file("save")}, {});
    EXPECT_EQ(WEXITSTATUS(kept.wait()), 0);
    EXPECT_EQ(kept.errors().find("not kept"), std::string::npos) << kept.errors();
}

// Without its texts the game would play on with blank labels: a missing asset folder, or a text
// table that cannot be read or is not one, stops the run at once with a line naming it.
TEST(Executable, AnAssetFolderOrTextTableItCannotReadStopsTheRunNamingIt) {
    struct Case {
        const char* name;
        void (*spoil)(const std::string& xmlFolder);
        const char* named;  // the end of the last line
    };
    const Case cases[] = {
        {"random bytes",
         [](const std::string& xml) {
             std::string noise(3000, '\0');
             for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
             std::ofstream(xml + "/LeagueText.xml", std::ios::binary | std::ios::trunc) << noise;
         },
         "xml/LeagueText.xml: it is not XML"},
        {"missing", [](const std::string& xml) { std::filesystem::remove(xml + "/UIText.xml"); },
         "xml/UIText.xml: cannot be read"},
        {"another table",
         [](const std::string& xml) {
             std::filesystem::copy_file(xml + "/StageText.xml", xml + "/ItemText.xml",
                                        std::filesystem::copy_options::overwrite_existing);
         },
         "xml/ItemText.xml: it holds no <Root><ItemNameText>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string xml = folder.file("assets/xml");
        std::filesystem::create_directories(xml);
        for (const auto& entry : std::filesystem::directory_iterator(std::string(TARNWICK_ASSETS) + "/xml"))
            std::filesystem::copy_file(entry.path(), xml + "/" + entry.path().filename().string());
        c.spoil(xml);
        Executable run(folder, {"--headless", "--assets", folder.file("assets")}, {});
        const int status = run.wait();
        ASSERT_TRUE(WIFEXITED(status)) << run.errors();
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string last = lastLine(run.errors());
        EXPECT_EQ(last.rfind("tarnwick: " + folder.file("assets"), 0), 0u) << last;
        EXPECT_NE(last.find(c.named), std::string::npos) << last;
        EXPECT_TRUE(throwawayFolders(folder).empty());
    }
    TempFolder folder;
    Executable run(folder, {"--headless", "--assets", folder.file("no-assets")}, {});
    EXPECT_EQ(WEXITSTATUS(run.wait()), 1);
    EXPECT_EQ(lastLine(run.errors()),
              "tarnwick: the asset folder " + folder.file("no-assets") + " does not exist");
}

TEST(Executable, BadArgumentsAndAMissingDisplayExitAtOnceWithTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* mentions;
    };
    const Case cases[] = {
        {{}, "--headless"},
        {{"--script", "whatever.txt"}, "--headless"},
        {{"--headless", "--lang", "xx"}, "--lang wants"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Executable run(folder, c.arguments, {});  // no DISPLAY, no WAYLAND_DISPLAY, no video driver
        const int status = run.wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << run.errors();
        EXPECT_NE(run.errors().find(c.mentions), std::string::npos) << run.errors();
        EXPECT_NE(run.errors().find("usage: tarnwick"), std::string::npos) << run.errors();
    }
}

// A display that is named but does not answer (no X server behind DISPLAY) is not a reason to play
// in a window nobody sees: the run ends at once and points to --headless.
TEST(Executable, AWindowRunOnADisplayThatDoesNotAnswerEndsAtOnce) {
    int number = 4000;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
    const std::string display = ":" + std::to_string(number);
    TempFolder folder;
    // A session bus address, as a desktop session has one: without it libdbus (which SDL starts)
    // tries to find the bus through the X display, and that attempt leaks a buffer the sanitizer
    // build reports.
    Executable run(folder, {},
                   {"DISPLAY=" + display, "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder.file("no-bus")});
    int status = 0;
    for (int i = 0; i < 500 && !run.ended(&status); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!run.ended(&status)) {
        kill(run.pid(), SIGKILL);
        run.wait();
        FAIL() << "still running after 10 s: " << run.errors();
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(run.errors(), "tarnwick: cannot open a window on DISPLAY " + display +
                                " (x11 not available); use --headless to play without a window\n");
}

// The game's own diagnostics go to the log file beside the save; a clean run prints nothing on the
// terminal unless asked to with --verbose.
TEST(Executable, DiagnosticsGoToTheLogBesideTheSaveAndToTheTerminalOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        TempFolder folder;
        const std::string script = folder.write("short.txt", "wait 3\n");
        std::vector<std::string> arguments = {"--headless", "--script", script, "--save-dir",
                                              folder.file("save")};
        if (verbose) arguments.push_back("--verbose");
        Executable run(folder, arguments, {});
        ASSERT_EQ(WEXITSTATUS(run.wait()), 0) << run.errors();
        const std::string log = TempFolder::read(folder.file("save/tarnwick.log"));
        for (const char* line : {"=======LOAD_XML===========", "tarnwick: the save is in"}) {
            EXPECT_NE(log.find(line), std::string::npos) << line;
            EXPECT_EQ(run.errors().find(line) != std::string::npos, verbose) << line;
        }
        if (!verbose) {
            EXPECT_EQ(run.errors(), "");
        }
    }
}

// The sound and font libraries are opened when first needed: a headless run that shows only the
// logo loads neither; one that goes on past the title to texts loads the font library, still no mixer.
TEST(Executable, AHeadlessRunLoadsTheFontLibraryOnlyForText) {
    struct Case {
        const char* script;
        bool fonts;
    };
    const Case cases[] = {{"# the logo's first frame only\n", false}, {"wait 3\ntap 320 568\nwait 3\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempFolder folder;
        const std::string script = folder.write("run.txt", c.script);
        Executable run(folder, {"--headless", "--script", script}, {"LD_DEBUG=files"});
        const int status = run.wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.errors();
        const std::string loads = run.errors();
        EXPECT_EQ(loads.find("libSDL2_ttf") != std::string::npos, c.fonts);
        EXPECT_EQ(loads.find("libSDL2_mixer"), std::string::npos);
    }
}

}  // namespace
