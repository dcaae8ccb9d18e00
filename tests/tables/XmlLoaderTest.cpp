/*
 * Runs the XML text loader on small fixture folders and checks which cells of the global content
 * tables change and which keep their built-in text. A test points the asset root at one folder and
 * loads the files, or hands bytes to LoadFromBuffer, then reads the tables, the replaced-cell
 * count and the log. The tables, the loader, the log sink and the asset root are shared by the
 * whole process, so the fixture resets them around each test. The reader test walks a list of file
 * names and accessor functions, which lets tables of different sizes go through one loop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/StageTables.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "content/XmlLoader.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace {

// The values are the language index passed to text() and hasText(), so their order must match the
// tables and the tag list in the reader test.
enum Lang { KR, JP, TW, EN, FR, SP };

// Loads one fixture folder of tests/data/xml/ and gives the tables their built-in texts back after each
// test, so that the tests stay independent also when they share one process.
class XmlLoaderTest : public ::testing::Test {
  protected:
    // Runs before a test changes the root, so the saved one is the value from outside. Clearing
    // the log makes message counts and searches see this test's output alone.
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        savedRoot_ = rt::FileUtils::getInstance().getAssetRoot();
    }
    void TearDown() override {
        XmlLoader::releaseTexts();
        rt::FileUtils::getInstance().setAssetRoot(savedRoot_);
    }
    // Gives the asset root of a case, not the folder of its XML files: the loader's own names
    // start with "xml/", so the case "cells" holds its label file at cells/xml/UIText.xml.
    static std::string caseFolder(const std::string& name) {
        return std::string(TARNWICK_TEST_DATA) + "/xml/" + name;
    }
    // The root has to be set before the load, because the loader finds its files relative to it.
    // Calling this twice in one test does not release the first load's texts in between.
    void load(const std::string& name) {
        rt::FileUtils::getInstance().setAssetRoot(caseFolder(name));
        XmlLoader::getInstance()->LoadXmlFile();
    }

  private:
    std::string savedRoot_;
};

TEST_F(XmlLoaderTest, WithoutFilesEveryTableKeepsItsBuiltInTexts) {
    load("no-such-case");
    EXPECT_STREQ(g_LabelData.text(0, 0, EN), "Room");
    EXPECT_STREQ(g_StageData.text(0, 1, EN), "Village Campsite");
    EXPECT_STREQ(g_GradeData.text(4, 0, KR), "1등급");
    EXPECT_FALSE(g_LabelData.hasText(250, 0, EN));
    EXPECT_FALSE(g_LabelData.hasText(103, 0, SP));
    EXPECT_STREQ(g_LabelData.text(250, 0, EN), "");
    // Zero replaced cells covers the tables that are not looked at one by one above.
    EXPECT_EQ(content_table::replacedCount(), 0u);
    // The three two-section readers log their line whether or not their file is there.
    EXPECT_EQ(rt::LogSink::getInstance().count("=======LOAD_XML==========="), 3u);
}

struct CellCase {
    const char* what;
    int row;
    int lang;
    const char* expected;  // nullptr: the cell keeps its absent built-in text
};

TEST_F(XmlLoaderTest, LanguageElementsFillTheirCellsByTheTextRules) {
    {
        // Binary mode matters here: text mode on Windows would turn CR LF into LF, and the check
        // below would fail on an intact fixture.
        std::ifstream file(caseFolder("cells") + "/xml/UIText.xml", std::ios::binary);
        const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // If a checkout had normalised the line ends, the "one line feed" case below would pass
        // without testing the conversion, so the test stops here instead.
        ASSERT_NE(raw.find("\r\n"), std::string::npos) << "the fixture must keep its CR LF line ends";
    }
    load("cells");
    const CellCase cases[] = {
        {"order of the elements is free", 0, SP, "Habitación"},
        {"order of the elements is free", 0, KR, "방"},
        {"the first EN counts", 0, EN, "Bedroom"},
        {"empty EN keeps the built-in", 1, EN, "Smithy"},
        {"the others still fill", 1, FR, "Forge"},
        {"the others still fill", 1, JP, "鍛冶屋"},
        {"absent EN keeps the built-in", 2, EN, "Hunt"},
        {"absent elements keep absent cells", 2, JP, nullptr},
        {"white space only keeps the built-in", 3, EN, "Diary"},
        {"comments and other elements take no row", 4, EN, "  padded  "},
        {"an empty TextData still takes its row", 5, EN, nullptr},
        {"entity reference", 6, EN, "Salt & Iron"},
        {"CR LF becomes one line feed", 6, FR, "line one\nline two"},
        {"CDATA content", 7, EN, "<b>bold</b> & raw"},
        {"hostile text is stored as it is", 8, EN, "%n%s%x"},
        {"rows after the file keep their texts", 11, EN, "Cancel"},
        {"rows after the file keep their texts", 11, KR, "그만둔다"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected) {
            EXPECT_STREQ(g_LabelData.text(c.row, 0, c.lang), c.expected) << "row " << c.row;
        } else {
            // An absent cell reads as "" through text(), just like an empty one, so hasText() is
            // what tells the two apart.
            EXPECT_FALSE(g_LabelData.hasText(c.row, 0, c.lang)) << "row " << c.row;
        }
    }
    // A stored hostile text stays inert: its stray sequences print as written.
    EXPECT_EQ(formatText(g_LabelData.text(8, 0, EN), {"Kara", 7}), "%nKara%x");
}

TEST_F(XmlLoaderTest, SectionsAreFoundByNameInEitherOrder) {
    load("order");
    // Cell 1 starts the name block and cell 7 the description block. Each section counts its rows
    // from 0, so both of these texts land in row 0.
    EXPECT_STREQ(g_StageData.text(0, 1, EN), "name zero");
    EXPECT_STREQ(g_StageData.text(0, 7, EN), "desc zero");
    EXPECT_STREQ(g_StageData.text(1, 7, EN), "desc one");
    // Only the first section of a name counts.
    EXPECT_STREQ(g_StageData.text(1, 1, EN), "Forest Entrance");
}

TEST_F(XmlLoaderTest, RowsBeyondTheCapacityAreIgnored) {
    load("overflow");
    EXPECT_STREQ(g_LabelData.text(0, 0, EN), "row 0");
    EXPECT_STREQ(g_LabelData.text(299, 0, EN), "row 299");
    EXPECT_FALSE(rt::LogSink::getInstance().contains("outside the table"));
    // The table has 300 rows, 0 to 299, and the fixture fills one language in each. A count of 300
    // shows that the surplus rows were neither stored nor counted.
    EXPECT_EQ(content_table::replacedCount(), 300u);
}

TEST_F(XmlLoaderTest, ABrokenFileFillsTheRowsBeforeTheError) {
    load("broken");
    EXPECT_STREQ(g_MonsterData.text(0, 0, EN), "Beast 0");
    EXPECT_STREQ(g_MonsterData.text(2, 0, EN), "Beast 2");
    // Row 4 lies past the error and still shows its built-in text, so a partial load mixes file
    // texts with built-in ones.
    EXPECT_STREQ(g_MonsterData.text(4, 0, EN), "Goblin");
    // The drop numbers of the rows are never touched.
    EXPECT_EQ(g_MonsterData.number(0, 6), 3);
}

// What the launch refuses to play on: a file it cannot read, or one that is not the loader's XML.
// Each is logged and the first is named (the executable says it and stops).
TEST_F(XmlLoaderTest, AFileThatIsNoTextTableIsLoggedAndNamed) {
    load("every");
    // An empty string means no problem. It is checked first so that the message read after the
    // next load must come from that load.
    EXPECT_EQ(XmlLoader::firstProblem(), "");
    load("broken");
    // The message is about UIText, file 0, although MonsterText, file 2, is the malformed one in
    // this folder: the first problem in file order is kept.
    EXPECT_NE(XmlLoader::firstProblem().find("broken/xml/UIText.xml: cannot be read"), std::string::npos)
        << XmlLoader::firstProblem();
    EXPECT_NE(XmlLoader::firstProblem().find(rt::FileUtils::getInstance().getAssetRoot()), std::string::npos);

    // Drops the messages of the folder loads, so that the searches below can match only what the
    // two buffers cause.
    rt::LogSink::getInstance().clear();
    std::string noise(3000, '\0');
    // Fixed arithmetic instead of a random source gives the same bytes on each run: 13 for i = 0,
    // then (7919 + 13) % 251 = 151 for i = 1.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    XmlLoader::getInstance()->LoadFromBuffer(2, noise.data(), noise.size());
    EXPECT_TRUE(rt::LogSink::getInstance().contains("XmlLoader: \"xml/MonsterText.xml\": it is not XML"));
    const std::string otherRoot = "<Root><SomethingElse/></Root>";
    // This buffer parses as XML but lacks the section that file 2 needs, which gives a different
    // message from the noise above.
    XmlLoader::getInstance()->LoadFromBuffer(2, otherRoot.data(), otherRoot.size());
    EXPECT_TRUE(rt::LogSink::getInstance().contains("it holds no <Root><MonsterNameText>"));
}

TEST_F(XmlLoaderTest, Utf16WithByteOrderMarkIsStoredAsUtf8) {
    load("utf16");
    EXPECT_STREQ(g_LeagueData.text(0, 0, KR), "새내기 리그");
    EXPECT_STREQ(g_LeagueData.text(0, 0, JP), "ルーキー");
    EXPECT_STREQ(g_LeagueData.text(0, 0, FR), "Ligue néophyte élargie");
    EXPECT_STREQ(g_LeagueData.text(0, 0, EN), "Rookie League");
    EXPECT_EQ(g_LeagueData.number(0, 12), 2);
}

TEST_F(XmlLoaderTest, AnotherRootSectionOrRowNameChangesNothing) {
    load("wrongroot");
    EXPECT_STREQ(g_LabelData.text(0, 0, EN), "Room");
    EXPECT_STREQ(g_DiaryTalkData.text(0, 0, EN), "Wow Wow Wow Wow!\nI got %s! Is this true?!");
    EXPECT_STREQ(g_TalkData.text(0, 1, EN), "Take a look.");
    EXPECT_EQ(content_table::replacedCount(), 0u);
}

// Each reader reads its own file into its own table and text blocks, and leaves the cells around the
// blocks (speakers, marks, numbers) without text.
struct ReaderCase {
    // Also the start of the expected text: the StageText fixture holds "StageText a KR" in its
    // first section and "StageText b KR" in its second.
    const char* file;
    std::function<const char*(int lang)> first;
    std::function<const char*(int lang)> second;  // empty for a file of one section
    std::function<bool()> textOutsideBlocks;  // a cell beside the blocks; empty when the blocks fill the row
};

template <int R, int C>
std::function<const char*(int)> block(const ContentTable<R, C>& table, int firstCell) {
    // The table is captured by reference and read at call time, so the result follows later loads.
    // The table must outlive the function, which holds for the global ones used here.
    return [&table, firstCell](int lang) { return table.text(0, firstCell, lang); };
}

template <int R, int C>
std::function<bool()> cellText(const ContentTable<R, C>& table, int cell) {
    // Looks at the raw cell for a null pointer, since text() would hide the difference between no
    // text and an empty one.
    return [&table, cell]() { return table.at(0, cell).text != nullptr; };
}

TEST_F(XmlLoaderTest, EveryReaderFillsItsTableFromItsFile) {
    load("every");
    // A block takes six cells, one per language. For StageText the names fill cells 1 to 6 and the
    // descriptions 7 to 12, so cells 0 and 13 lie just outside; in ItemText cell 7 sits between
    // the blocks at 1 and 8.
    const ReaderCase cases[] = {
        {"UIText", block(g_LabelData, 0), {}, {}},
        {"StageText", block(g_StageData, 1), block(g_StageData, 7), cellText(g_StageData, 0)},
        {"MonsterText", block(g_MonsterData, 0), {}, cellText(g_MonsterData, 6)},
        {"SmithText", block(g_SimulData, 0), block(g_SimulData, 6), cellText(g_SimulData, 12)},
        {"ItemText", block(g_ItemData, 1), block(g_ItemData, 8), cellText(g_ItemData, 7)},
        {"DiaryText", block(g_DiaryTalkData, 0), {}, {}},
        {"LeagueText", block(g_LeagueData, 0), {}, cellText(g_LeagueData, 6)},
        {"HuntTalkText", block(g_HuntTalkData, 1), {}, cellText(g_HuntTalkData, 0)},
        {"TournamentText", block(g_TourTalkData, 1), {}, cellText(g_TourTalkData, 0)},
        {"LevelupTalkText", block(g_LevelTalkData, 1), {}, cellText(g_LevelTalkData, 0)},
        {"LoveTalkText", block(g_LoveTalkData, 1), {}, cellText(g_LoveTalkData, 0)},
        {"RecipeTalkText", block(g_RecipeTalkData, 1), {}, cellText(g_RecipeTalkData, 0)},
        {"EndingTalkText", block(g_EndingTalkData, 1), {}, cellText(g_EndingTalkData, 0)},
        {"QuestTalkText", block(g_QuestTalkData, 1), {}, cellText(g_QuestTalkData, 0)},
        {"MenuTalkText", block(g_MenuTalkData, 3), {}, cellText(g_MenuTalkData, 2)},
        {"SmithTalkText", block(g_SimulTalkData, 1), {}, cellText(g_SimulTalkData, 0)},
        {"SmithResultText", block(g_SimulStringData, 0), {}, {}},
        {"OpeningTalkText", block(g_OpeningTalkData, 1), {}, cellText(g_OpeningTalkData, 0)},
        {"EtcTalkText", block(g_TalkData, 1), {}, cellText(g_TalkData, 0)},
    };
    const char* const langs[6] = {"KR", "JP", "TW", "EN", "FR", "SP"};
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.file);
        for (int lang = 0; lang < 6; ++lang) {
            // The std::string wrappers make EXPECT_EQ compare the characters; two const char*
            // would be compared by address.
            EXPECT_EQ(std::string(c.first(lang)), std::string(c.file) + " a " + langs[lang]);
            // An empty std::function tests false, and calling it would throw, so files of one
            // section skip this check.
            if (c.second) {
                EXPECT_EQ(std::string(c.second(lang)), std::string(c.file) + " b " + langs[lang]);
            }
        }
        if (c.textOutsideBlocks) {
            EXPECT_FALSE(c.textOutsideBlocks());
        }
    }
    // Speakers, marks and numbers are the built-in ones.
    EXPECT_EQ(g_HuntTalkData.number(0, 0), 2);
    EXPECT_EQ(g_MenuTalkData.number(0, 1), 2);
    EXPECT_EQ(g_TalkData.number(0, 0), 11);
    EXPECT_EQ(g_ItemData.number(0, 7), 3);
    EXPECT_EQ(g_StageData.number(0, 16), 2);
    // The second block of a two-section file ends where the next numbers begin.
    EXPECT_EQ(g_SimulData.at(0, 12).text, nullptr);
    EXPECT_EQ(g_ItemData.at(0, 14).text, nullptr);
    EXPECT_EQ(g_StageData.at(0, 13).text, nullptr);
}

TEST_F(XmlLoaderTest, TheKnightReturnedRowFillsEverySlotWithTheName) {
    load("returned");
    const std::string row = g_LabelData.text(250, 0, EN);
    // The slots are counted in the loaded row itself, so each one gets the name however many the
    // text has.
    std::vector<TextArg> names(static_cast<size_t>(countTextSlots(row)), TextArg("Kara"));
    EXPECT_EQ(formatText(row, names), "Kara is back from the hunt.\nKara wrote in the diary.");
}

TEST_F(XmlLoaderTest, ReleasingTheTextsBringsBackTheBuiltInOnes) {
    load("every");
    load("cells");  // a second load replaces copies with copies
    // These two assertions prove that the load took effect; without them the checks after the
    // release could pass on tables that were never changed.
    ASSERT_STREQ(g_LabelData.text(0, 0, EN), "Bedroom");
    ASSERT_TRUE(g_LabelData.hasText(0, 0, KR));
    XmlLoader::releaseTexts();
    EXPECT_EQ(content_table::replacedCount(), 0u);
    EXPECT_STREQ(g_LabelData.text(0, 0, EN), "Room");
    EXPECT_FALSE(g_LabelData.hasText(0, 0, KR));
    EXPECT_STREQ(g_TalkData.text(0, 1, EN), "Take a look.");
    EXPECT_FALSE(g_TalkData.hasText(0, 1, KR));
    EXPECT_STREQ(g_GradeData.text(0, 0, KR), "5등급");
    EXPECT_STREQ(g_MenuTalkData.text(56, 3, KR), "호감도 보상 +5");
    // A load after the release works as the first one did.
    load("cells");
    EXPECT_STREQ(g_LabelData.text(0, 0, EN), "Bedroom");
}

TEST_F(XmlLoaderTest, BuffersGoThroughTheSameFill) {
    const std::string xml = "<Root><EtcTalk><TextData><EN>Have a look.</EN></TextData></EtcTalk></Root>";
    // Index 18 is the last text file, and its texts start at cell 1 of the table.
    XmlLoader::getInstance()->LoadFromBuffer(18, xml.data(), xml.size());
    EXPECT_STREQ(g_TalkData.text(0, 1, EN), "Have a look.");
    // A null buffer and the indexes 19 and -1, just outside 0 to 18, must leave the text stored
    // above as it is.
    XmlLoader::getInstance()->LoadFromBuffer(18, nullptr, 0);
    XmlLoader::getInstance()->LoadFromBuffer(19, xml.data(), xml.size());
    XmlLoader::getInstance()->LoadFromBuffer(-1, xml.data(), xml.size());
    EXPECT_STREQ(g_TalkData.text(0, 1, EN), "Have a look.");
    EXPECT_TRUE(rt::LogSink::getInstance().contains("XmlLoader: there is no text file 19"));
    EXPECT_STREQ(XmlLoader::fileName(0), "xml/UIText.xml");
    EXPECT_STREQ(XmlLoader::fileName(8), "xml/TournamentText.xml");
    EXPECT_STREQ(XmlLoader::fileName(18), "xml/EtcTalkText.xml");
    EXPECT_EQ(XmlLoader::fileName(19), nullptr);
}

TEST_F(XmlLoaderTest, TheInstanceIsMadeOnceAndCanBeReleased) {
    XmlLoader* first = XmlLoader::getInstance();
    EXPECT_EQ(XmlLoader::getInstance(), first);
    XmlLoader::releaseInstance();
    // Checked against null rather than against the first pointer, because a new object may be
    // given the same address as the released one.
    EXPECT_NE(XmlLoader::getInstance(), nullptr);
}

}  // namespace
