/*
 * Runs tables of argument lists through the parser and checks each outcome: a run with its
 * options, the help, or an error whose text names the culprit. The environment reaches the parser
 * as a lookup function built from a map, so a case decides which home and display variables are
 * found. A second stage hands the parsed options to host::runSettings, with a fixed time and seed,
 * to check what each kind of run is given. The driver choice and the default save folder are
 * checked directly, through the same sort of lookup.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/CommandLine.h"
#include "host/HostInfo.h"
#include "host/RunSettings.h"
#include "host/VideoDrivers.h"

namespace {

using host::CommandLine;

// The lambda keeps its own copy of the map, so the lookup stays valid after this call returns. A
// name that is not in the map gives an empty string, so an unset variable and one set to nothing
// look the same to the code under test.
CommandLine::Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables](const std::string& name) {
        auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    };
}

// A desktop session: a home and a display.
const CommandLine::Environment kHomeOnly = environmentOf({{"HOME", "/home/smith"}, {"DISPLAY", ":0"}});

// Rows fill this by position, so a field moved or inserted here shifts the meaning of the columns
// in the table below.
struct GoodCase {
    const char* what;
    std::vector<std::string> arguments;
    bool headless;
    std::string script;
    std::string saveDir;
    // Tells a folder named by the player from the default one: with no arguments saveDir already
    // holds a path, yet this stays false.
    bool saveDirGiven;
    std::string assets;  // empty: the source tree's
    std::string language;
    // The value alone cannot say this: "--seed 0" and no seed at all both leave seed at 0.
    bool seedGiven;
    uint64_t seed;
};

// An option takes its value from the next argument or after an equals sign. Paths and the language
// come back as typed: rel/dir stays relative and ko_KR.UTF-8 keeps its suffix. When an option is
// repeated the last value stands, so fr followed by es gives es.
TEST(CommandLine, ReadsEveryOptionInEitherSpelling) {
    // kHomeOnly sets no XDG_DATA_HOME, so the default is built from HOME: /home/smith followed by
    // /.local/share/tarnwick.
    const std::string home = "/home/smith/.local/share/tarnwick";
    // clang-format off
    const GoodCase cases[] = {
        // what, arguments, headless, script, save folder, given, assets, language, seed given, seed
        {"nothing: the window on the player's save", {}, false, "", home, false, "", "", false, 0},
        {"headless", {"--headless"}, true, "", home, false, "", "", false, 0},
        {"a script", {"--script", "first.txt"}, false, "first.txt", home, false, "", "", false, 0},
        {"headless script", {"--headless", "--script=run.txt"}, true, "run.txt", home, false, "", "", false, 0},
        {"save folder", {"--save-dir", "/tmp/s"}, false, "", "/tmp/s", true, "", "", false, 0},
        {"save folder with =", {"--save-dir=rel/dir"}, false, "", "rel/dir", true, "", "", false, 0},
        {"assets", {"--assets", "/opt/a"}, false, "", home, false, "/opt/a", "", false, 0},
        {"language", {"--lang", "ko_KR.UTF-8"}, false, "", home, false, "", "ko_KR.UTF-8", false, 0},
        {"seed zero", {"--seed", "0"}, false, "", home, false, "", "", true, 0},
        {"largest seed", {"--seed=18446744073709551615"}, false, "", home, false, "", "", true, UINT64_MAX},
        {"the later of two wins", {"--lang", "fr", "--lang", "es"}, false, "", home, false, "", "es", false, 0},
        {"everything", {"--headless", "--script", "s", "--save-dir", "d", "--assets", "a", "--lang", "ja",
                        "--seed", "42"}, true, "s", "d", true, "a", "ja", true, 42},
    };
    // clang-format on
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine::Result result = CommandLine::parse(c.arguments, kHomeOnly);
        // A refused row ends the whole test here, before its options are compared, and prints the
        // parser's own message.
        ASSERT_EQ(result.status, CommandLine::Status::Run) << result.error;
        const CommandLine::Options& o = result.options;
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.scriptPath, c.script);
        EXPECT_EQ(o.saveDir, c.saveDir);
        EXPECT_EQ(o.saveDirGiven, c.saveDirGiven);
        EXPECT_EQ(o.assetRoot, c.assets.empty() ? std::string(host::defaultAssetRoot()) : c.assets);
        EXPECT_EQ(o.language, c.language);
        EXPECT_EQ(o.seedGiven, c.seedGiven);
        EXPECT_EQ(o.seed, c.seed);
    }
}

// The last row puts an unknown option ahead of --help and still expects the help, so the parser
// may not settle on the first error before it has looked for --help or -h in the rest.
TEST(CommandLine, HelpWinsWhereverItStands) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"--headless", "-h"}, {"--bogus", "--seed", "3", "--help"}}) {
        EXPECT_EQ(CommandLine::parse(arguments, kHomeOnly).status, CommandLine::Status::Help);
    }
}

TEST(CommandLine, RefusesBadArgumentsWithAReason) {
    struct BadCase {
        std::vector<std::string> arguments;
        // A piece the error text must contain, not the whole message, so the wording around it can
        // change freely.
        const char* mentions;
    };
    // An option without its value is blamed by name, a bad value by the value itself. "--script="
    // counts as having no value, and 18446744073709551616 is one more than a 64-bit seed can hold.
    // The bad clock starts come with --headless so that they fail for their value; "--clock-start
    // 0" comes without it and fails because the run would be in a window.
    const BadCase cases[] = {
        {{"--script"}, "--script"},
        {{"--script="}, "--script"},
        {{"--save-dir"}, "--save-dir"},
        {{"--assets"}, "--assets"},
        {{"--lang"}, "--lang"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "12x"}, "12x"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
        {{"--headless=yes"}, "--headless"},
        {{"--fullscreen"}, "--fullscreen"},
        {{"-x"}, "-x"},
        {{"script.txt"}, "script.txt"},
        {{"--tz"}, "--tz"},
        {{"--tz", "Mars/Olympus"}, "Mars/Olympus"},
        {{"--tz", "../../etc/passwd"}, "../../etc/passwd"},
        {{"--tz", "/etc/localtime"}, "/etc/localtime"},
        {{"--clock-start"}, "--clock-start"},
        {{"--clock-start", "-5", "--headless"}, "-5"},
        {{"--clock-start", "soon", "--headless"}, "soon"},
        {{"--clock-start", "253402300800", "--headless"}, "253402300800"},
        {{"--clock-start", "0"}, "window run"},
        {{"--lang", "xx"}, "'xx'"},
        {{"--lang=klingon_KL"}, "'klingon_KL'"},
        {{"--seed", "1\x1b[2J"}, "'1\\x1b[2J'"},  // control bytes are echoed escaped
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const CommandLine::Result result = CommandLine::parse(c.arguments, kHomeOnly);
        EXPECT_EQ(result.status, CommandLine::Status::Error);
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
    EXPECT_NE(CommandLine::usageLine().find("--save-dir DIR"), std::string::npos);
}

TEST(CommandLine, ReadsTheTimeZoneAndTheClockStart) {
    const CommandLine::Result result =
        CommandLine::parse({"--headless", "--tz", "Asia/Seoul", "--clock-start=1800000000"}, kHomeOnly);
    ASSERT_EQ(result.status, CommandLine::Status::Run) << result.error;
    EXPECT_EQ(result.options.timeZone, "Asia/Seoul");
    EXPECT_TRUE(result.options.clockStartGiven);
    EXPECT_EQ(result.options.clockStart, 1800000000);
    // Zero is a valid start once the run is scripted; the same value was refused above for a
    // window run. The scripted run needs no --headless for this.
    EXPECT_EQ(CommandLine::parse({"--script", "s", "--clock-start", "0", "--tz=UTC"}, kHomeOnly).status,
              CommandLine::Status::Run);
    // With neither option given, the empty zone and the false flag leave the choice to
    // host::runSettings, which picks by the kind of run.
    const CommandLine::Result none = CommandLine::parse({}, kHomeOnly);
    EXPECT_TRUE(none.options.timeZone.empty());
    EXPECT_FALSE(none.options.clockStartGiven);
}

// A script without --save-dir gets the fixed script clock, so with seed 1 and UTC it starts the
// same way each time. On a real save its clock starts at the current time instead, unless
// --clock-start says otherwise. A headless run without a script takes the current time and the
// time seed, and a window run keeps the zone empty unless one is given.
TEST(RunSettings, TheSaveTheSeedTheClockAndTheZoneFollowTheKindOfRun) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool throwaway;
        bool gameClock;
        int64_t clockStart;  // 0: not compared (a window run keeps the real clock)
        uint64_t seed;
        const char* zone;
    };
    // The time and the seed are passed in rather than read from the system, and they differ from
    // the other values in the table, so a mismatch shows which source was used: 77 is the time
    // seed, 1 the script default, 9 the one given.
    const int64_t now = 1900000000;
    const uint64_t timeSeed = 77;
    // clang-format off
    const Case cases[] = {
        {"a window run", {}, false, false, 0, timeSeed, ""},
        {"a window run in a zone", {"--tz", "Europe/Paris"}, false, false, 0, timeSeed, "Europe/Paris"},
        {"a script on a throwaway save", {"--script", "s"}, true, true, host::kScriptClockStart, 1, "UTC"},
        {"a script on a real save", {"--script", "s", "--save-dir", "d"}, false, true, now, 1, "UTC"},
        {"a script on a real save at a given start", {"--script", "s", "--save-dir", "d", "--clock-start", "5"},
         false, true, 5, 1, "UTC"},
        {"a script in a zone with a seed", {"--script", "s", "--tz", "Asia/Seoul", "--seed", "9"}, true, true,
         host::kScriptClockStart, 9, "Asia/Seoul"},
        {"a headless smoke run", {"--headless"}, true, true, now, timeSeed, "UTC"},
        {"a headless run at a given start", {"--headless", "--clock-start", "100"}, true, true, 100, timeSeed,
         "UTC"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine::Result parsed = CommandLine::parse(c.arguments, kHomeOnly);
        ASSERT_EQ(parsed.status, CommandLine::Status::Run) << parsed.error;
        const host::GameSession::Settings settings = host::runSettings(parsed.options, now, timeSeed);
        // An empty folder is how the settings ask for a throwaway save. The parsed options still
        // hold the default folder under HOME for such a run, so host::runSettings has to drop it,
        // or a script would play on the player's own save.
        EXPECT_EQ(settings.saveDir.empty(), c.throwaway);
        EXPECT_EQ(settings.gameClock, c.gameClock);
        if (c.clockStart) { EXPECT_EQ(settings.clockStart, c.clockStart); }
        EXPECT_EQ(settings.seed, c.seed);
        EXPECT_EQ(settings.timeZone, c.zone);
    }
}

// A script alone still plays in a window, so it needs a display as much as a plain run does.
// DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER each satisfies the check. A headless run passes with
// no variables at all, not even HOME.
TEST(CommandLine, AWindowRunWithoutADisplayPointsToHeadless) {
    struct Case {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> variables;
        bool refused;
    };
    const Case cases[] = {
        {{}, {{"HOME", "/h"}}, true},
        {{"--script", "s.txt"}, {{"HOME", "/h"}}, true},
        {{"--headless"}, {{"HOME", "/h"}}, false},
        {{"--headless", "--script", "s.txt"}, {}, false},
        {{}, {{"HOME", "/h"}, {"DISPLAY", ":1"}}, false},
        {{}, {{"HOME", "/h"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{}, {{"HOME", "/h"}, {"SDL_VIDEODRIVER", "offscreen"}}, false},
    };
    for (const Case& c : cases) {
        const CommandLine::Result result = CommandLine::parse(c.arguments, environmentOf(c.variables));
        EXPECT_EQ(result.status == CommandLine::Status::Error, c.refused) << result.error;
        if (c.refused) {
            EXPECT_NE(result.error.find("--headless"), std::string::npos) << result.error;
        }
    }
}

// The window asks SDL only for the drivers of the display named, never its offscreen fallback; a
// driver the player chose is taken as it stands.
TEST(VideoDrivers, FollowTheDisplayTheEnvironmentNames) {
    struct Case {
        std::map<std::string, std::string> variables;
        const char* drivers;
        // True when SDL_VIDEODRIVER made the choice. It outranks a display that is also set: with
        // DISPLAY :1 and offscreen, the drivers are offscreen alone.
        bool chosen;
        // The variables and values the choice came from, as readable text; two displays are joined
        // with "or", in the same order as their drivers.
        const char* display;
    };
    const Case cases[] = {
        {{}, "", false, ""},
        {{{"DISPLAY", ":1"}}, "x11", false, "DISPLAY :1"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, "wayland", false, "WAYLAND_DISPLAY wayland-0"},
        {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "x11,wayland",
         false,
         "DISPLAY :1 or WAYLAND_DISPLAY wayland-0"},
        {{{"DISPLAY", ":1"}, {"SDL_VIDEODRIVER", "offscreen"}},
         "offscreen",
         true,
         "SDL_VIDEODRIVER offscreen"},
    };
    for (const Case& c : cases) {
        const host::VideoDrivers video = host::videoDriversFor(environmentOf(c.variables));
        EXPECT_EQ(video.drivers, c.drivers);
        EXPECT_EQ(video.chosen, c.chosen) << c.drivers;
        EXPECT_EQ(video.display, c.display);
    }
}

// XDG_DATA_HOME counts only as an absolute path. A relative or empty one falls back to HOME, so
// relative/data does not end up under whatever folder the program was started in. With neither
// variable the result is empty, which the next test builds on.
TEST(CommandLine, DefaultSaveFolderFollowsTheDataHome) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string expected;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/smith"}}, "/data/tarnwick"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/smith"}}, "/home/smith/.local/share/tarnwick"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/smith"}}, "/home/smith/.local/share/tarnwick"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::defaultSaveDir(environmentOf(c.variables)), c.expected);
}

TEST(CommandLine, AWindowRunWithoutAnySaveFolderAsksForOne) {
    // The display is set so that the run gets past the display check; otherwise that refusal would
    // hide the one about the save folder.
    const CommandLine::Environment empty = environmentOf({{"DISPLAY", ":0"}});
    const CommandLine::Result window = CommandLine::parse({}, empty);
    EXPECT_EQ(window.status, CommandLine::Status::Error);
    EXPECT_NE(window.error.find("--save-dir"), std::string::npos);
    // Scripted and headless runs need none: they play on a throwaway save.
    EXPECT_EQ(CommandLine::parse({"--headless"}, empty).status, CommandLine::Status::Run);
    EXPECT_EQ(CommandLine::parse({"--script", "s.txt"}, empty).status, CommandLine::Status::Run);
    // A folder given by hand stands in for the missing default, so the window run is accepted
    // without HOME.
    EXPECT_EQ(CommandLine::parse({"--save-dir", "x"}, empty).status, CommandLine::Status::Run);
}

}  // namespace
