// The shipped texts of the world: interface labels, hunting grounds, monsters, items, leagues, the
// knight's diary and the smithy's activities with their results. Every row a screen reads is there in
// all six languages with the names and numbers its screen puts in, the files fit their tables, the
// texts fit the boxes that show them, and the sentences composed into fixed buffers fit those.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "texts/TextChecks.h"

namespace {

using namespace texts;

// What goes into a row's slots, in order, one letter per slot:
//   G ground name      M monster name       I item name        O ordered or repaired item
//   A material name    C craftable gear     T grade name       L league name
//   V visitor or rival W goods for sale     U date unit        X weather word
//   K knight's name    S smith's name       N a number ("%d"); every other letter is a "%s".
// Rows first..last of a run share one fill. A blank run is meant to show nothing.
using Fill = PerLang;

// One text block of one file: a section whose TextData rows fill six cells of each table row.
struct Block {
    const char* name;
    const char* file;
    const char* section;
    int capacity;
    std::function<const char*(int row, int lang)> text;
    std::vector<RowRun> runs;  // in row order, from row 0 to the last row the file holds
};

Block labels() {
    return {"Labels",
            "xml/UIText.xml",
            "UIText",
            300,
            [](int r, int l) { return g_LabelData.text(r, 0, l); },
            {
                {0, 17, none},
                blankRow(18),
                {19, 77, none},
                // an earlier hunt report, each row with the names it was written for
                {78, 78, all("GMI")},
                {79, 79, all("MKI")},
                {80, 80, all("GMI")},
                {81, 81, all("MIS")},
                {82, 84, all("MI")},
                {85, 85, all("M")},
                {86, 86, all("MS")},
                {87, 87, all("GK")},
                {88, 88, all("GIS")},
                {89, 89, all("KM")},
                {90, 90, all("MS")},
                {91, 91, all("SIM")},
                {92, 92, all("MMM")},
                {93, 93, all("M")},
                {94, 94, all("MG")},
                {95, 95, all("M")},
                {96, 96, all("MMM")},
                {97, 97, all("SM")},
                {98, 98, all("M")},
                {99, 99, all("IM")},
                {100, 100, all("I")},
                {101, 102, all("SI")},
                {103, 116, none},
                // quest goals, each naming its target
                {117, 117, all("G")},
                {118, 118, all("M")},
                {119, 119, all("L")},
                {120, 120, all("V")},
                {121, 121, all("A")},
                {122, 122, all("C")},
                {123, 123, all("T")},
                {124, 124, all("C")},
                {125, 138, none},
                {139, 139, all("N")},  // "Choice %d"
                blankRow(140),
                {141, 146, none},
                {147, 150, all("N")},  // love rewards and penalties
                {151, 227, none},
                // the diary's date: number before unit in Korean, Japanese and Chinese
                {228, 228, {{"NUNUNUX", "NUNUNUX", "NUNUNUX", "UNUNUNX", "UNUNUNX", "UNUNUNX"}}},
                {229, 249, none},
                {250, 250, all("K")},  // the knight is back
                {251, 251, none},
            }};
}

Block stageNames() {
    return {"StageNames",
            "xml/StageText.xml",
            "StageText",
            10,
            [](int r, int l) { return g_StageData.text(r, 1, l); },
            {{0, 9, none}}};
}
Block stageInfo() {
    return {"StageInfo",
            "xml/StageText.xml",
            "StageInfoText",
            10,
            [](int r, int l) { return g_StageData.text(r, 7, l); },
            {{0, 9, none}}};
}
Block monsters() {
    return {"Monsters",
            "xml/MonsterText.xml",
            "MonsterNameText",
            25,
            [](int r, int l) { return g_MonsterData.text(r, 0, l); },
            {{0, 24, none}}};
}
Block leagues() {
    return {"Leagues",
            "xml/LeagueText.xml",
            "LeagueText",
            6,
            [](int r, int l) { return g_LeagueData.text(r, 0, l); },
            {{0, 5, none}}};
}
Block itemNames() {
    return {"ItemNames",
            "xml/ItemText.xml",
            "ItemNameText",
            200,
            [](int r, int l) { return g_ItemData.text(r, 1, l); },
            {{0, 127, none}}};
}
Block itemInfo() {
    return {"ItemInfo",
            "xml/ItemText.xml",
            "ItemInfoText",
            200,
            [](int r, int l) { return g_ItemData.text(r, 8, l); },
            {{0, 127, none}}};
}
Block activityNames() {
    return {"ActivityNames",
            "xml/SmithText.xml",
            "SmithNameText",
            52,
            [](int r, int l) { return g_SimulData.text(r, 0, l); },
            {{0, 51, none}}};
}
Block activityInfo() {
    // Crafting (row 0) opens the crafting box instead of running, so no gauge shows its description.
    return {"ActivityInfo",
            "xml/SmithText.xml",
            "SmithInfoText",
            52,
            [](int r, int l) { return g_SimulData.text(r, 6, l); },
            {blankRow(0), {1, 51, none}}};
}

Block diary() {
    return {"Diary",
            "xml/DiaryText.xml",
            "DiaryText",
            75,
            [](int r, int l) { return g_DiaryTalkData.text(r, 0, l); },
            {
                // won fights: the boss, a rare drop, a dangerous monster, an easy one
                {0, 0, all("M")},
                {1, 1, all("GM")},
                {2, 2, all("M")},
                {3, 3, all("MK")},
                {4, 4, all("GM")},
                {5, 5, all("MIS")},
                {6, 6, all("IS")},
                {7, 7, all("I")},
                {8, 8, all("MI")},
                {9, 9, all("IS")},
                {10, 10, all("M")},
                {11, 11, {{"KG", "KG", "K", "KG", "KG", "KG"}}},  // Chinese gets the knight alone
                {12, 12, all("M")},
                {13, 13, all("SS")},
                {14, 14, all("MS")},
                {15, 15, all("MM")},
                {16, 16, all("M")},
                {17, 17, all("MI")},
                {18, 18, all("MSI")},
                {19, 19, all("MM")},
                // lost fights, from the strongest monsters down
                {20, 22, all("M")},
                {23, 23, all("MS")},
                {24, 24, all("MSG")},
                {25, 25, all("S")},
                {26, 28, all("M")},
                {29, 29, all("MS")},
                {30, 30, all("M")},
                {31, 31, all("S")},
                {32, 32, all("M")},
                {33, 33, all("MS")},
                {34, 34, all("M")},
                {35, 35, all("MK")},
                {36, 37, none},  // 37 is handed the monster but tells of eighteen of them
                {38, 38, all("MS")},
                {39, 39, all("M")},
                // the level-up page
                {40, 42, none},
                {43, 43, all("S")},
                {44, 44, none},
                // happenings away from the fights
                {45, 47, all("I")},
                {48, 48, all("S")},
                {49, 49, all("N")},  // the gold lost
                {50, 56, none},      // 52 is handed the knight's name but does not use it
                {57, 59, all("S")},
                {60, 60, all("SS")},
                {61, 62, all("S")},
                {63, 63, none},
                {64, 65, all("S")},
                {66, 66, all("N")},
                {67, 67, none},
                {68, 68, all("NS")},
                {69, 70, none},
                {71, 71, all("S")},
                {72, 72, none},
                {73, 73, all("S")},
                {74, 74, none},
            }};
}

Block results() {
    return {"Results",
            "xml/SmithResultText.xml",
            "SmithResultTalk",
            200,
            [](int r, int l) { return g_SimulStringData.text(r, 0, l); },
            {
                {0, 12, all("N")},  // stock gained and goods made
                {13, 18, none},
                {19, 20, all("V")},
                // a sale: buyer, goods, count, gold in the order of each language
                {21, 21, {{"VWNN", "VWNN", "VNWN", "NWVN", "NWVN", "NWVN"}}},
                {22, 22, all("K")},
                {23, 23, all("W")},
                {24, 24, all("K")},
                {25, 26, none},
                {27, 29, all("ON")},  // the order item and its price
                {30, 33, all("N")},
                {34, 42, none},
                {43, 43, all("N")},
                {44, 44, none},
                {45, 45, all("N")},
                {46, 56, none},
                {57, 57, all("N")},
                {58, 58, all("KN")},
                {59, 59, all("N")},
                {60, 64, none},
                {65, 65, all("N")},
                {66, 74, none},
            }};
}

using BlockMaker = Block (*)();
const BlockMaker kBlocks[] = {&labels,   &stageNames,    &stageInfo,    &monsters, &leagues, &itemNames,
                              &itemInfo, &activityNames, &activityInfo, &diary,    &results};

std::string slotsOf(const std::string& letters) {
    std::string slots;
    for (char c : letters) slots += c == 'N' ? 'd' : 's';
    return slots;
}

// Loads the shipped texts into the tables for one test and gives the built-in texts back after it.
class WorldTexts : public ::testing::Test {
  protected:
    void SetUp() override { texts_.load(); }
    void TearDown() override { texts_.unload(); }

  private:
    ShippedTexts texts_;
};

class WorldTextFile : public WorldTexts, public ::testing::WithParamInterface<BlockMaker> {
  protected:
    void SetUp() override {
        WorldTexts::SetUp();
        block_ = GetParam()();
    }
    Block block_;
};

TEST_P(WorldTextFile, IsWellFormedWithOneCompleteTextDataPerRow) {
    ASSERT_TRUE(coverEveryRow(block_.runs)) << block_.name;
    const int next = block_.runs.back().last + 1;
    const std::string path = assetPath(block_.file);
    pugi::xml_document doc;
    std::vector<pugi::xml_node> rows;
    ASSERT_TRUE(readTextRows(block_.file, block_.section, doc, rows));
    ASSERT_LE(static_cast<int>(rows.size()), block_.capacity) << path;
    ASSERT_EQ(static_cast<int>(rows.size()), next) << path << ": one TextData for every row up to the last";

    for (const RowRun& run : block_.runs) {
        for (int r = run.first; r <= run.last; ++r) {
            for (int l = KR; l <= SP; ++l) {
                SCOPED_TRACE(std::string(block_.section) + " row " + std::to_string(r) + " " + kLangTags[l]);
                const std::string text = rows[r].child(kLangTags[l]).text().get();
                if (run.blank) {
                    EXPECT_TRUE(text.empty()) << text;
                    continue;
                }
                ASSERT_FALSE(text.empty());
                EXPECT_EQ(std::string(" \t\n").find(text.front()), std::string::npos)
                    << "starts with white space: " << text;
                EXPECT_EQ(text.find('\r'), std::string::npos);
            }
            int languages = 0;
            for (pugi::xml_node cell : rows[r].children()) {
                ++languages;
                EXPECT_TRUE(std::find(std::begin(kLangTags), std::end(kLangTags), std::string(cell.name())) !=
                            std::end(kLangTags))
                    << block_.section << " row " << r << " holds <" << cell.name() << ">";
            }
            if (!run.blank) {
                EXPECT_EQ(languages, 6) << block_.section << " row " << r;
            }
        }
    }
}

TEST_P(WorldTextFile, EveryRowReadsInAllLanguagesWithTheSlotsItsScreenFills) {
    for (const RowRun& run : block_.runs) {
        for (int r = run.first; r <= run.last; ++r) {
            for (int l = KR; l <= SP; ++l) {
                SCOPED_TRACE(std::string(block_.name) + " row " + std::to_string(r) + " " + kLangTags[l]);
                const std::string text = block_.text(r, l);
                if (run.blank) {
                    EXPECT_TRUE(text.empty()) << text;
                    continue;
                }
                ASSERT_FALSE(text.empty());
                EXPECT_EQ(text.find("NoTranslation"), std::string::npos) << text;
                EXPECT_EQ(text.find("No Translation"), std::string::npos) << text;
                EXPECT_TRUE(takesSlots(text, slotsOf(run.slots.lang[l]))) << text;
            }
        }
    }
}

std::string blockName(const ::testing::TestParamInfo<BlockMaker>& info) {
    return info.param().name;
}

// Names the block in failure messages instead of the maker's address.
void PrintTo(BlockMaker make, std::ostream* os) {
    *os << make().name;
}

INSTANTIATE_TEST_SUITE_P(Blocks, WorldTextFile, ::testing::ValuesIn(kBlocks), blockName);

// --- Boxes and buffers -----------------------------------------------------------------------------

// The longest text in language `lang` among rows first..last of a table block.
std::string longestOf(const std::function<const char*(int, int)>& text, int first, int last, int lang) {
    std::string longest;
    for (int r = first; r <= last; ++r) {
        const std::string t = text(r, lang);
        if (t.size() > longest.size()) longest = t;
    }
    return longest;
}

// The longest value a slot of the given letter can receive in `lang`.
TextArg longestValue(char letter, int lang) {
    const auto label = [](int r, int l) { return g_LabelData.text(r, 0, l); };
    const auto item = [](int r, int l) { return g_ItemData.text(r, 1, l); };
    switch (letter) {
        case 'G':
            return longestOf([](int r, int l) { return g_StageData.text(r, 1, l); }, 0, 9, lang);
        case 'M':
            return longestOf([](int r, int l) { return g_MonsterData.text(r, 0, l); }, 0, 24, lang);
        case 'I':
            return longestOf(item, 0, 127, lang);
        case 'O':
            return longestOf(item, 39, 127, lang);
        case 'A':
            return longestOf(item, 0, 38, lang);
        case 'C':
            return longestOf(item, 39, 107, lang);
        case 'T':
            return longestOf([](int r, int l) { return g_GradeData.text(r, 0, l); }, 0, 4, lang);
        case 'L':
            return longestOf([](int r, int l) { return g_LeagueData.text(r, 0, l); }, 0, 5, lang);
        case 'V':
            return longestOf(label, 109, 115, lang);
        case 'W':
            return longestOf(label, 161, 170, lang);
        case 'U':
            return longestOf(label, 23, 25, lang);
        case 'X':
            return longestOf(label, 141, 144, lang);
        case 'K':
        case 'S':
            return std::string("가나다라마바사아");  // the naming box takes eight characters
        default:
            return INT_MAX;
    }
}

const Fill& fillOf(const Block& block, int row) {
    for (const RowRun& run : block.runs) {
        if (row >= run.first && row <= run.last) return run.slots;
    }
    static const Fill nothing = none;
    return nothing;
}

// A sentence composed into a fixed buffer, with its end mark, must not be cut.
struct Buffer {
    BlockMaker block;
    int first;
    int last;
    int bytes;
    const char* what;
};

const Buffer kBuffers[] = {
    {&results, 0, 74, 100, "the smithy's result sentence"},
    {&labels, 117, 124, 100, "the quest sentence"},
    {&labels, 250, 250, 104, "the hunting map's knight-returned notice"},
    {&diary, 40, 44, 200, "the level-up page's sentence"},
    {&stageInfo, 0, 9, 100, "the stage popup's description"},
};

TEST_F(WorldTexts, ComposedSentencesFitTheirBuffersWithTheLongestNames) {
    for (const Buffer& buffer : kBuffers) {
        const Block block = buffer.block();
        for (int r = buffer.first; r <= buffer.last; ++r) {
            for (int l = KR; l <= SP; ++l) {
                std::vector<TextArg> args;
                for (const char* c = fillOf(block, r).lang[l]; *c; ++c) args.push_back(longestValue(*c, l));
                const std::string composed = formatText(block.text(r, l), args);
                EXPECT_LT(static_cast<int>(composed.size()), buffer.bytes)
                    << buffer.what << ", " << block.name << " row " << r << " " << kLangTags[l] << ": "
                    << composed;
            }
        }
    }
}

// A text must fit the box that shows it: at most so many lines, each of at most so many columns
// (the Latin and the Korean, Japanese and Chinese fonts run to different widths).
struct Box {
    BlockMaker block;
    int first;
    int last;
    size_t lines;
    int latinColumns;
    int cjkColumns;
    const char* what;
};

const Box kBoxes[] = {
    {&labels, 0, 4, 1, 8, 8, "a tab of the hub's menu bar"},
    {&labels, 218, 218, 2, 30, 30, "the early-recall question"},
    {&labels, 250, 251, 2, 36, 36, "a line of the hub's small dialogs"},
    {&activityNames, 0, 51, 2, 14, 14, "an activity button"},
    {&activityInfo, 1, 51, 1, 40, 40, "the running activity's gauge"},
    {&results, 0, 74, 2, 60, 44, "the result bar"},
    {&stageInfo, 0, 9, 2, 42, 42, "the stage popup's description"},
    {&itemInfo, 0, 38, 2, 34, 34, "a material's information popup"},
    {&itemInfo, 39, 127, 3, 34, 34, "an item's information popup"},
    {&diary, 0, 74, 6, 58, 46, "a diary page"},
};

TEST_F(WorldTexts, TextsFitTheBoxesThatShowThem) {
    for (const Box& box : kBoxes) {
        const Block block = box.block();
        for (int r = box.first; r <= box.last; ++r) {
            for (int l = KR; l <= SP; ++l) {
                const std::vector<std::string> lines = linesOf(block.text(r, l));
                const int limit = l <= TW ? box.cjkColumns : box.latinColumns;
                EXPECT_LE(lines.size(), box.lines)
                    << box.what << ", " << block.name << " row " << r << " " << kLangTags[l];
                for (const std::string& line : lines) {
                    EXPECT_LE(columnsOf(line), limit) << box.what << ", " << block.name << " row " << r << " "
                                                      << kLangTags[l] << ": " << line;
                }
            }
        }
    }
}

TEST_F(WorldTexts, LeagueNamesAreTheSameInTheBracketAndInQuests) {
    // The bracket shows label rows 28..33; a quest names the league from the league table.
    for (int league = 0; league < 6; ++league) {
        for (int l = KR; l <= SP; ++l) {
            EXPECT_STREQ(g_LabelData.text(28 + league, 0, l), g_LeagueData.text(league, 0, l))
                << "league " << league + 1 << " " << kLangTags[l];
        }
    }
}

}  // namespace
