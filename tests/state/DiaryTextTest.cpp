// The diary sentence: its category from what happened, the row drawn within it, and the names or
// gold that fill it in each language.
#include <string>

#include "StateFixture.h"
#include "content/ContentTable.h"
#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "content/XmlLoader.h"
#include "runtime/platform/FileUtils.h"

namespace {

class DiaryTextTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
        // The names are stored before load(), which reads them into the manager that fills the
        // sentences.
        store().setStringForKey("KnightName", "Ria");
        store().setStringForKey("BlackSmithName", "Oswin");
        dm = load();
    }
    // The text tables are global and the tests overwrite their cells, so the built-in texts are
    // put back before the next test runs.
    void TearDown() override {
        content_table::restoreBuiltInTexts();
        StateFixture::TearDown();
    }

    static stDiaryInfo entry(int result, int ground, int monster, int item = 0, int rareDrop = 0,
                             int gold = 0) {
        stDiaryInfo e;
        e.result = result;
        e.ground = ground;
        e.monster = monster;
        e.item = item;
        e.rareDrop = rareDrop;
        e.gold = gold;
        return e;
    }

    // The sentence of `e` with the row draw scripted to `row`.
    std::string sentence(stDiaryInfo& e, int row) {
        // One scripted value is enough, because the sentence takes a single draw: the row within
        // the category.
        rt::Random::getInstance().script({static_cast<double>(row)});
        return dm->SettingDiaryString(&e);
    }

    // Set by SetUp. A test that calls restart() has to store the new pointer here, since
    // sentence() works through it.
    DataManager* dm = nullptr;
};

// The order of the checks is what matters: boss first, then rare drop, then the danger grade.
// Danger splits wins into 4 and 3, and losses into 5, 4, 3 with 2, and 1.
TEST_F(DiaryTextTest, CategoryFollowsWhatHappened) {
    struct Case {
        const char* name;
        int result;
        int monster;
        int rareDrop;
        int danger;
        // From the gift on, the category is the result plus 6 and each category has three rows
        // starting at 45 + 3 * (result - 3). A day off, result 12, gives category 18 and rows 72
        // to 74.
        int category;
        int firstRow;
        int lastRow;
    };
    // Ground 1: Slime, Young Ent, Goblin, and its boss Slime King (2).
    const Case cases[] = {
        {"boss, even with a rare drop", 2, 2, 1, 5, 1, 0, 4},
        {"rare drop before danger", 2, 1, 1, 5, 2, 5, 9},
        {"won, danger 4", 2, 1, 0, 4, 3, 10, 14},
        {"won, danger 3", 2, 1, 0, 3, 4, 15, 19},
        {"lost, danger 5", 1, 1, 0, 5, 5, 20, 24},
        {"lost, danger 4", 1, 1, 0, 4, 6, 25, 29},
        {"lost, danger 3", 1, 1, 0, 3, 7, 30, 34},
        {"lost, danger 2", 1, 1, 0, 2, 7, 30, 34},
        {"lost, danger 1", 1, 1, 0, 1, 8, 35, 39},
        {"gift", 3, 0, 0, 0, 9, 45, 47},
        {"lost money", 4, 0, 0, 0, 10, 48, 50},
        {"day off", 12, 0, 0, 0, 18, 72, 74},
    };
    // Every row marked with its own number, so the sentence tells which row was drawn.
    for (int row = 0; row < 75; ++row) g_DiaryTalkData.setText(row, 3, "row " + std::to_string(row));
    for (const Case& c : cases) {
        // Danger belongs to the manager's monster, not to the entry, so it is set there. Monster
        // numbers count from 1, and 0 means no monster, which would index before the first
        // element.
        if (c.monster > 0) dm->monsters[c.monster - 1]->dangerGrade = c.danger;
        // A scripted row outside the asked range lands on its nearer end: both ends of the range.
        for (int scripted : {0, 99}) {
            stDiaryInfo e = entry(c.result, 1, c.monster, 0, c.rareDrop);
            // For a win at danger 4 the scripted 0 must give row 10 and the scripted 99 row 14.
            int row = scripted == 0 ? c.firstRow : c.lastRow;
            EXPECT_EQ(sentence(e, scripted), "row " + std::to_string(row)) << c.name;
            // SettingDiaryString writes the category into the entry it is given, which is why
            // sentence() takes the entry by reference.
            EXPECT_EQ(e.textCategory, c.category) << c.name;
        }
    }
}

TEST_F(DiaryTextTest, RowsAreFilledInTheirOwnOrder) {
    struct Case {
        const char* name;
        stDiaryInfo e;
        // Has to match the row: row 24 lies in 20 to 24, the rows of a loss at danger 5. With
        // another danger the scripted row would fall outside the range and land on a different
        // row.
        int danger;
        int row;
        const char* expected;
    };
    // The same "%s" slots mean different things from row to row, so each row has its own list of
    // values. Row 5 takes monster, item, smith, while row 24 takes monster, smith, ground. A loss
    // of -35 gold is printed as 35, because the sentence itself already speaks of a penalty.
    const Case cases[] = {
        {"monster, smith and ground", entry(1, 1, 1), 5, 24,
         "Honestly, I'm not even supposed to be\nfighting Slime now.\nWhat was Oswin thinking,\nsending me "
         "to "
         "Village Campsite?"},
        {"monster, item and smith", entry(2, 1, 3, 6, 1), 3, 5,
         "I beat Young Ent today\nand got Light Handle!!\nIf this happens every day,\nOswin will be super "
         "impressed!"},
        {"monster and knight", entry(2, 1, 2), 3, 3,
         "I think this hunt was great.\nThe Slime King!\nGood job, Ria."},
        {"the monster's kind named twice", entry(1, 1, 5), 3, 32,
         "So there's a stronger Goblin\namong the Goblins.\nI wasn't expecting it,\nbut it was stronger than "
         "I "
         "thought."},
        {"gold lost reads positive", entry(4, 1, 0, 0, 0, -35), 0, 49,
         "I was in a hurry so I took the Merchant Road,\nbut I got caught by the guards.\nThe penalty is "
         "35Gold..."},
        {"treasure with the smith", entry(10, 1, 0, 0, 0, 223), 0, 68,
         "I found a treasure box\nwhile I was chasing after a monster!\nI earned 223Gold.\nOswin will be "
         "happy too!"},
        {"copied as it stands", entry(1, 1, 1), 1, 36,
         "Aww... I was too careless. I thought I had it,\nbut I wasn't expecting that lucky punch...\nI "
         "won't let it "
         "go the next time."},
    };
    for (const Case& c : cases) {
        // The cases are const, and sentence() needs an entry it can write the category to.
        stDiaryInfo e = c.e;
        if (e.monster > 0) dm->monsters[e.monster - 1]->dangerGrade = c.danger;
        EXPECT_EQ(sentence(e, c.row), c.expected) << c.name;
    }
}

// Translations may need the values in a different order, so the order depends on language as well
// as row. On row 11 language 1 gets knight and ground, but language 2 gets the knight alone, which
// leaves the second slot empty: "Ria / ".
TEST_F(DiaryTextTest, EveryLanguageFillsInTheRowsOrder) {
    struct Case {
        int language;
        int row;
        int result;
        int monster;
        int danger;
        const char* cell;
        const char* expected;
    };
    // Cells as the text files bring them, for languages the built-in tables lack.
    const Case cases[] = {
        {0, 1, 2, 2, 3, "%s / %s", "Ground / Monster"},
        {4, 1, 2, 2, 3, "%s / %s", "Ground / Monster"},
        {2, 11, 2, 1, 4, "%s / %s", "Ria / "},  // Traditional Chinese: the knight alone
        {1, 11, 2, 1, 4, "%s / %s", "Ria / Ground"},
        {5, 35, 1, 1, 1, "%s / %s", "Monster / Ria"},
        {3, 32, 1, 1, 3, "%s / %ss", "Monster / Monsters"},
        {0, 36, 1, 1, 1, "100%s", "100%s"},  // a copied row is never filled
    };
    for (const Case& c : cases) {
        g_DiaryTalkData.setText(c.row, c.language, c.cell);
        // Stage names start at column 1 of their table, while monster names start at column 0,
        // hence the different offsets.
        g_StageData.setText(0, 1 + c.language, "Ground");
        g_MonsterData.setText(c.monster - 1, c.language, "Monster");
        dm->language = c.language;
        // Keeps the wanted row inside its category: row 11 needs a win at danger 4, and row 35 a
        // loss at danger 1.
        dm->monsters[c.monster - 1]->dangerGrade = c.danger;
        stDiaryInfo e = entry(c.result, 1, c.monster);
        EXPECT_EQ(sentence(e, c.row), c.expected) << "language " << c.language << " row " << c.row;
    }
}

TEST_F(DiaryTextTest, ShippedSentencesGetAValueForEverySlot) {
    rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);
    // The shipped texts are loaded first, so that the markers written below replace the loaded
    // names and not the other way round.
    XmlLoader::getInstance()->LoadXmlFile();
    // Every name a marker of its own, so that the filled sentence shows how many slots were filled.
    for (int lang = 0; lang < 6; ++lang) {
        g_StageData.setText(0, 1 + lang, "@");
        for (int m = 0; m < 25; ++m) g_MonsterData.setText(m, lang, "@");
        // Row 2 is item 3, the item that each entry checked below carries.
        g_ItemData.setText(2, 1 + lang, "@");
    }
    store().setStringForKey("KnightName", "@");
    store().setStringForKey("BlackSmithName", "@");
    // The stored knight and smith names only reach a manager that is loaded after them, so a new
    // one is made here.
    dm = restart();
    struct Kind {
        int result;
        int monster;  // on ground 1; 2 is its boss
        int rareDrop;
        int danger;
        int firstRow;
        int lastRow;
    };
    // Each kind reaches one fight category, and together they cover rows 0 to 39, five to a
    // category.
    const Kind kinds[] = {{2, 2, 0, 3, 0, 4},   {2, 1, 1, 3, 5, 9},   {2, 1, 0, 4, 10, 14},
                          {2, 1, 0, 1, 15, 19}, {1, 1, 0, 5, 20, 24}, {1, 1, 0, 4, 25, 29},
                          {1, 1, 0, 3, 30, 34}, {1, 1, 0, 1, 35, 39}};
    // Counts filled slots. Names show up as "@", but gold is a number and cannot be replaced by a
    // marker, so the unusual amount 4242 stands for it. A text like "4242Gold, @" counts as two.
    auto markers = [](const std::string& text) {
        size_t n = 0;
        for (char ch : text) n += ch == '@';
        for (size_t at = text.find("4242"); at != std::string::npos; at = text.find("4242", at + 1)) ++n;
        return static_cast<int>(n);
    };
    for (int lang = 0; lang < 6; ++lang) {
        dm->language = lang;
        // Takes the entry by value, because sentence() needs one it can change. The fatal
        // assertion inside returns from this lambda only, so the remaining rows are still checked.
        auto check = [&](stDiaryInfo e, int row) {
            const std::string cell = g_DiaryTalkData.text(row, 0, lang);
            ASSERT_FALSE(cell.empty()) << "row " << row << " language " << lang;
            // A slot that got an empty value yields fewer markers than the cell has slots. More
            // markers than slots would pass, so this guards against missing values and not against
            // wrong ones.
            EXPECT_GE(markers(sentence(e, row)), countTextSlots(cell))
                << "row " << row << " language " << lang;
        };
        for (const Kind& k : kinds) {
            dm->monsters[k.monster - 1]->dangerGrade = k.danger;
            for (int row = k.firstRow; row <= k.lastRow; ++row)
                check(entry(k.result, 1, k.monster, 3, k.rareDrop), row);
        }
        for (int row = 45; row < 75; ++row) {
            // Three rows belong to each result: row 45 gives 3, row 48 gives 4 and row 74 gives 3
            // + 29 / 3 = 12.
            int result = 3 + (row - 45) / 3;
            // Result 4 is lost money and holds a negative amount. It is printed without the sign,
            // so the same digits are found.
            int gold = result == 4 ? -4242 : 4242;
            check(entry(result, 1, 0, 3, 0, gold), row);
        }
    }
    // Drops the loaded texts at the end of the test; TearDown then puts the built-in ones back.
    XmlLoader::releaseTexts();
}

}  // namespace
