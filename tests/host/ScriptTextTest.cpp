/*
 * Checks how text cells in scripts, such as `{UIText 0}`, are replaced by interface texts in the
 * running language. A cell is judged twice: its form when the script is parsed, or by
 * checkTextCells(), and its row and wording only when resolveTextCells() looks it up. The fixture
 * loads a small table into the shared XmlLoader before each test and releases it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/XmlLoader.h"
#include "host/Script.h"
#include "host/ScriptText.h"

namespace {

// The language numbers as resolveTextCells() takes them; 1, used further down, is reported as
// `ja`.
constexpr int kKorean = 0;
constexpr int kEnglish = 3;
constexpr int kFrench = 4;

// Two rows of the interface texts in a file of our own: a plain one and one with slots.
const char kTexts[] = R"(<Root><UIText>
  <TextData><KR>방</KR><EN>Room</EN><FR>Chambre</FR></TextData>
  <TextData><KR>%s 님 %d</KR><EN>%s has %d</EN><FR>%s a %d</FR></TextData>
</UIText></Root>)";

class ScriptText : public ::testing::Test {
  protected:
    // One is taken off the size to leave out the zero that ends the literal.
    void SetUp() override { XmlLoader::getInstance()->LoadFromBuffer(0, kTexts, sizeof kTexts - 1); }
    // The loader is shared by the process, so these two rows must not stay behind for other tests.
    void TearDown() override {
        XmlLoader::releaseTexts();
        XmlLoader::releaseInstance();
    }
};

TEST_F(ScriptText, CellsAreResolvedInTheRunningLanguage) {
    struct Case {
        const char* written;
        int lang;
        const char* shown;
    };
    // What follows the colon is compared with the start of the English text, whatever language is
    // shown: `Room` is accepted while 방 comes out. Parts after a bar fill the slots in order, and
    // may be cells themselves: in row 1, `{UIText 0}` becomes 방 for %s and 3 goes to %d, giving "방
    // 님 3".
    const Case cases[] = {
        {"{UIText 0}", kFrench, "Chambre"},
        {"{UIText 0: Room}", kKorean, "방"},
        {"{ UIText 0 :Ro }", kEnglish, "Room"},
        {"{UIText 1 | Aria | 20}", kFrench, "Aria a 20"},
        {"{UIText 1: %s has | {UIText 0} | 3}", kKorean, "방 님 3"},
        {"Score {UIText 0} : 20", kEnglish, "Score Room : 20"},
        {"no cell at all", kFrench, "no cell at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // An empty answer means the cells are well formed.
        EXPECT_EQ(host::checkTextCells(c.written), "");
        std::string shown, error;
        ASSERT_TRUE(host::resolveTextCells(c.written, c.lang, &shown, &error)) << error;
        EXPECT_EQ(shown, c.shown);
    }
}

// These cells are well formed, so the check passes them and only the lookup fails. `Rooms` is no
// start of `Room`, even though French is asked for; row 1 has no Japanese text; row 999999 does
// not exist.
TEST_F(ScriptText, ACellWithoutTextOrWithAWrongEnglishStartFailsAsItRuns) {
    struct Case {
        const char* written;
        int lang;
        const char* why;
    };
    const Case cases[] = {
        {"{UIText 0: Rooms}", kFrench, "its English text reads \"Room\""},
        {"{UIText 1}", 1, "has no text in ja"},
        {"{UIText 999999}", kEnglish, "has no text in en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(host::checkTextCells(c.written), "");
        // A failed lookup must leave the result as it was, so it starts with a value that would
        // show a change.
        std::string shown = "untouched", error;
        EXPECT_FALSE(host::resolveTextCells(c.written, c.lang, &shown, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(shown, "untouched");
    }
}

// Parsing alone refuses these, before any game runs. The last case shows that cells inside the
// slots of another are checked too.
TEST_F(ScriptText, ABadlyWrittenCellIsABadLineOfTheScript) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"tap text {59}", "followed by a section name"},
        {"expect text {Nowhere 1}", "no text section 'Nowhere'"},
        {"expect text {UIText}", "followed by a row number"},
        {"expect no text {UIText 3", "not closed"},
        {"expect text-contains a } b", "closes no cell"},
        {"type {UIText 1 | {Nowhere 2}}", "no text section 'Nowhere'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        host::Script script;
        const host::Script::ParseResult result = host::Script::parse(c.line, &script);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
    }
    // Picture names and presets are taken as they stand.
    host::Script script;
    // `{Aria}` and `a{b}` would be refused as cells in a line that takes text.
    EXPECT_TRUE(host::Script::parse("preset-text KnightName {Aria}\nexpect picture a{b}.png", &script).ok);
}

}  // namespace
