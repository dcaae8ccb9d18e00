// The desktop executable's command line: what to run (window, headless, a script), where the save
// and the assets are, and the language and random seed to start with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

class CommandLine {
  public:
    struct Options {
        bool headless = false;
        std::string scriptPath;  // empty: no script
        // Where the store lives. When not given it is the player's data folder for a window run;
        // scripted and headless runs then play on a throwaway save (see saveDirGiven).
        std::string saveDir;
        bool saveDirGiven = false;
        std::string assetRoot;
        std::string language;  // empty: the device language from the environment
        uint64_t seed = 0;
        bool seedGiven = false;
        // The zone local time is read in; empty: the fixed one for scripted and headless runs, the
        // system's for a window run.
        std::string timeZone;
        // Where a scripted or headless run's game clock starts (epoch seconds).
        int64_t clockStart = 0;
        bool clockStartGiven = false;
        // Shows the game's diagnostics on standard error too, not only warnings and errors.
        bool verbose = false;
    };

    enum class Status { Run, Help, Error };
    struct Result {
        Status status = Status::Run;
        Options options;
        std::string error;  // for Status::Error: what was wrong, one line
    };

    // Reads one environment variable; empty when it is not set.
    using Environment = std::function<std::string(const std::string&)>;

    // `arguments` are the words after the program name. `environment` defaults to the process's.
    static Result parse(const std::vector<std::string>& arguments, const Environment& environment = {});

    // The player's data folder: $XDG_DATA_HOME/tarnwick (an absolute XDG_DATA_HOME only), else
    // $HOME/.local/share/tarnwick; empty when neither is known.
    static std::string defaultSaveDir(const Environment& environment);

    static std::string usageLine();
    // The usage line and one line per option, for --help.
    static std::string helpText();
};

}  // namespace host
