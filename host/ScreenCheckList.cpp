/*
 * Reads the list of known screen-check failures and matches findings against it. readCaseList()
 * follows the section headings and hands each case line to readCase(), which answers with an empty
 * string or the reason for refusing it; the first refused line ends the reading. findListed()
 * looks a finding up among the cases read, and caseLine() prints a finding in the word order
 * readCase() expects.
 */
#include "host/ScreenCheckList.h"

#include <sstream>

namespace host {

namespace {

constexpr int kFirstItem = 1;
constexpr int kLastItem = 18;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Leaves *pos on the blank after the word, ready for the next call. At the end of the line the
// word comes out empty and the result is false.
bool readWord(const std::string& line, size_t* pos, std::string* word) {
    while (*pos < line.size() && isBlank(line[*pos])) ++*pos;
    const size_t start = *pos;
    while (*pos < line.size() && !isBlank(line[*pos])) ++*pos;
    *word = line.substr(start, *pos - start);
    return !word->empty();
}

// A true result promises that line[*pos] exists, which is why the callers test it before they
// index.
bool skipBlanks(const std::string& line, size_t* pos) {
    while (*pos < line.size() && isBlank(line[*pos])) ++*pos;
    return *pos < line.size();
}

// "item 6" and "item 6: new plate" pass; "item6" fails as a word and "item 19" fails the range.
bool namesAnItem(const std::string& reason) {
    std::istringstream in(reason);
    std::string word;
    int item = 0;
    return (in >> word) && word == "item" && (in >> item) && item >= kFirstItem && item <= kLastItem;
}

bool matches(const std::string& listed, const std::string& actual) {
    return listed == "*" || listed == actual;
}

bool isKind(const std::string& kind) {
    for (const char* known : {"screen", "panel", "overlap", "contrast", "cut", "covered"})
        if (kind == known) return true;
    return false;
}

// One case line into `c`; empty when good, else why not.
std::string readCase(const std::string& line, ListedCase* c) {
    size_t pos = 0;
    if (!readWord(line, &pos, &c->kind) || !isKind(c->kind))
        return "a case starts with its kind (screen, panel, overlap, contrast, cut or covered)";
    if (!readWord(line, &pos, &c->screen)) return "the kind is followed by the screen";
    if (!readWord(line, &pos, &c->language)) return "the screen is followed by the language";
    if (!skipBlanks(line, &pos) || !readQuotedText(line, &pos, &c->text)) return "the language is followed by the text in quotes";
    // The second text is tried only where a quote stands, so the other kinds go straight on to the
    // colon.
    if (skipBlanks(line, &pos) && line[pos] == '"' && !readQuotedText(line, &pos, &c->other))
        return "the other text is not closed";
    if (c->kind == "overlap" && c->other.empty()) return "an overlap names the other text";
    // Colons inside the quoted texts have been consumed by now, so this one can only be the
    // separator. The blanks round it are optional.
    if (!skipBlanks(line, &pos) || line[pos] != ':') return "the texts are followed by \" : \" and the reason";
    c->reason = line.substr(pos + 1);
    while (!c->reason.empty() && isBlank(c->reason.front())) c->reason.erase(0, 1);
    if (c->reason.empty()) return "every case gives its reason";
    // Relies on readCaseList() having set temporary before the call.
    if (c->temporary && !namesAnItem(c->reason)) return "a temporary case's reason starts with \"item N\" (1 to 18)";
    return std::string();
}

}  // namespace

// On failure *cases keeps the cases read before the bad line. Blank and comment lines are counted
// too, so the number reported is the line's place in the file.
bool readCaseList(const std::string& written, std::vector<ListedCase>* cases, std::string* error) {
    cases->clear();
    std::istringstream lines(written);
    std::string line;
    int number = 0;
    int section = 0;  // 0 before any, 1 accepted, 2 temporary
    while (std::getline(lines, line)) {
        ++number;
        size_t pos = 0;
        if (!skipBlanks(line, &pos) || line[pos] == '#') continue;
        std::string why;
        // Only these 10 characters are compared, so whatever follows the bracket is ignored. A
        // heading may come back later in the list and simply switches the section again.
        if (line.compare(pos, 10, "[accepted]") == 0) {
            section = 1;
            continue;
        }
        if (line.compare(pos, 11, "[temporary]") == 0) {
            section = 2;
            continue;
        }
        ListedCase c;
        c.temporary = section == 2;
        c.line = number;
        why = section == 0 ? "a case stands under [accepted] or [temporary]" : readCase(line, &c);
        if (!why.empty()) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        cases->push_back(c);
    }
    return true;
}

const ListedCase* findListed(const std::vector<ListedCase>& cases, const ScreenFinding& finding,
                             const std::string& screen, const std::string& language) {
    // The first fitting case wins, so a "*" line placed above an exact one is the one returned.
    // The pointer leads into `cases` and holds only while that vector is unchanged.
    for (const ListedCase& c : cases)
        if (c.kind == finding.kind && matches(c.screen, screen) && matches(c.language, language) &&
            c.text == finding.text && c.other == finding.other)
            return &c;
    return nullptr;
}

// Ends at the colon, so readCase() refuses the line until a reason is added.
std::string caseLine(const ScreenFinding& finding, const std::string& screen, const std::string& language) {
    std::string line = finding.kind + " " + screen + " " + language + " " + quotedText(finding.text);
    if (!finding.other.empty()) line += " " + quotedText(finding.other);
    return line + " :";
}

}  // namespace host
