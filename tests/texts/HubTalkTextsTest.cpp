// The shipped texts of the hub's conversations (room talk, quests, smithy visitors, the merchant) and
// of the opening: every line a conversation plays is there in all six languages, with exactly the
// slots its conversation fills, and every file is well-formed and fits its table.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "texts/TextChecks.h"

namespace {

using namespace texts;

// The slots of one row per language, in order: 's' a text (a name, an item, the quest sentence),
// 'd' a number (a count, an amount of gold). A row whose cell is shown as it stands has none.
// Rows first..last of a run share one slot pattern; `blank` rows are meant to show nothing.
using Slots = PerLang;
// Filled in Korean, Japanese and Chinese only; shown as it stands in the other three.
constexpr Slots cjkOnly(const char* p) {
    return {{p, p, p, "", "", ""}};
}

struct TalkFile {
    const char* name;  // for the test's name
    const char* file;  // under the asset root
    const char* section;
    int capacity;
    std::function<const char*(int row, int lang)> text;
    std::vector<RowRun> rows;  // in row order, covering row 0 to the file's last row
    int unusedRow = -1;        // the one row that keeps a literal "%%" (no conversation plays it)
};

// Room greetings, the talk menu's lines and their conversations, the knight's tips.
TalkFile menuTalk() {
    return {"MenuTalk",
            "xml/MenuTalkText.xml",
            "MenuTalk",
            100,
            [](int r, int l) { return g_MenuTalkData.text(r, 3, l); },
            {
                {0, 0, all("s")},  // the smith's name
                {1, 3, none},
                {4, 4, {{"s", "s", "", "s", "s", "s"}}},  // the time of day; Chinese as it stands
                {5, 8, none},
                {9, 10, all("s")},
                {11, 11, none},
                {12, 12, all("s")},
                {13, 20, none},
                {21, 21, all("s")},  // the knight's name on the menu row
                {22, 25, none},
                {26, 26, all("s")},
                {27, 29, none},
                {30, 31, all("s")},  // the quest sentence
                {32, 32, none},
                {33, 39, none},
                {40, 40, all("s")},
                {41, 46, none},
                {47, 48, all("s")},
                {49, 53, none},
                {54, 55, cjkOnly("s")},
                {56, 64, none},  // 56, 61: the love change, no slot
                {65, 65, all("s")},
                {66, 74, none},
                {75, 75, all("s")},
                {76, 80, none},
                {81, 81, all("s")},
                {82, 89, none},
            },
            32};
}

// Eight quest kinds, twenty rows each (the first kind eighteen): offers, choices, answers.
TalkFile questTalk() {
    return {"QuestTalk",
            "xml/QuestTalkText.xml",
            "QuestTalk",
            160,
            [](int r, int l) { return g_QuestTalkData.text(r, 1, l); },
            {
                // hunt on a ground
                {0, 1, all("s")},
                {2, 3, none},
                {4, 4, all("s")},
                {5, 7, none},
                {8, 9, all("s")},
                {10, 10, {{"s", "s", "s", "s", "", "s"}}},  // French accept caption as it stands
                {11, 17, none},
                // beat a monster
                {18, 18, none},
                {19, 19, all("s")},
                {20, 20, all("ss")},  // the monster, then the smith
                {21, 21, none},
                {22, 22, all("s")},
                {23, 25, none},
                {26, 27, all("s")},
                {28, 34, none},
                {35, 35, all("s")},
                {36, 37, none},
                // win a league
                {38, 41, all("s")},
                {42, 45, none},
                {46, 46, all("s")},
                {47, 49, none},
                {50, 50, all("s")},
                {51, 54, none},
                {55, 55, all("s")},
                {56, 57, none},
                // beat a rival
                {58, 58, all("s")},
                {59, 59, none},
                {60, 60, all("s")},
                {61, 62, none},
                {63, 63, {{"ss", "ss", "ss", "s", "s", "s"}}},  // knight and rival, or the rival alone
                {64, 65, none},
                {66, 66, all("s")},
                {67, 77, none},
                // obtain a material
                {78, 79, all("s")},
                {80, 82, none},
                {83, 83, all("s")},
                {84, 86, none},
                {87, 89, all("s")},
                {90, 90, none},
                {91, 91, all("s")},
                {92, 93, none},
                {94, 94, all("s")},
                {95, 96, none},
                {97, 97, all("s")},
                // craft an item
                {98, 98, all("ss")},
                {99, 99, none},
                {100, 100, all("ss")},
                {101, 101, all("s")},
                {102, 104, none},
                {105, 105, cjkOnly("s")},
                {106, 106, none},
                {107, 107, all("s")},
                {108, 110, none},
                {111, 111, cjkOnly("s")},
                {112, 117, none},
                // craft at a grade
                {118, 119, all("s")},
                {120, 123, none},
                {124, 124, all("s")},
                {125, 125, none},
                {126, 126, all("ss")},
                {127, 127, all("s")},
                {128, 128, none},
                {129, 130, all("s")},
                {131, 137, none},
                // sell an item
                {138, 138, all("ss")},
                {139, 139, all("s")},
                {140, 145, none},
                {146, 146, cjkOnly("s")},
                {147, 147, all("s")},
                {148, 148, none},
                {149, 149, all("s")},
                {150, 157, none},
            }};
}

// The smithy's visitors.
TalkFile smithTalk() {
    const Slots goodsSold = {{"sd", "sd", "ds", "ds", "ds", "ds"}};  // goods first in KR and JP
    return {"SmithTalk",
            "xml/SmithTalkText.xml",
            "SmithTalk",
            100,
            [](int r, int l) { return g_SimulTalkData.text(r, 1, l); },
            {
                {0, 4, none},       {5, 5, all("s")},   {6, 8, none},        {9, 9, all("ss")},
                {10, 30, none},     {31, 33, all("s")}, {34, 34, none},      {35, 35, goodsSold},
                {36, 36, all("d")}, {37, 38, none},     {39, 39, goodsSold}, {40, 40, all("s")},
                {41, 41, all("d")}, {42, 42, none},     {43, 45, all("s")},  {46, 46, none},
                {47, 47, all("s")}, {48, 48, none},     {49, 49, all("s")},  {50, 50, none},
                {51, 52, all("s")}, {53, 56, none},     {57, 57, all("s")},  {58, 58, none},
                {59, 59, all("s")}, {60, 60, none},     {61, 62, all("s")},  {63, 64, none},
                {65, 65, all("d")}, {66, 73, none},     {74, 74, all("s")},  {75, 75, none},
                {76, 76, all("d")}, {77, 77, all("s")}, {78, 79, none},      {80, 80, all("d")},
                {81, 81, none},
            }};
}

// The prologue pages and the naming conversations.
TalkFile openingTalk() {
    return {"OpeningTalk",
            "xml/OpeningTalkText.xml",
            "OpeningTalk",
            34,
            [](int r, int l) { return g_OpeningTalkData.text(r, 1, l); },
            {
                {0, 6, none},
                {7, 7, none, true},  // the blank page before the smithy appears
                {8, 20, none},
                {21, 21, all("s")},
                {22, 27, none},
                {28, 29, all("s")},
                {30, 31, none},
                {32, 33, all("s")},
            }};
}

TalkFile etcTalk() {
    return {"EtcTalk",
            "xml/EtcTalkText.xml",
            "EtcTalk",
            20,
            [](int r, int l) { return g_TalkData.text(r, 1, l); },
            {{0, 0, none}}};
}

class HubTalkTextsTest : public ::testing::TestWithParam<TalkFile (*)()> {
  protected:
    void SetUp() override {
        texts_.load();
        file_ = GetParam()();
    }
    void TearDown() override { texts_.unload(); }

    std::string path() const { return assetPath(file_.file); }
    int lastRow() const { return file_.rows.back().last; }

    TalkFile file_;

  private:
    ShippedTexts texts_;
};

TEST_P(HubTalkTextsTest, FileIsWellFormedAndFitsItsTable) {
    ASSERT_TRUE(coverEveryRow(file_.rows)) << file_.name;
    pugi::xml_document doc;
    std::vector<pugi::xml_node> rows;
    ASSERT_TRUE(readTextRows(file_.file, file_.section, doc, rows));
    EXPECT_LE(static_cast<int>(rows.size()), file_.capacity) << path();
    ASSERT_EQ(static_cast<int>(rows.size()), lastRow() + 1) << path() << ": one TextData per row";

    for (const RowRun& run : file_.rows) {
        for (int r = run.first; r <= run.last; ++r) {
            for (int l = KR; l <= SP; ++l) {
                const pugi::xml_node cell = rows[r].child(kLangTags[l]);
                if (run.blank) {
                    EXPECT_TRUE(std::string(cell.text().get()).empty()) << path() << " row " << r;
                    continue;
                }
                EXPECT_TRUE(cell) << path() << " row " << r << " has no " << kLangTags[l];
                EXPECT_EQ(std::string(cell.text().get()).find_first_not_of(" \t\n"), 0u)
                    << path() << " row " << r << " " << kLangTags[l]
                    << " is empty or starts with white space";
            }
        }
    }
}

TEST_P(HubTalkTextsTest, EveryLineIsThereWithTheSlotsItsConversationFills) {
    for (const RowRun& run : file_.rows) {
        if (run.blank) continue;
        for (int r = run.first; r <= run.last; ++r) {
            for (int l = KR; l <= SP; ++l) {
                const std::string text = file_.text(r, l);
                SCOPED_TRACE(std::string(file_.name) + " row " + std::to_string(r) + " " + kLangTags[l]);
                ASSERT_FALSE(text.empty());
                EXPECT_EQ(text.find("NoTranslation"), std::string::npos) << text;
                EXPECT_EQ(text.find("No Translation"), std::string::npos) << text;
                if (r == file_.unusedRow) continue;
                EXPECT_EQ(text.find("%%"), std::string::npos) << text;
                EXPECT_TRUE(takesSlots(text, run.slots.lang[l])) << text;
                EXPECT_TRUE(showsNoStrayPercent(text)) << text;
            }
        }
    }
}

TEST_P(HubTalkTextsTest, LinesFitTheDialogueBox) {
    // The box shows four lines at most; a line may take 46 columns of Korean, Japanese or Chinese
    // and 60 of Latin letters before it runs past the bubble.
    for (const RowRun& run : file_.rows) {
        if (run.blank) continue;
        for (int r = run.first; r <= run.last; ++r) {
            for (int l = KR; l <= SP; ++l) {
                const std::vector<std::string> lines = linesOf(file_.text(r, l));
                const int limit = l <= TW ? 46 : 60;
                EXPECT_LE(lines.size(), 4u) << file_.name << " row " << r << " " << kLangTags[l];
                for (const std::string& line : lines) {
                    EXPECT_LE(columnsOf(line), limit)
                        << file_.name << " row " << r << " " << kLangTags[l] << ": " << line;
                }
            }
        }
    }
}

std::string fileName(const ::testing::TestParamInfo<TalkFile (*)()>& info) {
    return info.param().name;
}

// Names the file in failure messages instead of the maker's address.
void PrintTo(TalkFile (*make)(), std::ostream* os) {
    *os << make().name;
}

INSTANTIATE_TEST_SUITE_P(Files, HubTalkTextsTest,
                         ::testing::Values(&menuTalk, &questTalk, &smithTalk, &openingTalk, &etcTalk),
                         fileName);

}  // namespace
