/*
 * Replaces the cells a script's text names with the game's own words, or just checks that they are
 * well written. Both entry points return early for a text without braces and otherwise run a
 * CellReader, which walks the text once from left to right with a single shared position. Cells
 * and their arguments are read by readCell() and readArgument() calling each other, so they can
 * nest. The first fault ends the reading and leaves its message in the reader.
 */
#include "host/ScriptText.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "content/TextFormatter.h"
#include "content/XmlLoader.h"
#include "host/Printable.h"

namespace host {

namespace {

// The game's index of English, the language a cell's English start is checked against.
constexpr int kEnglish = 3;
// Indexed by the game's language number, so the order matters: kEnglish is 3 and must stay the
// place of "en".
const char* const kLanguageCodes[6] = {"ko", "ja", "zh", "en", "fr", "es"};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// A whole number written plainly ("20", "-3") fills a number slot; anything else is a text.
TextArg argumentOf(const std::string& written) {
    // At most 18 characters are tried as a number, which cannot overflow a long long; a longer run
    // of digits stays a text.
    if (!written.empty() && written.size() < 19) {
        char* end = nullptr;
        const long long number = std::strtoll(written.c_str(), &end, 10);
        const bool digitsOnly = written.find_first_not_of("-0123456789") == std::string::npos;
        // Both tests are needed: strtoll alone would accept "+5", and the digit test alone would
        // accept "3-4". A number loses its leading zeros, so "007" becomes 7.
        if (*end == '\0' && digitsOnly) return TextArg(number);
    }
    return TextArg(written);
}

// Reads a TEXT and its cells. Without a language (`lang_` below 0) it only checks the writing.
class CellReader {
  public:
    // The text is kept by reference and must outlive the reader.
    CellReader(const std::string& text, int lang) : text_(text), lang_(lang) {}

    // The whole TEXT; false with `error_` set on the first fault.
    bool readAll(std::string* out) {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '{') {
                std::string cell;
                if (!readCell(&cell)) return false;
                *out += cell;
            } else if (c == '}') {
                return fail("a '}' closes no cell (no text of the game holds a brace)");
            } else {
                *out += c;
                ++pos_;
            }
        }
        return true;
    }

    const std::string& error() const { return error_; }

  private:
    // Returns false so that a caller can record the fault and leave in one statement.
    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    // One cell from its '{' to its '}'.
    bool readCell(std::string* out) {
        // The cell's start is kept so that later messages can quote the cell as it was written.
        const size_t start = pos_++;
        skipBlanks();
        std::string section;
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) section += text_[pos_++];
        if (section.empty()) return fail("a '{' is followed by a section name, as in {UIText 59}");
        if (!XmlLoader::hasSection(section))
            return fail("there is no text section '" + printable(section, kEchoedWordCharacters) +
                        "' (the sections are the element names of assets/xml/*.xml, such as UIText)");
        skipBlanks();
        std::string digits;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) digits += text_[pos_++];
        // Six digits at most keep the row within an int for atoi.
        if (digits.empty() || digits.size() > 6) return fail("{" + section + " is followed by a row number");
        const int row = std::atoi(digits.c_str());
        skipBlanks();
        std::string gloss;
        bool glossed = false;
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            glossed = true;
            // A '{' ends the gloss as well, and since it is neither '|' nor '}', the cell is then
            // reported as not closed.
            while (pos_ < text_.size() && text_[pos_] != '|' && text_[pos_] != '}' && text_[pos_] != '{')
                gloss += text_[pos_++];
            gloss = trimmed(gloss);
        }
        std::vector<TextArg> arguments;
        while (pos_ < text_.size() && text_[pos_] == '|') {
            ++pos_;
            std::string argument;
            if (!readArgument(&argument)) return false;
            arguments.push_back(argumentOf(trimmed(argument)));
        }
        if (pos_ >= text_.size() || text_[pos_] != '}')
            return fail("the cell {" + section + " " + digits + " is not closed with '}'");
        ++pos_;
        // A check ends here with out untouched: the section name has been looked up, but whether
        // the row exists and its gloss matches is left for the run.
        if (lang_ < 0) return true;
        const std::string written = text_.substr(start, pos_ - start);
        std::string cell;
        if (!XmlLoader::sectionText(section, row, lang_, &cell))
            return fail(printable(written, kEchoedLineCharacters) + " has no text in " + kLanguageCodes[lang_]);
        if (glossed) {
            std::string english;
            XmlLoader::sectionText(section, row, kEnglish, &english);
            // Compares just the first gloss.size() characters, case included: "Send" matches "Send
            // Off", "send" does not. An empty gloss matches anything.
            if (english.compare(0, gloss.size(), gloss) != 0)
                return fail(printable(written, kEchoedLineCharacters) + ": its English text reads \"" +
                            printable(english, kEchoedLineCharacters) + "\"");
        }
        *out = arguments.empty() ? cell : formatText(cell, arguments);
        return true;
    }

    // One argument, up to the next '|' or the cell's '}'; it may hold cells of its own.
    bool readArgument(std::string* out) {
        // Stops in front of the '|' or '}' for readCell() to deal with. Those of a nested cell are
        // consumed by its own readCell() call, so they do not end this argument.
        while (pos_ < text_.size() && text_[pos_] != '|' && text_[pos_] != '}') {
            if (text_[pos_] == '{') {
                std::string cell;
                if (!readCell(&cell)) return false;
                *out += cell;
            } else {
                *out += text_[pos_++];
            }
        }
        // Running out of text is no fault here; readCell() then finds the '}' missing and reports
        // it.
        return true;
    }

    const std::string& text_;
    const int lang_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

std::string checkTextCells(const std::string& text) {
    if (text.find_first_of("{}") == std::string::npos) return std::string();
    CellReader reader(text, -1);
    std::string ignored;
    return reader.readAll(&ignored) ? std::string() : reader.error();
}

bool resolveTextCells(const std::string& text, int lang, std::string* resolved, std::string* error) {
    if (text.find_first_of("{}") == std::string::npos) {
        *resolved = text;
        return true;
    }
    // A language outside 0..5 falls back to English. This also keeps a negative one from turning
    // the run into a mere check.
    CellReader reader(text, lang < 0 || lang > 5 ? kEnglish : lang);
    // Collected apart, so that resolved stays as it was when a cell fails.
    std::string out;
    if (!reader.readAll(&out)) {
        if (error) *error = reader.error();
        return false;
    }
    *resolved = out;
    return true;
}

}  // namespace host
