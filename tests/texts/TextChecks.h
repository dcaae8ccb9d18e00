// What the text checks share: the six language tags, the shipped texts loaded into the content
// tables for one test, a text file's rows as the loader walks them, and the measures of a text
// (its slots, its lines, the columns of a line, its code points, the pixels a line takes).
#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "content/FontTable.h"
#include "content/TextFormatter.h"
#include "content/XmlLoader.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/render/TextLayout.h"
#include "runtime/render/Utf8.h"

namespace texts {

enum Lang { KR, JP, TW, EN, FR, SP };
inline const char* const kLangTags[6] = {"KR", "JP", "TW", "EN", "FR", "SP"};

// One pattern per language, in the order of the language index.
struct PerLang {
    const char* lang[6];
};
constexpr PerLang all(const char* pattern) {
    return {{pattern, pattern, pattern, pattern, pattern, pattern}};
}
inline constexpr PerLang none = all("");

// Rows first..last of a file share one slot pattern. A blank run is meant to show nothing.
struct RowRun {
    int first;
    int last;
    PerLang slots;
    bool blank = false;
};
constexpr RowRun blankRow(int row) {
    return {row, row, none, true};
}

// The game's texts as it runs: the asset folder pointed at the shipped assets and the nineteen
// files loaded into the tables. unload() gives every table its built-in texts back and the asset
// folder its previous place, so the next test starts from the built-in tables.
class ShippedTexts {
  public:
    ShippedTexts() = default;
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;
    ~ShippedTexts() { unload(); }

    void load() {
        rt::LogSink::getInstance().setEcho(false);
        if (!loaded_) savedRoot_ = rt::FileUtils::getInstance().getAssetRoot();
        rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);
        XmlLoader::getInstance()->LoadXmlFile();
        loaded_ = true;
    }
    void unload() {
        if (!loaded_) return;
        XmlLoader::releaseTexts();
        rt::FileUtils::getInstance().setAssetRoot(savedRoot_);
        loaded_ = false;
    }

  private:
    std::string savedRoot_;
    bool loaded_ = false;
};

// The full path of a shipped asset ("xml/UIText.xml").
inline std::string assetPath(const std::string& assetName) {
    return std::string(TARNWICK_ASSETS) + "/" + assetName;
}

// The runs of a file must cover every row once, from row 0 on, or a row would escape the checks.
template <class Run>
::testing::AssertionResult coverEveryRow(const std::vector<Run>& runs) {
    int next = 0;
    for (const Run& run : runs) {
        if (run.first != next) {
            return ::testing::AssertionFailure() << "a run starts at row " << run.first << " where row "
                                                 << next << " is next: the runs must cover every row once";
        }
        if (run.first > run.last) {
            return ::testing::AssertionFailure()
                   << "the run from row " << run.first << " ends before it, at " << run.last;
        }
        next = run.last + 1;
    }
    return ::testing::AssertionSuccess();
}

// Parses a shipped text file and gives the TextData elements of Root/<section> in row order.
inline ::testing::AssertionResult readTextRows(const std::string& assetName, const char* section,
                                               pugi::xml_document& doc, std::vector<pugi::xml_node>& rows) {
    const std::string path = assetPath(assetName);
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        return ::testing::AssertionFailure()
               << path << ": " << parsed.description() << " at byte " << parsed.offset;
    }
    const pugi::xml_node found = doc.child("Root").child(section);
    if (!found) return ::testing::AssertionFailure() << path << " has no Root/" << section;
    rows.clear();
    for (pugi::xml_node row : found.children("TextData")) rows.push_back(row);
    return ::testing::AssertionSuccess();
}

// The slots of `text` as the game's formatter fills them, in order: 's' where a text shows,
// 'd' where it vanishes (a number slot). `stray` tells whether a '%' would be shown as it stands.
inline std::string slotKindsOf(const std::string& text, bool* stray) {
    const int count = countTextSlots(text);
    std::vector<TextArg> markers;
    for (int i = 0; i < count; ++i) markers.emplace_back("\x01" + std::to_string(i) + "\x02");
    const std::string shown = formatText(text, markers);
    if (stray) *stray = shown.find('%') != std::string::npos;
    std::string kinds;
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        const std::string marker = "\x01" + std::to_string(i) + "\x02";
        const size_t found = shown.find(marker, at);
        if (found == std::string::npos) {
            kinds += 'd';
        } else {
            kinds += 's';
            at = found + marker.size();
        }
    }
    return kinds;
}

// Whether `text` has exactly the slots `kinds` ('s' a text, 'd' a number, in order).
inline ::testing::AssertionResult takesSlots(const std::string& text, const std::string& kinds) {
    const int count = countTextSlots(text);
    if (count != static_cast<int>(kinds.size())) {
        return ::testing::AssertionFailure() << count << " slots where \"" << kinds << "\" is filled";
    }
    const std::string found = slotKindsOf(text, nullptr);
    if (found != kinds)
        return ::testing::AssertionFailure() << "slots are \"" << found << "\", not \"" << kinds << '"';
    return ::testing::AssertionSuccess();
}

// Whether `text`, with its slots filled, shows no '%' (a typo such as "%z" or "100%" stands as written).
inline ::testing::AssertionResult showsNoStrayPercent(const std::string& text) {
    bool stray = false;
    slotKindsOf(text, &stray);
    if (stray) return ::testing::AssertionFailure() << "a stray '%' is shown";
    return ::testing::AssertionSuccess();
}

// The lines of a text, split at every line feed (a trailing one gives an empty last line).
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The code point of the well-formed UTF-8 sequence at `at`, moving `at` past it; 0 with `at` past
// one byte when the bytes there are malformed, and false at the end of the text.
inline bool nextCodePoint(const std::string& text, size_t& at, char32_t& cp) {
    if (at >= text.size()) return false;
    const size_t length = rt::utf8SequenceLength(text, at);
    if (length == 0) {
        cp = 0;
        ++at;
        return true;
    }
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    at += length;
    return true;
}

// Columns a line takes: a Hangul, kana or Chinese character, a full-width sign or the ellipsis two
// (the ellipsis is about as wide as two letters in both of the game's fonts), everything else one.
inline int columnsOf(const std::string& line) {
    int columns = 0;
    size_t at = 0;
    for (char32_t cp; nextCodePoint(line, at, cp);) {
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || cp == 0x2026 || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// The pixels `line` takes as a label draws it: language `lang`'s font of the font table at text
// size `sizeSlot` (0..9: 30, 26, 40, 25, ...). A line feed in `line` starts another line, and the
// widest line counts; 0 when the font cannot be opened.
inline int pixelWidthOf(const std::string& line, int lang, int sizeSlot) {
    rt::TextStyle style;
    style.fontFile = g_FontData.text(lang, 0, 0);
    style.fontSize = static_cast<float>(g_FontData.number(lang, 1 + sizeSlot));
    const rt::TextLayout layout(line, style);
    return layout.hasFont() ? static_cast<int>(layout.size().width) : 0;
}

}  // namespace texts
