/*
 * Turns the text of a scripted session into a list of commands and stops at the first line it
 * cannot accept. Script::load reads a file and hands its bytes to Script::parse, which splits them
 * into lines, skips blank and comment lines and gives the rest to parseLine. The helpers report by
 * string: empty means good, anything else is the reason, which parse wraps with the line number
 * and an echo of the line. Words split at blanks choose the command, while names and texts are cut
 * from the raw line so that their inner spacing survives. A failed parse or load leaves the script
 * without commands.
 */
#include "host/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host/Printable.h"
#include "host/ScriptText.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/render/Utf8.h"

namespace host {

namespace {

// No wait, drag or trip away lasts longer than a year of game time: a longer one is a typing error
// that would otherwise run for hours.
constexpr double kLongestSeconds = 365.0 * 24.0 * 3600.0;
// Three bytes long; the compare and the substr(3) in parse both count on that length.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A word of the line as a message shows it.
std::string shown(const std::string& word) {
    return "'" + printable(word, kEchoedWordCharacters) + "'";
}

// The cast drops the decimals std::to_string would print for a double, so the limit reads
// "31536000 s". Callers test with >, so exactly a year is still accepted.
std::string tooLong(const std::string& what) {
    return what + " cannot be longer than a year (" +
           std::to_string(static_cast<long long>(kLongestSeconds)) + " s)";
}

// A plain comparison rather than std::isdigit, which must not be given the negative value a
// non-ASCII byte has where char is signed.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain decimal number, the whole word: an optional minus, digits, and a point with digits after
// it. Nothing else, not even what the line does not show (a NUL byte), an exponent or hexadecimal.
bool parseNumber(const std::string& word, double* value) {
    size_t at = word.size() > 0 && word[0] == '-' ? 1 : 0;
    const size_t digits = at;
    while (at < word.size() && isDigit(word[at])) ++at;
    // At least one digit must come before any point: "-", ".5" and an empty word all end here.
    if (at == digits) return false;
    if (at < word.size() && word[at] == '.') {
        // Steps over the point first, so that "5." finds no digit after it and is refused, while
        // "-2.50" goes on to the end of the word.
        const size_t fraction = ++at;
        while (at < word.size() && isDigit(word[at])) ++at;
        if (at == fraction) return false;
    }
    // strtod alone would stop quietly at the first odd character and read "12abc" as 12; requiring
    // the scan to reach the end refuses such a word before it is converted.
    if (at != word.size()) return false;
    const double parsed = std::strtod(word.c_str(), nullptr);
    // Digits alone can still overflow: a number some 400 digits long becomes infinity. *value is
    // written only on success.
    if (!std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

bool endsWithPng(const std::string& path) {
    // Five characters at least, so a bare ".png" is no file name; it also keeps size() - 4 from
    // wrapping around.
    if (path.size() < 5) return false;
    std::string tail = path.substr(path.size() - 4);
    // Lower-cased so that "a.PNG" passes too. std::tolower is undefined for a negative char, hence
    // the cast to unsigned char.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

// The blanks that operator>> splits words at, less the line feed, which getline has already
// removed. The two must agree, or afterWords would count words differently from the list parse
// builds.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The line after its first `count` words, without the blanks around it.
std::string afterWords(const std::string& line, size_t count) {
    // Blanks inside the rest are kept: for "expect text  Hello   world " and a count of 2 the
    // result is "Hello   world". A line with no more words gives an empty string. The '\r' of a
    // Windows line ending is trimmed as a blank.
    size_t i = 0;
    for (size_t word = 0; word < count; ++word) {
        while (i < line.size() && isBlank(line[i])) ++i;
        while (i < line.size() && !isBlank(line[i])) ++i;
    }
    while (i < line.size() && isBlank(line[i])) ++i;
    size_t end = line.size();
    while (end > i && isBlank(line[end - 1])) --end;
    return line.substr(i, end - i);
}

// A TEXT as the game shows it: in a script line "\n" stands for a line break (captions of two
// lines) and "\\" for a backslash, as a failed expectation lists the texts on screen. Any other
// backslash is a typing error, not a guess. Empty when good, else why not.
std::string unescapeText(const std::string& written, std::string* text) {
    // Clears the output before reading the input, so `written` must not refer to the same string
    // as `text`.
    text->clear();
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '\\') {
            *text += written[i];
            continue;
        }
        // Must come before written[i + 1] is looked at: a last backslash has no partner.
        if (i + 1 == written.size()) return "a TEXT cannot end in a lone backslash (a backslash is written \\\\)";
        const char next = written[i + 1];
        if (next != 'n' && next != '\\') {
            // UTF-8 continuation bytes have the form 10xxxxxx, which the 0xC0 mask picks out.
            // Without this loop the message would echo only the first byte of a character such as
            // "é".
            size_t end = i + 2;  // the whole character after the backslash
            while (end < written.size() && (static_cast<unsigned char>(written[end]) & 0xC0) == 0x80) ++end;
            return "after a backslash a TEXT has n (a line break) or another backslash, not " +
                   shown(written.substr(i + 1, end - i - 1));
        }
        *text += next == 'n' ? '\n' : '\\';
        // Skips the escaped character too, so two backslashes followed by n give one backslash and
        // the letter n, not a line break.
        ++i;
    }
    return std::string();
}

// A command whose argument is the rest of the line, taken as it stands: a picture's name.
std::string takeRest(const std::string& line, size_t words, const std::string& what, const std::string& usage,
                     Script::Kind kind, Script::Command* command) {
    // `words` counts the words that spell the command, such as 2 for "tap picture". The kind and
    // text are set even when the argument is missing; parse drops the command on an error.
    command->kind = kind;
    command->text = afterWords(line, words);
    if (command->text.empty()) return "'" + usage + "' needs " + what;
    return std::string();
}

// A command whose argument is the rest of the line read as a TEXT, escapes and all.
std::string takeText(const std::string& line, size_t words, const std::string& what, const std::string& usage,
                     Script::Kind kind, Script::Command* command) {
    if (std::string error = takeRest(line, words, what, usage, kind, command); !error.empty()) return error;
    // A copy is needed because unescapeText clears its output first and would otherwise wipe the
    // text it is about to read.
    const std::string written = command->text;
    if (std::string error = unescapeText(written, &command->text); !error.empty()) return error;
    // The check sees the text after its escapes are resolved, and its answer is passed on as this
    // function's error.
    return checkTextCells(command->text);
}

std::string parseExpect(const std::string& line, const std::vector<std::string>& words,
                        Script::Command* command) {
    // A missing word is read as an empty string, which matches no form, so a bare "expect" or
    // "expect no" falls through to the message at the end. The "no" forms skip three words of the
    // line instead of two.
    const std::string form = words.size() > 1 ? words[1] : std::string();
    const std::string negated = words.size() > 2 ? words[2] : std::string();
    if (form == "picture")
        return takeRest(line, 2, "a picture NAME", "expect picture", Script::Kind::ExpectPicture, command);
    if (form == "text") return takeText(line, 2, "a TEXT", "expect text", Script::Kind::ExpectText, command);
    if (form == "text-contains")
        return takeText(line, 2, "a TEXT", "expect text-contains", Script::Kind::ExpectTextContains, command);
    if (form == "no" && negated == "picture")
        return takeRest(line, 3, "a picture NAME", "expect no picture", Script::Kind::ExpectNoPicture,
                        command);
    if (form == "no" && negated == "text")
        return takeText(line, 3, "a TEXT", "expect no text", Script::Kind::ExpectNoText, command);
    if (form == "no" && negated == "text-contains")
        return takeText(line, 3, "a TEXT", "expect no text-contains", Script::Kind::ExpectNoTextContains,
                        command);
    return "'expect' is followed by picture, text, text-contains, no picture, no text or no text-contains";
}

// Reads one command line into `command`; an empty string when it is good, else why not.
std::string parseLine(const std::string& line, const std::vector<std::string>& words,
                      Script::Command* command) {
    // Needs at least one word; parse skips lines that have none before calling this.
    const std::string& name = words[0];
    const size_t arguments = words.size() - 1;
    // Reads exactly `count` numbers, the words after the command's name, into `out`. It does not
    // know the size of `out`, so the caller must provide room for them.
    const auto numbers = [&](size_t count, double* out) -> std::string {
        if (arguments != count)
            return shown(name) + " takes " + std::to_string(count) + " number" + (count == 1 ? "" : "s") +
                   ", not " + std::to_string(arguments);
        for (size_t i = 0; i < count; ++i)
            if (!parseNumber(words[i + 1], &out[i])) return shown(words[i + 1]) + " is not a number";
        return std::string();
    };
    // Five slots because drag takes the most numbers; a command with more needs a larger array.
    double n[5] = {};
    if (name == "wait") {
        command->kind = Script::Kind::Wait;
        if (std::string error = numbers(1, n); !error.empty()) return error;
        if (n[0] < 0.0) return "a wait cannot be negative";
        if (n[0] > kLongestSeconds) return tooLong("a wait");
        command->seconds = n[0];
    } else if (name == "tap" && arguments >= 1 && words[1] == "picture") {
        // This form and the next are tested before the plain tap, which would otherwise reject
        // "picture" as not a number. With no name after it, takeRest reports what is missing.
        return takeRest(line, 2, "a picture NAME", "tap picture", Script::Kind::TapPicture, command);
    } else if (name == "tap" && arguments >= 1 && words[1] == "text") {
        return takeText(line, 2, "a TEXT", "tap text", Script::Kind::TapText, command);
    } else if (name == "tap") {
        command->kind = Script::Kind::Tap;
        if (std::string error = numbers(2, n); !error.empty()) return error;
        // "tap 320 100" gives x = 320 and y = 100.
        command->x = static_cast<float>(n[0]);
        command->y = static_cast<float>(n[1]);
    } else if (name == "drag") {
        command->kind = Script::Kind::Drag;
        if (std::string error = numbers(5, n); !error.empty()) return error;
        if (n[4] < 0.0) return "a drag cannot take negative time";
        if (n[4] > kLongestSeconds) return tooLong("a drag");
        // "drag 320 600 320 300 0.4" starts at (320, 600), ends at (320, 300) and takes 0.4 s. A
        // time of 0 is accepted.
        command->x = static_cast<float>(n[0]);
        command->y = static_cast<float>(n[1]);
        command->toX = static_cast<float>(n[2]);
        command->toY = static_cast<float>(n[3]);
        command->seconds = n[4];
    } else if (name == "key") {
        // Starts as the back key; "backspace" replaces it below, and any other word, or more than
        // one, is refused.
        command->kind = Script::Kind::KeyBack;
        if (arguments == 1 && words[1] == "backspace")
            command->kind = Script::Kind::KeyBackspace;
        else if (arguments != 1 || words[1] != "back")
            return "the keys are 'key back' and 'key backspace'";
    } else if (name == "enter") {
        command->kind = Script::Kind::Enter;
        if (arguments != 0) return "'enter' takes nothing after it";
    } else if (name == "type") {
        // The line break test has to follow takeText: the raw line holds none, and one appears
        // only when the escape is resolved.
        if (std::string error = takeText(line, 1, "a TEXT to type", "type", Script::Kind::Type, command);
            !error.empty())
            return error;
        // The window's text input never carries a line break: the return key is 'enter'.
        if (command->text.find('\n') != std::string::npos)
            return "'type' cannot type a line break; the return key is 'enter'";
    } else if (name == "expect") {
        return parseExpect(line, words, command);
    } else if (name == "away") {
        command->kind = Script::Kind::Away;
        if (std::string error = numbers(1, n); !error.empty()) return error;
        if (n[0] < 0.0) return "'away' cannot be negative";
        if (n[0] > kLongestSeconds) return tooLong("'away'");
        command->seconds = n[0];
    } else if (name == "dump") {
        command->kind = Script::Kind::Dump;
        if (arguments != 1) return "'dump' takes one file name (no spaces)";
        // Taken from the split words, which is why a path with a space in it is refused above
        // rather than cut short.
        command->path = words[1];
    } else if (name == "save") {
        command->kind = Script::Kind::SaveValue;
        if (arguments != 1) return "'save' takes one KEY (no spaces)";
        command->text = words[1];
    } else if (name == "preset") {
        command->kind = Script::Kind::Preset;
        if (arguments != 2) return "'preset' takes a KEY and a whole number";
        double number = 0.0;
        if (!parseNumber(words[2], &number) || number != static_cast<double>(static_cast<long long>(number)) ||
            number < -2147483648.0 || number > 2147483647.0)
            return shown(words[2]) + " is not a whole number a save can hold";
        command->text = words[1];
        // Rewritten from the parsed number, so "007" and "7.0" are both stored as "7".
        command->value = std::to_string(static_cast<long long>(number));
    } else if (name == "preset-text") {
        command->kind = Script::Kind::Preset;
        // Two arguments guarantee that something other than blanks follows the key, so the stored
        // text is not empty.
        if (arguments < 2) return "'preset-text' takes a KEY and a TEXT";
        command->text = words[1];
        // Both preset commands share Kind::Preset; this flag is what tells a text value from a
        // number.
        command->valueIsText = true;
        if (std::string error = unescapeText(afterWords(line, 2), &command->value); !error.empty()) return error;
    } else if (name == "background" || name == "foreground") {
        command->kind = name == "background" ? Script::Kind::Background : Script::Kind::Foreground;
        if (arguments != 0) return shown(name) + " takes nothing after it";
    } else if (name == "shot") {
        command->kind = Script::Kind::Shot;
        if (arguments != 1) return "'shot' takes one file name ending in .png (no spaces)";
        if (!endsWithPng(words[1])) return "a shot is written as PNG: the name must end in .png";
        command->path = words[1];
    } else {
        return "unknown command " + shown(name);
    }
    return std::string();
}

}  // namespace

Script::ParseResult Script::parse(const std::string& text, Script* script) {
    ParseResult result;
    script->commands_.clear();
    // An editor's byte-order mark before the first line is no part of it.
    const bool marked = text.compare(0, 3, kByteOrderMark) == 0;
    // compare stops at the end of a shorter text, so an empty text or one of two bytes simply has
    // no mark.
    std::istringstream lines(marked ? text.substr(3) : text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counts blank and comment lines as well, so the number in a message is the one an editor
        // shows.
        ++lineNumber;
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;) words.push_back(word);
        // The empty test protects words[0][0]. Only a "#" that starts the first word makes a
        // comment: "tap text #1" looks for "#1". Comment lines are skipped before the UTF-8 test.
        if (words.empty() || words[0][0] == '#') continue;
        Command command;
        command.line = lineNumber;
        // A line counts as UTF-8 when sanitizing changes nothing in it. This is tested before
        // parseLine, since unescapeText relies on well-formed characters.
        const std::string error =
            rt::utf8Sanitize(line) == line ? parseLine(line, words, &command) : "the line is not UTF-8 text";
        if (!error.empty()) {
            result.ok = false;
            result.errorLine = lineNumber;
            result.error = "line " + std::to_string(lineNumber) + ": " + error + " (the line reads \"" +
                           printable(afterWords(line, 0), kEchoedLineCharacters) + "\")";
            script->commands_.clear();
            return result;
        }
        // Looking at the last command is enough: a preset is added only to an empty list or after
        // another preset, so a preset at the end means that all before it are presets. For preset,
        // preset, wait, preset, the fourth is refused because the wait is last.
        if (command.kind == Kind::Preset && !script->commands_.empty() &&
            script->commands_.back().kind != Kind::Preset) {
            result.ok = false;
            result.errorLine = lineNumber;
            result.error = "line " + std::to_string(lineNumber) +
                           ": a preset comes before every other command (the save is loaded by then)";
            script->commands_.clear();
            return result;
        }
        script->commands_.push_back(command);
    }
    return result;
}

// Returns copies, so the result does not depend on the script's lifetime. The presets also stay in
// commands(), ahead of everything else.
std::vector<Script::Command> Script::presets() const {
    std::vector<Command> found;
    for (const Command& command : commands_)
        if (command.kind == Kind::Preset) found.push_back(command);
    return found;
}

Script::ParseResult Script::load(const std::string& path, Script* script) {
    bool ok = false;
    const std::vector<char> bytes = rt::FileUtils::getInstance().readAbsoluteFile(path, &ok);
    if (!ok) {
        // Clears the old commands, so a failed read leaves the same empty script as a failed
        // parse.
        script->commands_.clear();
        ParseResult result;
        result.ok = false;
        result.error = "cannot read the script " + path;
        return result;
    }
    // Built from the iterator range, so a NUL byte in the file does not end the text early;
    // parseNumber then refuses a number that has one in it.
    return parse(std::string(bytes.begin(), bytes.end()), script);
}

}  // namespace host
