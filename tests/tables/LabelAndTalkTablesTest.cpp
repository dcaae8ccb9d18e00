// The built-in label rows the screens name, and the speakers and placeholders of the talk tables.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/LabelTable.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Log.h"

namespace {

// The order of the six neighbouring language cells in the text tables. A wrong index reads another
// language's text without an error.
constexpr int KR = 0, JP = 1, TW = 2, EN = 3, FR = 4, SP = 5;

// Null and "" are different expectations: null says the cell has no text, while "" says a text is
// there and is empty, as in row 18.
struct LabelCase {
    int row;
    int lang;
    const char* text;  // nullptr: no built-in text
};

TEST(LabelTable, BuiltInRowsReadAsTheScreensExpect) {
    const LabelCase cases[] = {
        {0, EN, "Room"},
        {0, FR, nullptr},
        {11, KR, "그만둔다"},
        {18, KR, ""},
        {18, SP, ""},
        {61, EN, "Your physical strength has reached its limit.\nYou need a break."},
        {103, SP, nullptr},
        {107, SP, nullptr},
        {109, EN, "Bloody Kara"},
        {115, EN, "Maynie"},
        {136, KR, "아침"},
        {138, KR, "저녁"},
        {139, EN, "Choice %d"},
        {140, EN, ""},
        {145, KR, "친밀도"},
        {145, EN, "NoTranslation"},
        {147, KR, "호감도보상 +%d"},
        {150, KR, "최대호감도보상 %d"},
        {206, EN, "AGI of swordstress "},
        {207, KR, "로이"},
        {208, EN, "Knight"},
        {209, EN, "BlackSmith"},
        {222, FR, "NoTranslation"},
        {223, EN, "No Translation"},
        {228, KR, "AP %d%s %d%s %d%s %s"},
        {228, EN, "AP %s%d %s%d %s%d %s"},
        {228, SP, "AP %s%d %s%d %s%d %s"},
        {231, EN, "Sound F/X "},
        {245, KR, "상인"},
        {249, TW, ""},
    };
    for (const LabelCase& c : cases) {
        if (c.text) {
            // Presence is checked apart from the content, so an empty built-in text must still
            // count as present.
            EXPECT_TRUE(g_LabelData.hasText(c.row, 0, c.lang)) << c.row << "/" << c.lang;
            EXPECT_STREQ(g_LabelData.text(c.row, 0, c.lang), c.text) << c.row << "/" << c.lang;
        } else {
            EXPECT_FALSE(g_LabelData.hasText(c.row, 0, c.lang)) << c.row << "/" << c.lang;
        }
    }
}

TEST(LabelTable, RowsFromTwoHundredFiftyOnComeOnlyFromTheFile) {
    // The table has 300 rows; these last 50 must have no built-in text in any of the six
    // languages.
    for (int row = 250; row < 300; ++row)
        for (int lang = 0; lang < 6; ++lang) EXPECT_FALSE(g_LabelData.hasText(row, 0, lang)) << row;
}

TEST(LabelTable, TheDateLineFormatsInEveryLanguageOrder) {
    // Slots take the arguments strictly in order, and the languages differ in it: English puts the
    // word before its number, Korean after. The caller must order the list by language, since a
    // word given to %d prints nothing.
    EXPECT_EQ(formatText(g_LabelData.text(228, 0, EN), {"Year", 4225, "Month", 3, "Day", 5, "Clear"}),
              "AP Year4225 Month3 Day5 Clear");
    EXPECT_EQ(formatText(g_LabelData.text(228, 0, KR), {4225, "년", 3, "월", 5, "일", "맑음"}),
              "AP 4225년 3월 5일 맑음");
}

TEST(ContentTableReads, OutsideTheTableReadAsEmptyWithOneLogLine) {
    // The sink is one shared object, so it is emptied first to make the counts below cover only
    // the reads of this test.
    rt::LogSink::getInstance().setEcho(false);
    rt::LogSink::getInstance().clear();
    // Row 300 is one past the end, and below it language 6 is one past the last. Neither may reach
    // memory outside the table.
    EXPECT_STREQ(g_LabelData.text(300, 0, EN), "");
    EXPECT_STREQ(g_LabelData.text(-1, 0, EN), "");
    EXPECT_STREQ(g_LabelData.text(0, 0, 6), "");
    EXPECT_EQ(g_TalkData.number(20, 0), 0);
    // Three refused reads of this table must leave a single line. The other table still gets its
    // own, so the limit holds per table and not for all of them together.
    EXPECT_EQ(rt::LogSink::getInstance().count("content table g_LabelData"), 1u);
    EXPECT_EQ(rt::LogSink::getInstance().count("content table g_TalkData"), 1u);
}

// The used rows of every talk table name a known speaker; the rows after them hold no line.
struct TalkTableCase {
    const char* name;
    int usedRows;
    int rows;
    // The first of the six language cells; the language index is added to it.
    int firstText;
    // Function objects hide the table's row and column counts, so tables of different shapes fit
    // into one array.
    std::function<int(int row)> speaker;
    std::function<bool(int row, int cell)> hasText;
};

// Takes the total row count from the table's type, so only the used rows are given by hand. A
// table of nine cells has two more numbers after the speaker, which moves its texts from cell 1 to
// cell 3. The lambdas refer to the table, so it must outlive the result.
template <int R, int C>
TalkTableCase talkTable(const ContentTable<R, C>& table, int usedRows) {
    return {table.name,
            usedRows,
            R,
            C == 9 ? 3 : 1,
            [&table](int row) { return table.number(row, 0); },
            [&table](int row, int cell) { return table.at(row, cell).text != nullptr; }};
}

TEST(TalkTables, UsedRowsNameAKnownSpeakerAndLaterRowsAreEmpty) {
    // Ids 3 and 7 are not in the set, so a used row naming either one fails, as does a 0.
    const std::set<int> speakers = {1, 2, 4, 5, 6, 8, 9, 10, 11};
    const TalkTableCase cases[] = {
        talkTable(g_HuntTalkData, 99),    talkTable(g_TourTalkData, 46),   talkTable(g_LevelTalkData, 75),
        talkTable(g_LoveTalkData, 47),    talkTable(g_RecipeTalkData, 18), talkTable(g_EndingTalkData, 34),
        talkTable(g_QuestTalkData, 158),  talkTable(g_MenuTalkData, 92),   talkTable(g_SimulTalkData, 82),
        talkTable(g_OpeningTalkData, 34), talkTable(g_TalkData, 1),
    };
    for (const TalkTableCase& t : cases) {
        SCOPED_TRACE(t.name);
        for (int row = 0; row < t.usedRows; ++row)
            EXPECT_EQ(speakers.count(t.speaker(row)), 1u) << "row " << row;
        // Starts at the first unused row. The opening table uses all of its 34 rows, so this loop
        // does not run for it.
        for (int row = t.usedRows; row < t.rows; ++row) {
            EXPECT_EQ(t.speaker(row), 0) << "row " << row;
            // An unused row needs null cells, not merely empty strings, in each language.
            for (int lang = 0; lang < 6; ++lang)
                EXPECT_FALSE(t.hasText(row, t.firstText + lang)) << "row " << row;
        }
    }
}

// A single row to check, counted from 0, and the speaker id expected in its cell 0.
struct SpeakerCase {
    const char* what;
    std::function<int(int)> speaker;
    int row;
    int expected;
};

TEST(TalkTables, BlocksAlternateTheirSpeakersFromTheFirst) {
    // Makes a speaker reader for a table of any shape. The returned lambda refers to the table
    // itself, not to this lambda's parameter, so it stays valid after the call.
    auto of = [](const auto& table) { return [&table](int row) { return table.number(row, 0); }; };
    const SpeakerCase cases[] = {
        {"hunt, first block", of(g_HuntTalkData), 0, 2},
        {"hunt, second block", of(g_HuntTalkData), 7, 1},
        {"hunt, last row", of(g_HuntTalkData), 98, 1},
        {"tournament, last block", of(g_TourTalkData), 37, 1},
        {"level, last block", of(g_LevelTalkData), 74, 1},
        {"love, 14..21", of(g_LoveTalkData), 15, 2},
        {"ending, last row", of(g_EndingTalkData), 33, 2},
        {"quest kind 1 captions", of(g_QuestTalkData), 5, 2},
        {"quest kind 2 offer", of(g_QuestTalkData), 18, 1},
        {"quest kind 2 captions", of(g_QuestTalkData), 31, 2},
        {"quest kind 8 last", of(g_QuestTalkData), 157, 1},
        {"shop greetings", of(g_SimulTalkData), 9, 5},
        {"shop smith", of(g_SimulTalkData), 14, 4},
        {"shop last row", of(g_SimulTalkData), 81, 4},
        {"opening narration", of(g_OpeningTalkData), 7, 10},
        {"opening system", of(g_OpeningTalkData), 27, 6},
        {"opening last row", of(g_OpeningTalkData), 33, 8},
        {"merchant", of(g_TalkData), 0, 11},
        {"menu love reward", of(g_MenuTalkData), 56, 4},
        {"menu spare rows", of(g_MenuTalkData), 91, 1},
    };
    for (const SpeakerCase& c : cases) EXPECT_EQ(c.speaker(c.row), c.expected) << c.what << ", row " << c.row;
}

TEST(TalkTables, QuotedRowsKeepTheirPlaceholders) {
    struct Slots {
        const char* what;
        const char* text;
        int count;
    };
    // Menu texts start at cell 3 and those of the other tables here at cell 1. The wrong start
    // would read a number cell or another language.
    const Slots cases[] = {
        {"menu 0", g_MenuTalkData.text(0, 3, EN), 1},
        {"menu 32 keeps %%", g_MenuTalkData.text(32, 3, EN), 0},
        {"quest 20k-22 caption", g_QuestTalkData.text(22, 1, EN), 1},
        {"shop 9", g_SimulTalkData.text(9, 1, EN), 2},
        {"shop 35", g_SimulTalkData.text(35, 1, EN), 2},
        {"opening 29", g_OpeningTalkData.text(29, 1, EN), 1},
        {"tournament 30", g_TourTalkData.text(30, 1, EN), 1},
        {"hunt 84", g_HuntTalkData.text(84, 1, EN), 1},
    };
    // The doubled percent sign in menu row 32 prints one sign and takes no argument, so it counts
    // as no slot.
    for (const Slots& c : cases) EXPECT_EQ(countTextSlots(c.text), c.count) << c.what;
    // The menu marks and the love-reward rows.
    EXPECT_EQ(g_MenuTalkData.number(31, 1), 1);
    EXPECT_EQ(g_MenuTalkData.number(31, 2), 1);
    EXPECT_STREQ(g_MenuTalkData.text(56, 3, KR), "호감도 보상 +5");
    // These filler texts are stored content and must stay exactly as they are, sign and digit
    // included.
    EXPECT_STREQ(g_MenuTalkData.text(61, 3, EN), "NoTranslation-1");
    EXPECT_STREQ(g_MenuTalkData.text(66, 3, JP), "NoTranslation+3");
    // Row 90 lies within the 92 used rows and names a speaker, yet it has no English text: a
    // speaker does not promise a line.
    EXPECT_FALSE(g_MenuTalkData.hasText(90, 3, EN));
    EXPECT_STREQ(g_OpeningTalkData.text(7, 1, TW), "");
    EXPECT_STREQ(
        g_TourTalkData.text(30, 1, EN),
        "Yeah yeah. Great thanks to you, %s.\nI felt like I owe you a bit,  but the feeling's gone now.\n"
        "Thanks to you.");
}

}  // namespace
