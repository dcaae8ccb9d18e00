// The shipped texts of the story talks: the hunt talks, the tournament introduction and league talks,
// the level, love and mastery talks and the four endings. Every line a story conversation plays is
// there in all six languages with exactly the slots its conversation fills, the English lines the game
// was written around are kept, every line fits the dialogue box, and every file fits its table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "content/TalkTables.h"
#include "texts/TextChecks.h"

namespace {

using namespace texts;

// The slots a row's conversation fills, per language, in order: 's' a name, 'd' a number.
// An empty pattern: the line is shown as it stands.
using Pattern = std::vector<std::string>;
Pattern every(const std::string& p) {
    return Pattern(6, p);
}
const Pattern kAsStored = every("");
// Some story lines take the name only in Korean, Japanese and Chinese, where the sentence needs it.
const Pattern kNameInCjkOnly = {"s", "s", "s", "", "", ""};

struct RowRange {
    int first;
    int last;
    Pattern slots;
};

struct StoryFile {
    const char* name;
    const char* file;     // asset name
    const char* section;  // the section element under Root
    int capacity;         // rows of the table
    std::function<const char*(int row, int lang)> text;
    std::function<bool(int row, int lang)> hasText;
    std::vector<RowRange> rows;  // from row 0 to the last row a conversation plays, in order
};

template <int Rows>
StoryFile storyFile(const char* name, const char* file, const char* section, ContentTable<Rows, 7>& table,
                    std::vector<RowRange> rows) {
    return {name,
            file,
            section,
            Rows,
            [&table](int r, int l) { return table.text(r, 1, l); },
            [&table](int r, int l) { return table.hasText(r, 1, l); },
            std::move(rows)};
}

std::vector<StoryFile> storyFiles() {
    const Pattern name = every("s");
    return {
        storyFile("HuntTalk", "xml/HuntTalkText.xml", "HuntTalkText", g_HuntTalkData,
                  {{0, 1, kAsStored},       {2, 2, kNameInCjkOnly}, {3, 6, kAsStored},
                   {7, 7, name},            {8, 8, kAsStored},      {9, 9, kNameInCjkOnly},
                   {10, 14, kAsStored},     {15, 15, kNameInCjkOnly}, {16, 20, kAsStored},
                   {21, 21, name},          {22, 29, kAsStored},    {30, 30, name},
                   {31, 31, kAsStored},     {32, 33, name},         {34, 36, kAsStored},
                   {37, 37, name},          {38, 83, kAsStored},    {84, 85, name},
                   {86, 87, kAsStored},     {88, 88, name},         {89, 94, kAsStored},
                   {95, 95, kNameInCjkOnly}, {96, 97, kAsStored},   {98, 98, name}}),
        storyFile("TournamentTalk", "xml/TournamentText.xml", "TournamentTalk", g_TourTalkData,
                  {{0, 16, kAsStored},
                   {17, 17, name},
                   {18, 29, kAsStored},
                   {30, 30, name},
                   {31, 35, kAsStored},
                   {36, 36, name},
                   {37, 43, kAsStored},
                   {44, 45, name}}),
        storyFile("LevelTalk", "xml/LevelupTalkText.xml", "LevelTalk", g_LevelTalkData,
                  {{0, 16, kAsStored},
                   {17, 17, name},
                   {18, 61, kAsStored},
                   {62, 62, name},
                   {63, 71, kAsStored},
                   {72, 72, name},
                   {73, 74, kAsStored}}),
        storyFile("LoveTalk", "xml/LoveTalkText.xml", "LoveTalk", g_LoveTalkData,
                  {{0, 6, kAsStored},
                   {7, 7, name},
                   {8, 9, kAsStored},
                   {10, 11, name},
                   {12, 13, kAsStored},
                   // The smith's name once, and twice where the sentence repeats it.
                   {14, 14, {"ss", "ss", "ss", "s", "s", "s"}},
                   {15, 18, kAsStored},
                   // The smith's name twice, except in Chinese, which shows the line as it stands.
                   {19, 19, {"ss", "ss", "", "ss", "ss", "ss"}},
                   {20, 32, kAsStored},
                   {33, 34, name},
                   {35, 37, kAsStored},
                   {38, 38, name},
                   {39, 41, kAsStored},
                   {42, 42, name},
                   {43, 46, kAsStored}}),
        storyFile("RecipeTalk", "xml/RecipeTalkText.xml", "RecipeTalk", g_RecipeTalkData,
                  {{0, 16, kAsStored}, {17, 17, name}}),
        storyFile("EndingTalk", "xml/EndingTalkText.xml", "EndingTalk", g_EndingTalkData,
                  {{0, 1, kAsStored},
                   {2, 3, name},
                   {4, 14, kAsStored},
                   {15, 15, {"", "", "", "s", "s", "s"}},  // a name in English, French and Spanish only
                   {16, 20, kAsStored},
                   {21, 21, name},
                   {22, 33, kAsStored}}),
    };
}

// A failing case names its file instead of dumping the parameter's bytes.
void PrintTo(const StoryFile& file, std::ostream* os) {
    *os << file.name;
}

class StoryTextsTest : public ::testing::TestWithParam<StoryFile> {
  protected:
    void SetUp() override {
        // The built-in English lines, taken before the files replace them.
        const StoryFile& file = GetParam();
        for (int r = 0; r <= lastRow(); ++r)
            if (file.hasText(r, EN)) builtInEnglish_[r] = file.text(r, EN);
        texts_.load();
    }
    void TearDown() override { texts_.unload(); }

    int lastRow() const { return GetParam().rows.back().last; }
    std::string path() const { return assetPath(GetParam().file); }

    // Calls `check(row, lang, text, slots)` for every cell a conversation plays, with a trace.
    void forEveryCell(const std::function<void(int, int, const std::string&, const std::string&)>& check) const {
        const StoryFile& file = GetParam();
        for (const RowRange& range : file.rows) {
            for (int r = range.first; r <= range.last; ++r) {
                for (int l = KR; l <= SP; ++l) {
                    SCOPED_TRACE(std::string(file.name) + " row " + std::to_string(r) + " " + kLangTags[l]);
                    check(r, l, file.text(r, l), range.slots[l]);
                }
            }
        }
    }

    std::map<int, std::string> builtInEnglish_;

  private:
    ShippedTexts texts_;
};

TEST_P(StoryTextsTest, FileIsWellFormedAndHasOneTextDataPerRow) {
    const StoryFile& file = GetParam();
    // The ranges themselves must leave no row unchecked.
    ASSERT_TRUE(coverEveryRow(file.rows)) << file.name;
    for (const RowRange& range : file.rows) ASSERT_EQ(range.slots.size(), 6u) << file.name;

    pugi::xml_document doc;
    std::vector<pugi::xml_node> rows;
    ASSERT_TRUE(readTextRows(file.file, file.section, doc, rows));
    EXPECT_LE(static_cast<int>(rows.size()), file.capacity) << path();
    ASSERT_EQ(static_cast<int>(rows.size()), lastRow() + 1) << path();
    for (int r = 0; r <= lastRow(); ++r) {
        for (int l = KR; l <= SP; ++l) {
            const pugi::xml_node cell = rows[r].child(kLangTags[l]);
            EXPECT_TRUE(cell) << path() << " row " << r << " lacks " << kLangTags[l];
            EXPECT_FALSE(cell.next_sibling(kLangTags[l]))
                << path() << " row " << r << " repeats " << kLangTags[l];
        }
    }
}

TEST_P(StoryTextsTest, EveryLineIsThereWithTheSlotsItsConversationFills) {
    forEveryCell([](int, int, const std::string& text, const std::string& slots) {
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find("NoTranslation"), std::string::npos) << text;
        EXPECT_EQ(text.find("No Translation"), std::string::npos) << text;
        bool stray = false;
        EXPECT_EQ(slotKindsOf(text, &stray), slots) << text;
        EXPECT_FALSE(stray) << "a '%' would be shown: " << text;
    });
}

TEST_P(StoryTextsTest, TheEnglishLinesTheStoryIsBuiltOnAreKept) {
    // Kept as they stand, the story's own spelling (tournament row 44's "It 's") included: any
    // difference is a lost line.
    const StoryFile& file = GetParam();
    ASSERT_FALSE(builtInEnglish_.empty()) << file.name << ": the built-in table holds no English line";
    for (const auto& [row, builtIn] : builtInEnglish_)
        EXPECT_EQ(file.text(row, EN), builtIn) << file.name << " row " << row;
}

TEST_P(StoryTextsTest, LinesFitTheDialogueBox) {
    // The bubble holds four lines of some 23 CJK characters or 58 Latin letters at the box's text size.
    forEveryCell([](int, int l, const std::string& text, const std::string&) {
        const std::vector<std::string> lines = linesOf(text);
        EXPECT_LE(lines.size(), 4u) << text;
        for (const std::string& line : lines) {
            EXPECT_LE(columnsOf(line), l <= TW ? 46 : 58) << line;
            // Indented continuation lines would show their indentation.
            EXPECT_TRUE(line.empty() || (line.front() != ' ' && line.front() != '\t')) << '"' << line << '"';
        }
        EXPECT_TRUE(text.empty() || (text.back() != ' ' && text.back() != '\n')) << '"' << text << '"';
    });
}

INSTANTIATE_TEST_SUITE_P(StoryFiles, StoryTextsTest, ::testing::ValuesIn(storyFiles()),
                         [](const ::testing::TestParamInfo<StoryFile>& info) { return info.param.name; });

// The tournament introduction's first line is also the smith's line on a talk-menu bar, which is
// narrower than the bubble and shows two lines.
TEST(StoryTextsMenuBarTest, TheTournamentOfferFitsItsTalkMenuBar) {
    ShippedTexts texts;
    texts.load();
    for (int l = KR; l <= SP; ++l) {
        const std::vector<std::string> lines = linesOf(g_TourTalkData.text(0, 1, l));
        EXPECT_LE(lines.size(), 2u) << kLangTags[l];
        for (const std::string& line : lines) EXPECT_LE(columnsOf(line), 38) << kLangTags[l] << ": " << line;
    }
    texts.unload();
}

}  // namespace
