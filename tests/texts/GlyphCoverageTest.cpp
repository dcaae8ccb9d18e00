// Every text of the tables that the text files complete can be drawn: each of its characters is in
// the font the game draws that language with, so that no glyph comes out as an empty box. The
// labels draw with one font and no fallback, so a character the font lacks shows as its box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/ContentTable.h"
#include "content/FontTable.h"
#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/StageTables.h"
#include "content/TalkTables.h"
#include "runtime/render/FontRegistry.h"
#include "texts/TextChecks.h"

namespace {

using namespace texts;

// One text block of a table: every row of it, in one language.
struct TextBlock {
    std::string name;  // the table, and the block where the table has two
    int rows;
    std::function<const char*(int row, int lang)> text;
};

template <int Rows, int Cols>
TextBlock block(const std::string& name, const ContentTable<Rows, Cols>& table, int firstCell) {
    return {name, Rows, [&table, firstCell](int r, int l) { return table.text(r, firstCell, l); }};
}

// The text blocks that the nineteen files fill, all rows of each (what a file leaves empty keeps
// its built-in text, which is drawn all the same).
std::vector<TextBlock> filledBlocks() {
    return {
        block("g_LabelData", g_LabelData, 0),
        block("g_StageData.names", g_StageData, 1),
        block("g_StageData.descriptions", g_StageData, 7),
        block("g_MonsterData", g_MonsterData, 0),
        block("g_SimulData.names", g_SimulData, 0),
        block("g_SimulData.descriptions", g_SimulData, 6),
        block("g_ItemData.names", g_ItemData, 1),
        block("g_ItemData.descriptions", g_ItemData, 8),
        block("g_DiaryTalkData", g_DiaryTalkData, 0),
        block("g_LeagueData", g_LeagueData, 0),
        block("g_HuntTalkData", g_HuntTalkData, 1),
        block("g_TourTalkData", g_TourTalkData, 1),
        block("g_LevelTalkData", g_LevelTalkData, 1),
        block("g_LoveTalkData", g_LoveTalkData, 1),
        block("g_RecipeTalkData", g_RecipeTalkData, 1),
        block("g_EndingTalkData", g_EndingTalkData, 1),
        block("g_QuestTalkData", g_QuestTalkData, 1),
        block("g_MenuTalkData", g_MenuTalkData, 3),
        block("g_SimulTalkData", g_SimulTalkData, 1),
        block("g_SimulStringData", g_SimulStringData, 0),
        block("g_OpeningTalkData", g_OpeningTalkData, 1),
        block("g_TalkData", g_TalkData, 1),
    };
}

// The font the game draws language `lang` with, at its first text size.
TTF_Font* gameFont(int lang) {
    return rt::FontRegistry::getInstance().getFont(g_FontData.text(lang, 0, 0), g_FontData.number(lang, 1));
}

// "U+2014 '—'" for a code point, with the character itself as it stands in the text.
std::string describe(char32_t cp, const std::string& bytes) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    return std::string(code) + " '" + bytes + "'";
}

// One line per character of `text` (but the line feed) that `font` cannot draw, each starting
// with `where`; a malformed byte is named by its value.
std::vector<std::string> undrawable(const std::string& where, const std::string& text, TTF_Font* font) {
    std::vector<std::string> missing;
    size_t at = 0;
    for (char32_t cp; at < text.size();) {
        const size_t start = at;
        nextCodePoint(text, at, cp);
        if (cp == 0) {
            char byte[32];
            std::snprintf(byte, sizeof byte, "malformed byte 0x%02X",
                          static_cast<unsigned>(static_cast<unsigned char>(text[start])));
            missing.push_back(where + ": " + byte);
        } else if (cp != '\n' && !TTF_GlyphIsProvided32(font, cp)) {
            missing.push_back(where + ": " + describe(cp, text.substr(start, at - start)));
        }
    }
    return missing;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

class GlyphCoverage : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { texts_.load(); }
    void TearDown() override { texts_.unload(); }

  private:
    ShippedTexts texts_;
};

TEST_P(GlyphCoverage, EveryCharacterOfEveryTextIsInTheLanguagesFont) {
    const int lang = GetParam();
    ASSERT_GT(content_table::replacedCount(), 0u) << "the text files were not loaded";
    TTF_Font* font = gameFont(lang);
    ASSERT_NE(font, nullptr) << "no font for " << kLangTags[lang] << " (" << g_FontData.text(lang, 0, 0)
                             << ")";

    std::vector<std::string> missing;
    int characters = 0;
    for (const TextBlock& b : filledBlocks()) {
        for (int r = 0; r < b.rows; ++r) {
            const std::string text = b.text(r, lang);
            characters += static_cast<int>(rt::utf8Length(text));
            const std::vector<std::string> lines =
                undrawable(b.name + " " + std::to_string(r) + " " + kLangTags[lang], text, font);
            missing.insert(missing.end(), lines.begin(), lines.end());
        }
    }
    EXPECT_GT(characters, 10000) << "far fewer texts than the files hold";
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters cannot be drawn in "
                                 << rt::FontRegistry::getInstance().resolve(g_FontData.text(lang, 0, 0)).path
                                 << ":\n"
                                 << joined(missing);
}

INSTANTIATE_TEST_SUITE_P(Languages, GlyphCoverage, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return kLangTags[info.param]; });

// The check itself: it must see what a font lacks, or the coverage above would pass on nothing.
struct Probe {
    const char* text;
    int lang;
    std::vector<std::string> missing;
};

TEST(GlyphCoverageCheck, NamesEveryCharacterTheFontLacksAndEveryMalformedByte) {
    const Probe probes[] = {
        {"Forge\nZ", EN, {}},                  // the line feed is never drawn
        {"鍛冶 あ 대장간", KR, {}},            // all three scripts in the CJK font
        {"Smith あ", EN, {"t: U+3042 'あ'"}},  // kana in the Latin font
        {"대장간", FR, {"t: U+B300 '대'", "t: U+C7A5 '장'", "t: U+AC04 '간'"}},
        {"ok\xC3", SP, {"t: malformed byte 0xC3"}},  // a cut sequence
    };
    for (const Probe& p : probes) {
        TTF_Font* font = gameFont(p.lang);
        ASSERT_NE(font, nullptr) << kLangTags[p.lang];
        EXPECT_EQ(undrawable("t", p.text, font), p.missing) << p.text << " in " << kLangTags[p.lang];
    }
}

}  // namespace
