/*
 * Feeds script text to Script::parse() and Script::load() and checks the commands, presets and
 * messages that come back. Lines that should be accepted are mostly tried one at a time through
 * parseOne(), which insists on exactly one command. Refused scripts are checked for the number of
 * the first bad line, for the wording of the message and for leaving no commands behind. Together
 * the tables pin down the script language: its numbers, the backslash rules of a text, the order
 * of presets and the longest wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/Script.h"
#include "platform/TempFolder.h"

namespace {

using host::Script;

// The one command of a one-line script; false (with the reason) when the line is not one.
bool parseOne(const char* line, Script::Command* command) {
    Script script;
    const Script::ParseResult result = Script::parse(line, &script);
    // The reason is recorded here, and the false returned below lets the caller stop its own test
    // with ASSERT_TRUE.
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(script.commands().size(), 1u);
    // The EXPECT lines do not stop the function, so without this check a bad line would lead to
    // reading the first element of an empty list.
    if (!result.ok || script.commands().size() != 1) return false;
    *command = script.commands()[0];
    return true;
}

TEST(ScriptParse, ReadsEveryCommand) {
    struct Case {
        const char* line;
        Script::Kind kind;
        double seconds;
        // Fields a command has no use for must stay at 0 or empty, so each row gives all of them
        // and the loop compares every one.
        float x, y, toX, toY;
        const char* path;
    };
    // Spaces and tabs around and between words do not matter. A coordinate may be negative or have
    // a fraction, as in `tap 10.5 -4`, and a wait or a drag may last 0 seconds. The ending of a
    // picture file is accepted in capitals too.
    const Case cases[] = {
        {"wait 2.5", Script::Kind::Wait, 2.5, 0, 0, 0, 0, ""},
        {"wait 0", Script::Kind::Wait, 0.0, 0, 0, 0, 0, ""},
        {"  wait\t3  ", Script::Kind::Wait, 3.0, 0, 0, 0, 0, ""},
        {"tap 320 100", Script::Kind::Tap, 0.0, 320, 100, 0, 0, ""},
        {"tap 10.5 -4", Script::Kind::Tap, 0.0, 10.5f, -4, 0, 0, ""},
        {"drag 320 600 320 300 0.4", Script::Kind::Drag, 0.4, 320, 600, 320, 300, ""},
        {"drag 1 2 3 4 0", Script::Kind::Drag, 0.0, 1, 2, 3, 4, ""},
        {"key back", Script::Kind::KeyBack, 0.0, 0, 0, 0, 0, ""},
        {"background", Script::Kind::Background, 0.0, 0, 0, 0, 0, ""},
        {"foreground", Script::Kind::Foreground, 0.0, 0, 0, 0, 0, ""},
        {"shot title.png", Script::Kind::Shot, 0.0, 0, 0, 0, 0, "title.png"},
        {"shot shots/Hub.PNG", Script::Kind::Shot, 0.0, 0, 0, 0, 0, "shots/Hub.PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Script::Command command;
        ASSERT_TRUE(parseOne(c.line, &command));
        EXPECT_EQ(command.kind, c.kind);
        // Lines are counted from 1, and each of these scripts has just the one.
        EXPECT_EQ(command.line, 1);
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds);
        EXPECT_FLOAT_EQ(command.x, c.x);
        EXPECT_FLOAT_EQ(command.y, c.y);
        EXPECT_FLOAT_EQ(command.toX, c.toX);
        EXPECT_FLOAT_EQ(command.toY, c.toY);
        EXPECT_EQ(command.path, c.path);
    }
}

TEST(ScriptParse, TextsAndNamesAreTheRestOfTheLine) {
    struct Case {
        const char* line;
        Script::Kind kind;
        const char* text;
        double seconds;
        const char* path;
    };
    // Blanks at both ends of a text are dropped, a carriage return included, but those inside are
    // kept: "  Aria of  Tarnwick \r" becomes "Aria of  Tarnwick" with its double space. A # starts
    // no comment once a command has begun. For a preset, `text` holds the key; its value is
    // checked in a later test. A doubled backslash is read as a pair first, so \\n gives a
    // backslash and an n, not a line break.
    const Case cases[] = {
        {"type Aria", Script::Kind::Type, "Aria", 0, ""},
        {"type  Aria of  Tarnwick \r", Script::Kind::Type, "Aria of  Tarnwick", 0, ""},
        {"type \xed\x95\x9c\xea\xb8\x80", Script::Kind::Type, "\xed\x95\x9c\xea\xb8\x80", 0, ""},
        {"key backspace", Script::Kind::KeyBackspace, "", 0, ""},
        {"enter", Script::Kind::Enter, "", 0, ""},
        {"tap picture main/title_bg.png", Script::Kind::TapPicture, "main/title_bg.png", 0, ""},
        {"tap text New Game", Script::Kind::TapText, "New Game", 0, ""},
        {"tap\ttext\tOK", Script::Kind::TapText, "OK", 0, ""},
        {"expect picture main/logo.png", Script::Kind::ExpectPicture, "main/logo.png", 0, ""},
        {"expect text Welcome, Aria!", Script::Kind::ExpectText, "Welcome, Aria!", 0, ""},
        {"expect text-contains 1000", Script::Kind::ExpectTextContains, "1000", 0, ""},
        {"expect no picture main/logo.png", Script::Kind::ExpectNoPicture, "main/logo.png", 0, ""},
        {"expect no text Game over", Script::Kind::ExpectNoText, "Game over", 0, ""},
        {"expect no text-contains Game over", Script::Kind::ExpectNoTextContains, "Game over", 0, ""},
        {"expect text # not a comment", Script::Kind::ExpectText, "# not a comment", 0, ""},
        {"away 36000", Script::Kind::Away, "", 36000, ""},
        {"away 0.5", Script::Kind::Away, "", 0.5, ""},
        {"dump trees/hub.txt", Script::Kind::Dump, "", 0, "trees/hub.txt"},
        {"save GOLD", Script::Kind::SaveValue, "GOLD", 0, ""},
        {"preset GOLD 5000", Script::Kind::Preset, "GOLD", 0, ""},
        {"preset-text KnightName Aria  of Tarnwick", Script::Kind::Preset, "KnightName", 0, ""},
        // In a TEXT a line break is written \n and a backslash doubled.
        {R"(expect text Leather\nTanning)", Script::Kind::ExpectText, "Leather\nTanning", 0, ""},
        {R"(expect text-contains her\nTan)", Script::Kind::ExpectTextContains, "her\nTan", 0, ""},
        {R"(expect no text one\ntwo\nthree)", Script::Kind::ExpectNoText, "one\ntwo\nthree", 0, ""},
        {R"(expect no text-contains C:\\games)", Script::Kind::ExpectNoTextContains, "C:\\games", 0, ""},
        {R"(expect text \\n is no line break)", Script::Kind::ExpectText, "\\n is no line break", 0, ""},
        {R"(tap text Put\naway)", Script::Kind::TapText, "Put\naway", 0, ""},
        {R"(type back\\slash)", Script::Kind::Type, "back\\slash", 0, ""},
        // A picture's name is a file name and stands as written.
        {R"(expect picture odd\name.png)", Script::Kind::ExpectPicture, "odd\\name.png", 0, ""},
        {R"(tap picture odd\name.png)", Script::Kind::TapPicture, "odd\\name.png", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Script::Command command;
        ASSERT_TRUE(parseOne(c.line, &command));
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.text, c.text);
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds);
        EXPECT_EQ(command.path, c.path);
    }
}

// A number is a plain decimal, the whole word: a NUL byte the line does not show, an exponent,
// hexadecimal or a sign other than minus would make it something the script does not say.
TEST(ScriptParse, ANumberIsAPlainDecimalWithNothingAfterIt) {
    // The length 5 is needed for the first word: without it the string would end at the NUL byte,
    // leaving a plain "1" that is accepted. The others each break one rule, such as a digit
    // missing on one side of the point, or a comma in its place.
    for (const std::string& word :
         {std::string("1\0xyz", 5), std::string("0x10"), std::string("1e3"), std::string("inf"),
          std::string("+1"), std::string("1."), std::string(".5"), std::string("1,5"), std::string("--1"),
          std::string("1.5.2")}) {
        SCOPED_TRACE(word);
        Script script;
        const Script::ParseResult result = Script::parse("wait " + word + "\n", &script);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("is not a number"), std::string::npos) << result.error;
    }
    // Leading zeros are fine, and "-0" passes although negative times are refused, since it is not
    // below zero. The last one is the longest wait allowed.
    for (const char* word : {"0", "007", "2.5", "-0", "31536000"}) {
        Script script;
        EXPECT_TRUE(Script::parse(std::string("wait ") + word, &script).ok) << word;
    }
}

TEST(ScriptParse, PresetsKeepTheirValuesAndComeFirst) {
    Script script;
    // The second preset has extra blanks before, inside and after its value; just the inner ones
    // survive. The third uses the backslash rule for a line break.
    ASSERT_TRUE(Script::parse("preset GOLD 1000\npreset-text KnightName  Aria  Vale \n# c\n"
                              "preset-text Motto Work\\nhard\nwait 1\n",
                              &script)
                    .ok);
    // presets() picks the preset commands out of the script in the order they were written.
    const std::vector<Script::Command> presets = script.presets();
    ASSERT_EQ(presets.size(), 3u);
    // The value is kept as written even for a number; valueIsText tells the two kinds of preset
    // apart.
    EXPECT_EQ(presets[0].value, "1000");
    EXPECT_FALSE(presets[0].valueIsText);
    EXPECT_EQ(presets[1].value, "Aria  Vale");
    EXPECT_TRUE(presets[1].valueIsText);
    EXPECT_EQ(presets[2].value, "Work\nhard");
    // Presets stay in the full list as well: three of them and the wait make 4, and the comment
    // adds nothing.
    EXPECT_EQ(script.commands().size(), 4u);
}

TEST(ScriptParse, SkipsCommentsAndBlankLinesButCountsThem) {
    Script script;
    const std::string text = "# the first screens\n\nwait 2.5\r\n   # indented comment\ntap 320 100\n\n";
    ASSERT_TRUE(Script::parse(text, &script).ok);
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].line, 3);
    EXPECT_EQ(script.commands()[1].line, 5);
}

// A message has to carry the right line number in both places, the errorLine field and the text,
// so that a script's writer can find the mistake.
TEST(ScriptParse, StopsAtTheFirstBadLineAndNamesIt) {
    struct Case {
        const char* text;
        int line;
        const char* mentions;
    };
    const Case cases[] = {
        {"jump 1 2", 1, "unknown command 'jump'"},
        {"preset GOLD", 1, "a KEY and a whole number"},
        {"preset GOLD lots", 1, "not a whole number"},
        {"preset GOLD 2.5", 1, "not a whole number"},
        {"preset GOLD 2147483648", 1, "not a whole number"},
        {"preset-text KnightName", 1, "a KEY and a TEXT"},
        {"wait 1\npreset GOLD 5", 2, "before every other command"},
        {"wait 1\n# fine\nWAIT 1", 3, "unknown command 'WAIT'"},
        {"wait", 1, "takes 1 number"},
        {"wait 1 2", 1, "not 2"},
        {"wait soon", 1, "'soon' is not a number"},
        {"wait 1s", 1, "'1s' is not a number"},
        {"wait -0.5", 1, "negative"},
        {"wait nan", 1, "not a number"},
        {"wait 1e999", 1, "not a number"},
        {"tap 320", 1, "takes 2 numbers"},
        {"tap 320 100 5", 1, "not 3"},
        {"drag 1 2 3 4", 1, "takes 5 numbers"},
        {"drag 1 2 3 4 -1", 1, "negative"},
        {"key", 1, "key back"},
        {"key menu", 1, "key back"},
        {"background now", 1, "nothing after"},
        {"shot", 1, "one file name"},
        {"shot my shot.png", 1, "one file name"},
        {"shot title.jpg", 1, ".png"},
        {"shot .png", 1, ".png"},
        {"tap 1 2\ntap 3 4\n\nkey back\nshot x.png\nwait -1\nwait 1", 6, "negative"},
        {"type", 1, "'type' needs a TEXT"},
        {"type   \t ", 1, "'type' needs a TEXT"},
        {"key enter", 1, "key backspace"},
        {"enter now", 1, "nothing after"},
        {"tap picture", 1, "'tap picture' needs a picture NAME"},
        {"tap text  ", 1, "'tap text' needs a TEXT"},
        {"tap button 3", 1, "'button' is not a number"},
        {"expect", 1, "'expect' is followed by"},
        {"expect pictures a.png", 1, "'expect' is followed by"},
        {"expect no", 1, "'expect' is followed by"},
        {"expect no texts a", 1, "'expect' is followed by"},
        {"expect no text-contains   ", 1, "'expect no text-contains' needs a TEXT"},
        {"expect picture", 1, "needs a picture NAME"},
        {"expect text", 1, "needs a TEXT"},
        {"expect text-contains", 1, "needs a TEXT"},
        {"expect no picture ", 1, "needs a picture NAME"},
        {"expect no text", 1, "needs a TEXT"},
        {"wait 1\nexpect text caf\xe9", 2, "not UTF-8"},
        {"type \xc3\x28", 1, "not UTF-8"},
        {"away", 1, "takes 1 number"},
        {"away -1", 1, "negative"},
        {"away a while", 1, "takes 1 number"},
        {"dump", 1, "one file name"},
        {"dump my tree.txt", 1, "one file name"},
        {"save", 1, "one KEY"},
        {"save GOLD DAY", 1, "one KEY"},
        {"wait 31536001", 1, "longer than a year"},
        {"wait 1e12", 1, "not a number"},
        {"drag 1 2 3 4 40000000", 1, "longer than a year"},
        {"away 99999999999", 1, "longer than a year"},
        {"wait 1\n\nexpect text a\\qb", 3,
         "after a backslash a TEXT has n (a line break) or another "
         "backslash, not 'q'"},
        {"tap text \\t", 1, "not 't'"},
        {"expect no text-contains a\\ b", 1, "not ' '"},
        {"expect no text caf\\\xc3\xa9", 1, "not '\xc3\xa9'"},
        {"expect text-contains tail\\", 1, "cannot end in a lone backslash"},
        {"expect text a\\\\\\", 1, "lone backslash"},
        {"preset-text Motto Work\\thard", 1, "not 't'"},
        {"type Aria\\nVale", 1, "'type' cannot type a line break; the return key is 'enter'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Script script;
        const Script::ParseResult result = Script::parse(c.text, &script);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errorLine, c.line);
        // The prefix is rebuilt from the expected number and must stand at the very start of the
        // message.
        EXPECT_EQ(result.error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        // Nothing of a bad script is played.
        EXPECT_TRUE(script.commands().empty());
    }
}

TEST(ScriptParse, AYearIsTheLongestWaitAndALeadingByteOrderMarkIsSkipped) {
    Script script;
    // 365 days of 86400 seconds make 31536000. The limit itself is allowed for all three commands
    // that take a time.
    ASSERT_TRUE(Script::parse("wait 31536000\ndrag 0 0 1 1 31536000\naway 31536000", &script).ok);
    EXPECT_EQ(script.commands().size(), 3u);
    // The same Script is used again: a new parse replaces the three commands from before, which is
    // why 2 are expected next and not 5.
    const Script::ParseResult marked = Script::parse("\xEF\xBB\xBFwait 1\r\ntap 1 2\r\n", &script);
    ASSERT_TRUE(marked.ok) << marked.error;
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].kind, Script::Kind::Wait);
    // Only at the very start: a mark further on is a bad line.
    EXPECT_FALSE(Script::parse("wait 1\n\xEF\xBB\xBFwait 1", &script).ok);
}

TEST(ScriptParse, ABadLineIsEchoedEscapedAndCut) {
    // Just the end of each message is compared, because that is where the bad line is quoted.
    struct Case {
        std::string text;
        std::string echoed;  // what the message ends with
    };
    // A quoted line is cut after 80 characters: "tap " takes 4, so 76 nines follow before the
    // dots. An unknown command name is cut after 40. Control characters appear as \x and two hex
    // digits, quotes get a backslash, and a carriage return at the end of the line is not quoted
    // at all.
    const Case cases[] = {
        {"jump 1 2\r", "unknown command 'jump' (the line reads \"jump 1 2\")"},
        {"wait \x1b[2J\x07", "'\\x1b[2J\\x07' is not a number (the line reads \"wait \\x1b[2J\\x07\")"},
        {"say \"hi\"", "(the line reads \"say \\\"hi\\\"\")"},
        {"tap " + std::string(500, '9') + " 1", "(the line reads \"tap " + std::string(76, '9') + "...\")"},
        {std::string(300, 'x'), "unknown command '" + std::string(40, 'x') + "...' (the line reads \"" +
                                    std::string(80, 'x') + "...\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        Script script;
        const Script::ParseResult result = Script::parse(c.text, &script);
        ASSERT_FALSE(result.ok);
        const std::string& tail = c.echoed;
        // This has to stop the test when it fails: the subtraction below is unsigned, and a
        // message shorter than the tail would make it wrap to a huge position.
        ASSERT_GE(result.error.size(), tail.size()) << result.error;
        EXPECT_EQ(result.error.substr(result.error.size() - tail.size()), tail) << result.error;
        // No raw control character may reach the message. The cast matters where char is signed,
        // since bytes from 0x80 up would be negative there and fail the comparison.
        for (char ch : result.error) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << result.error;
    }
}

TEST(ScriptParse, LoadsAFileOrSaysItCannot) {
    TempFolder folder;
    Script script;
    // write() gives back the path of the file it made, which goes straight to load().
    EXPECT_TRUE(Script::load(folder.write("s.txt", "wait 1\nshot a.png\n"), &script).ok);
    EXPECT_EQ(script.commands().size(), 2u);
    // The script still holds two commands from the load above. A failed load must empty it, so
    // that no old commands are left to play, and must name the file it could not read.
    const Script::ParseResult missing = Script::load(folder.file("none.txt"), &script);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("none.txt"), std::string::npos);
    EXPECT_TRUE(script.commands().empty());
}

}  // namespace
