/*
 * Turns the words of the command line into a Result that says run, show help or report an error.
 * Parsing first looks for a help request, then reads the words from left to right, and checks
 * combinations of options once the whole line is known. The first problem found ends the parse
 * with a one-line message. The environment is reached through a function argument, so a caller can
 * supply its own variables in place of the process's.
 */
#include "host/CommandLine.h"

#include <cstdlib>

#include "host/HostInfo.h"
#include "host/Printable.h"
#include "host/TimeZone.h"
#include "host/VideoDrivers.h"
#include "runtime/platform/Language.h"

namespace host {

namespace {

// getenv gives null for an unset variable, which a std::string must not be built from; unset and
// empty therefore look the same to the callers.
std::string processEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
}

// The last second of the year 9999: later clock starts are surely typing errors.
constexpr uint64_t kLatestClockStart = 253402300799ULL;

// A whole number from 0 up to `largest`.
bool parseWholeNumber(const std::string& text, uint64_t largest, uint64_t* number) {
    // Twenty digits are enough for the largest 64-bit value. Leading zeros count towards the
    // length, so 21 zeros are refused.
    if (text.empty() || text.size() > 20) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests for overflow before multiplying, since unsigned arithmetic would wrap silently.
        // With a largest of 25, "25" passes because (25 - 5) / 10 = 2 is not below 2, and "26"
        // fails because (25 - 6) / 10 = 1 is. `largest` must be at least 9, or the subtraction
        // itself could wrap.
        if (value > (largest - digit) / 10) return false;
        value = value * 10 + digit;
    }
    *number = value;
    return true;
}

// Starts from a new Result, so options read before the error are not handed back.
CommandLine::Result failure(const std::string& message) {
    CommandLine::Result result;
    result.status = CommandLine::Status::Error;
    result.error = message;
    return result;
}

}  // namespace

std::string CommandLine::defaultSaveDir(const Environment& environment) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const std::string xdg = environment("XDG_DATA_HOME");
    // The empty test comes first because front() must not be called on an empty string. With
    // XDG_DATA_HOME=data and HOME=/home/aria the answer is /home/aria/.local/share/tarnwick.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/tarnwick";
    const std::string home = environment("HOME");
    if (!home.empty()) return home + "/.local/share/tarnwick";
    return std::string();
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& arguments,
                                       const Environment& environment) {
    // An empty std::function tests false, and calling one would throw; the process's environment
    // takes its place.
    const Environment env = environment ? environment : Environment(processEnvironment);
    Result result;
    Options& options = result.options;
    options.assetRoot = defaultAssetRoot();
    // Asking for help is answered whatever else the line holds.
    for (const std::string& word : arguments) {
        // This pass looks at raw words, so "--script --help" also asks for help and does not name
        // a script. The options returned with it hold only the default asset folder.
        if (word == "--help" || word == "-h") {
            result.status = Status::Help;
            return result;
        }
    }

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string word = arguments[i];
        // "--name=value" and "--name value" both work.
        std::string inlineValue;
        bool hasInlineValue = false;
        // Only the first equals sign splits the word: "--save-dir=/a=b" becomes "--save-dir" with
        // the value "/a=b". Words without two leading dashes stay whole.
        const size_t equals = word.find('=');
        if (word.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = word.substr(equals + 1);
            hasInlineValue = true;
            word = word.substr(0, equals);
        }
        // Fetches the current option's value, from the same word or from the next one. Taking the
        // next word advances `i`, so the outer loop does not read it again as an option. That word
        // is taken even when it starts with a dash. False means there was no value or an empty
        // one, as in "--seed=".
        const auto takeValue = [&](std::string* value) {
            if (hasInlineValue) {
                *value = inlineValue;
            } else {
                if (i + 1 >= arguments.size()) return false;
                *value = arguments[++i];
            }
            return !value->empty();
        };

        if (word == "--headless" || word == "--verbose") {
            // Without this, "--headless=no" would switch headless on.
            if (hasInlineValue) return failure(word + " takes no value");
            if (word == "--headless") options.headless = true;
            if (word == "--verbose") options.verbose = true;
            continue;
        }
        std::string value;
        if (word == "--script") {
            if (!takeValue(&value)) return failure("--script needs a FILE");
            options.scriptPath = value;
        } else if (word == "--save-dir") {
            if (!takeValue(&value)) return failure("--save-dir needs a DIR");
            options.saveDir = value;
            options.saveDirGiven = true;
        } else if (word == "--assets") {
            if (!takeValue(&value)) return failure("--assets needs a DIR");
            options.assetRoot = value;
        } else if (word == "--lang") {
            if (!takeValue(&value)) return failure("--lang needs a CODE");
            if (rt::Language::fromCode(value) == rt::LanguageType::OTHER)
                return failure("--lang wants a language code such as ko, ja, zh, en, fr or es, not '" +
                               printable(value, kEchoedWordCharacters) + "'");
            options.language = value;
        } else if (word == "--seed") {
            if (!takeValue(&value)) return failure("--seed needs a number N");
            // Any 64-bit value is a valid seed, 0 included, so `seedGiven` is what tells a chosen
            // 0 from the default.
            if (!parseWholeNumber(value, UINT64_MAX, &options.seed))
                return failure("--seed wants a whole number from 0 up, not '" +
                               printable(value, kEchoedWordCharacters) + "'");
            options.seedGiven = true;
        } else if (word == "--tz") {
            if (!takeValue(&value)) return failure("--tz needs a ZONE");
            if (!isKnownTimeZone(value))
                return failure("--tz wants UTC or a zone name such as Europe/Paris, not '" +
                               printable(value, kEchoedWordCharacters) + "'");
            options.timeZone = value;
        } else if (word == "--clock-start") {
            if (!takeValue(&value)) return failure("--clock-start needs EPOCH seconds");
            uint64_t start = 0;
            if (!parseWholeNumber(value, kLatestClockStart, &start))
                return failure("--clock-start wants epoch seconds from 0 to " +
                               std::to_string(kLatestClockStart) + ", not '" +
                               printable(value, kEchoedWordCharacters) + "'");
            // The cast cannot overflow, because the parse has bounded the number by
            // kLatestClockStart, far below the signed 64-bit limit.
            options.clockStart = static_cast<int64_t>(start);
            options.clockStartGiven = true;
        } else if (word.rfind("-", 0) == 0) {
            // An inline value has been cut off by now, so "--foo=1" is reported as "--foo". A lone
            // dash ends up here as well.
            return failure("unknown option '" + printable(word, kEchoedWordCharacters) + "'");
        } else {
            return failure("unexpected argument '" + printable(word, kEchoedWordCharacters) + "'");
        }
    }

    // Worked out after the loop so that the order of the options does not matter: "--clock-start 0
    // --script f" is as good as the reverse.
    const bool interactive = !options.headless && options.scriptPath.empty();
    if (interactive && options.clockStartGiven)
        return failure(
            "--clock-start sets the game clock of a --script or --headless run; a window run keeps real "
            "time");
    if (!options.saveDirGiven) {
        // Filled in for scripted and headless runs too, but `saveDirGiven` stays false, and that
        // flag is how the caller knows the folder was not chosen by the user. Finding no folder is
        // an error only for a window run.
        options.saveDir = defaultSaveDir(env);
        if (interactive && options.saveDir.empty())
            return failure("no save folder: neither XDG_DATA_HOME nor HOME is set; give --save-dir DIR");
    }
    // Without a display SDL could still open a window nobody sees; say what to do instead. A chosen
    // video driver (a dummy or offscreen one) is taken as meant.
    if (!options.headless && videoDriversFor(env).drivers.empty()) return failure(kNoDisplayMessage);
    // The status is still Run, the default it was created with.
    return result;
}

std::string CommandLine::usageLine() {
    return "usage: tarnwick [--headless] [--script FILE] [--save-dir DIR] [--assets DIR] [--lang CODE] "
           "[--seed N] [--tz ZONE] [--clock-start EPOCH] [--verbose] [--help]";
}

// The defaults quoted here are plain text and not taken from the code; a change to the save folder
// or to an option must be repeated here.
std::string CommandLine::helpText() {
    return usageLine() +
           "\n"
           "  --headless       no window; without --script, plays 10 s of game time and exits\n"
           "  --script FILE    runs the script (see the README's Scripts) against the game clock, then\n"
           "                   exits (0, or 1 on a script error or an expectation that fails)\n"
           "  --save-dir DIR   where the save lives (default $XDG_DATA_HOME/tarnwick, else\n"
           "                   ~/.local/share/tarnwick); scripted and headless runs without it play on\n"
           "                   a throwaway save\n"
           "  --assets DIR     the asset folder (default the source tree's assets)\n"
           "  --lang CODE      the device language, as in LANG (ko, ja, zh, en, fr, es); default from\n"
           "                   LC_ALL, LC_MESSAGES or LANG\n"
           "  --seed N         seeds the random numbers (default the time; 1 for a script)\n"
           "  --tz ZONE        the time zone of local time (default UTC for scripted and headless\n"
           "                   runs, the system's for a window run)\n"
           "  --clock-start EPOCH  where a scripted or headless run's clock starts (default: a script\n"
           "                   on a throwaway save at 2026-12-31 00:00 UTC, anything else at the real time)\n"
           "  --verbose        shows the game's diagnostics on standard error too; they always go to\n"
           "                   tarnwick.log beside the save (the run before's in tarnwick.log.1)\n"
           "  --help           this text\n";
}

}  // namespace host
