/*
 * Turns the measurements of a shot's texts into a strict form of one line per text and back, and
 * judges how readable those texts are. writeShotTexts() and readText() mirror each other word for
 * word, so a field added to one needs the same place in the other. Fractions are kept to one
 * decimal, so a shot that was read back holds rounded values. judgeShot() passes over the texts
 * isJudged() refuses and compares the others with fixed limits, giving findings in plain strings
 * that can be looked up in a list.
 */
#include "host/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace host {

namespace {

constexpr double kContrastNeeded = 4.5;
constexpr double kLargeContrastNeeded = 3.0;
// 24 CSS pixels on a phone 360 points wide, whose width the design's 640 units fill.
constexpr float kLargeFontUnits = 24.0f * 640.0f / 360.0f;
// Boxes are measured on whole pixels: a touch this small is no overlap or spill.
constexpr float kSlack = 1.0f;
// Less than this share of a text's glyphs showing means something is drawn over part of it; less
// than the second, that it is not on screen at all.
constexpr float kLeastSeen = 0.7f;
constexpr float kNotShown = 0.15f;

// A value such as -0.04 prints as "-0.0"; it is turned into "0.0" so that a tiny negative error
// does not change the written form.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return std::string(text) == "-0.0" ? "0.0" : text;
}

std::string rectText(const rt::Rect& r) {
    return number(r.getMinX()) + " " + number(r.getMinY()) + " " + number(r.size.width) + " " +
           number(r.size.height);
}

std::string colourText(const rt::Color3B& c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// Reads into locals first, so *r keeps its old value when one of the four numbers is missing.
bool readRect(std::istream& in, rt::Rect* r) {
    float x, y, w, h;
    if (!(in >> x >> y >> w >> h)) return false;
    *r = rt::Rect(x, y, w, h);
    return true;
}

bool readColour(std::istream& in, rt::Color3B* c) {
    // Read as int because >> into a uint8_t takes one character, not a number; the range is
    // checked before the narrowing.
    int r, g, b;
    if (!(in >> r >> g >> b) || r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255) return false;
    *c = rt::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
    return true;
}

bool expectWord(std::istream& in, const char* word) {
    std::string read;
    return static_cast<bool>(in >> read) && read == word;
}

bool readFlag(std::istream& in, const char* word, bool* flag) {
    int value = 0;
    if (!expectWord(in, word) || !(in >> value) || (value != 0 && value != 1)) return false;
    *flag = value == 1;
    return true;
}

// Reads the quoted text that follows the stream's next blanks.
bool readQuoted(std::istringstream& in, const std::string& line, std::string* text) {
    in >> std::ws;
    // readQuotedText() works on the string and not on the stream, so the offset is taken from the
    // stream here and given back with seekg(). That holds only while `in` was built from this same
    // `line`. With nothing left to read, the offset lies at or past the end and the quote test
    // fails.
    size_t pos = static_cast<size_t>(in.tellg());
    if (!readQuotedText(line, &pos, text)) return false;
    in.seekg(static_cast<std::streamoff>(pos));
    return true;
}

// The chain stops at the first word out of place, so the order here is the file format. After a
// failure *t is partly filled, and readShotTexts() drops it.
bool readText(const std::string& line, ShotText* t) {
    std::istringstream in(line);
    size_t count = 0;
    if (!expectWord(in, "text") || !readQuoted(in, line, &t->text) || !expectWord(in, "size") ||
        !(in >> t->fontSize) || !expectWord(in, "ink") || !readColour(in, &t->ink) ||
        !expectWord(in, "behind") || !readColour(in, &t->behind) || !expectWord(in, "box") ||
        !readRect(in, &t->box) || !expectWord(in, "lines") || !(in >> count) || count > 1000)
        return false;
    // Counts above 1000 were refused above, so a damaged number cannot ask for a huge block here.
    // A "-1" wraps to a very large size_t and is refused by the same test.
    t->lines.resize(count);
    for (rt::Rect& r : t->lines)
        if (!readRect(in, &r)) return false;
    return expectWord(in, "panel") && readQuoted(in, line, &t->panel) && readRect(in, &t->panelBox) &&
           readFlag(in, "cut-by-box", &t->cutByBox) && readFlag(in, "cut-by-edge", &t->cutByEdge) &&
           readFlag(in, "off-screen", &t->offScreen) && expectWord(in, "seen") && (in >> t->seen) &&
           readFlag(in, "veiled", &t->veiled);
}

// Undoes the sRGB curve, giving linear light from 0 for 0 to 1 for 255. luminance() needs this
// because its weights apply to linear values, not to stored colour bytes.
double channel(uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const rt::Color3B& c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Each side may spill by kSlack: an outer box from 0 to 100 still holds an inner one from -1 to
// 101.
bool holds(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMinY() >= outer.getMinY() - kSlack &&
           inner.getMaxX() <= outer.getMaxX() + kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Boxes that lie apart give a negative w or h. Spans of 0 to 10 and 9 to 20 share exactly 1, which
// is not more than kSlack, so they do not overlap.
bool overlaps(const rt::Rect& a, const rt::Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > kSlack && h > kSlack;
}

// Compared line by line, because the box round all lines also takes in the empty space beside a
// short line. A text without lines overlaps nothing.
bool inkOverlaps(const ShotText& a, const ShotText& b) {
    for (const rt::Rect& x : a.lines)
        for (const rt::Rect& y : b.lines)
            if (overlaps(x, y)) return true;
    return false;
}

std::string ratioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", ratio);
    return text;
}

}  // namespace

// The line break has to be escaped because readShotTexts() splits its input at line breaks, and a
// raw one would cut the entry in two.
std::string quotedText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\\' || c == '"')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

bool readQuotedText(const std::string& line, size_t* pos, std::string* text) {
    size_t i = *pos;
    if (i >= line.size() || line[i] != '"') return false;
    text->clear();
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            *pos = i + 1;
            return true;
        }
        if (c != '\\') {
            *text += c;
            continue;
        }
        // Steps onto the escaped character, so that an escaped quote is not taken for the closing
        // one.
        if (++i >= line.size()) return false;
        if (line[i] == 'n')
            *text += '\n';
        else if (line[i] == '\\' || line[i] == '"')
            *text += line[i];
        else
            return false;
    }
    return false;
}

std::string writeShotTexts(const ShotTexts& shot) {
    std::string out = "screen " + rectText(shot.screen) + "\n";
    for (const ShotText& t : shot.texts) {
        out += "text " + quotedText(t.text) + " size " + number(t.fontSize) + " ink " + colourText(t.ink) +
               " behind " + colourText(t.behind) + " box " + rectText(t.box) + " lines " +
               std::to_string(t.lines.size());
        for (const rt::Rect& r : t.lines) out += " " + rectText(r);
        out += " panel " + quotedText(t.panel) + " " + rectText(t.panelBox) + " cut-by-box " +
               (t.cutByBox ? "1" : "0") + " cut-by-edge " + (t.cutByEdge ? "1" : "0") + " off-screen " +
               (t.offScreen ? "1" : "0") + " seen " + number(t.seen) + " veiled " + (t.veiled ? "1" : "0") + "\n";
    }
    return out;
}

// Stops at the first bad line; *shot then keeps what was read before it, so it is complete only
// when the result is true. Empty lines are skipped but still counted, which keeps the number in
// the message right. `error` may be null.
bool readShotTexts(const std::string& written, ShotTexts* shot, std::string* error) {
    std::istringstream lines(written);
    std::string line;
    int number = 0;
    *shot = ShotTexts();
    bool screenRead = false;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty()) continue;
        bool good = false;
        if (!screenRead) {
            std::istringstream in(line);
            // The first line that is not empty has to be the screen, so a text line ahead of it
            // fails here.
            good = screenRead = expectWord(in, "screen") && readRect(in, &shot->screen);
        } else {
            ShotText text;
            good = readText(line, &text);
            if (good) shot->texts.push_back(text);
        }
        if (!good) {
            if (error) *error = "line " + std::to_string(number) + " is not a screen or text line";
            return false;
        }
    }
    if (!screenRead && error) *error = "no screen line";
    return screenRead;
}

// The order of the colours does not matter. The 0.05 keeps the divisor above zero: white on black
// gives 1.05 / 0.05 = 21, and equal colours give 1.
double contrastRatio(const rt::Color3B& a, const rt::Color3B& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLargeText(float fontSize) {
    // The limit works out to about 42.67 units, so size 42 is small and needs 4.5:1, while 43 is
    // large and needs 3:1.
    return fontSize >= kLargeFontUnits;
}

// A share from 0.15 up to just under 0.7 is judged and also reported as covered; below 0.15 the
// text is passed over. A veiled text is passed over whatever its share.
bool isJudged(const ShotText& text) {
    return !text.veiled && text.seen >= kNotShown;
}

std::vector<ScreenFinding> judgeShot(const ShotTexts& shot) {
    std::vector<ScreenFinding> found;
    for (size_t i = 0; i < shot.texts.size(); ++i) {
        const ShotText& t = shot.texts[i];
        if (!isJudged(t)) continue;
        const auto add = [&](const char* kind, const std::string& detail, const std::string& other = "") {
            found.push_back({kind, t.text, other, detail});
        };
        if (t.offScreen) add("screen", "its ink runs past the screen's edge");
        // An empty panel means the text stands on the screen itself, where the offScreen flag
        // above already decides.
        if (!t.panel.empty() && !holds(t.panelBox, t.box))
            add("panel", "ink " + rectText(t.box) + " outside " + t.panel + " at " + rectText(t.panelBox));
        // Starting past i reports each pair once, under the earlier text with the later one as
        // `other`. findListed() compares both in that order, so a listed overlap must name them
        // the same way round.
        for (size_t j = i + 1; j < shot.texts.size(); ++j)
            if (isJudged(shot.texts[j]) && inkOverlaps(t, shot.texts[j])) add("overlap", "the two inks overlap", shot.texts[j].text);
        const double ratio = contrastRatio(t.ink, t.behind);
        const double needed = isLargeText(t.fontSize) ? kLargeContrastNeeded : kContrastNeeded;
        if (ratio < needed)
            add("contrast", ratioText(ratio) + " (ink " + colourText(t.ink) + " on " + colourText(t.behind) +
                                ", needs " + ratioText(needed) + ")");
        if (t.cutByBox) add("cut", "its label's box is smaller than its text");
        // Shares its kind with the line above, so one text can give two "cut" findings. They
        // differ only in detail, which findListed() does not compare, so one listed case answers
        // both.
        if (t.cutByEdge) add("cut", "a list's window or a clip cuts it");
        if (t.seen < kLeastSeen) add("covered", "only " + number(t.seen * 100.0f) + "% of its glyphs show");
    }
    return found;
}

}  // namespace host
