/*
 * Plays whole scripts against two small games and checks the outcome, the error message, the
 * printed lines and the files written. The fixture parses the text, starts a GameSession on the
 * game clock, lets a ScriptRunner carry out the commands and finishes the session. The application
 * belongs to the fixture rather than to the session, so a test can still read its fields after the
 * run. FormGame gives scripts a field to type in and a button to press, while CaptionGame gives
 * them texts of two lines, some of which do not show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "InFreshFolder.h"
#include "SceneApp.h"
#include "host/GameSession.h"
#include "host/HostInfo.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "platform/TempFolder.h"
#include "runtime/app/Application.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/EditBoxDelegate.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"

namespace {

using host::GameSession;
using host::ScriptRunner;

// A one-screen form: a greeting, a name field that saves the name on return and greets by it, and
// a button that counts its presses into the save. Trips to the background are written down.
class FormGame : public host_test::SceneApp, public rt::EditBoxDelegate {
  public:
    // The base is constructed before this class's members, so build() must not run inside the
    // SceneApp constructor: the initialiser of `greeting` would set it back to null afterwards.
    FormGame() : SceneApp([this](rt::Layer* layer) { build(layer); }) {}
    void build(rt::Layer* layer) {
        greeting = rt::Label::createWithTTF("Who are you?", rt::FontRegistry::kLatinFont, 30);
        greeting->setPosition(320, 900);
        layer->addChild(greeting);
        rt::EditBox* field = rt::EditBox::create(rt::Size(400, 60));
        field->setPlaceHolder("Your name");
        field->setPosition(320, 700);
        // The game is its own delegate, so the script's `enter` ends up in editBoxReturn() below.
        field->setDelegate(this);
        layer->addChild(field);
        rt::MenuItemImage* button =
            rt::MenuItemImage::create("main/button.png", "main/button.png", [](rt::Ref*) {
                rt::KeyValueStore& store = rt::KeyValueStore::getInstance();
                // An unset key counts as 0, so the two taps in the first test leave 2 in the save.
                store.setIntegerForKey("PRESSES", store.getIntegerForKey("PRESSES") + 1);
            });
        button->setPosition(320, 300);
        layer->addChild(rt::Menu::createWithItem(button));
    }
    // Both trips note the game's own clock, so the difference between the two is the time the
    // script says has passed, not the time the test took.
    void applicationDidEnterBackground() override { awayAt = rt::Clock::getInstance().now(); }
    void applicationWillEnterForeground() override { backAt = rt::Clock::getInstance().now(); }
    void editBoxReturn(rt::EditBox* box) override {
        // The save and the greeting are both set from the field, which lets a script check the
        // typed name in two ways: with `save NAME` and with `expect text`.
        rt::KeyValueStore::getInstance().setStringForKey("NAME", box->getText());
        greeting->setString("Welcome, " + box->getText() + "!");
    }

    // Null until build() has run. The layer holds the label; this pointer lets editBoxReturn()
    // change its text.
    rt::Label* greeting = nullptr;
    int64_t awayAt = 0;
    int64_t backAt = 0;
};

// A caption of two lines over a button labelled on two lines that puts the caption away; a
// two-line note that is hidden and one that lies off the screen.
class CaptionGame : public host_test::SceneApp {
  public:
    CaptionGame() : SceneApp([this](rt::Layer* layer) { build(layer); }) {}
    void build(rt::Layer* layer) {
        rt::Label* caption = label(layer, "Leather\nTanning", rt::Vec2(320, 800));
        // The caption is hidden, not removed, so the captured pointer stays good however often the
        // button is pressed.
        rt::MenuItemImage* button = rt::MenuItemImage::create(
            "main/button.png", "main/button.png", [caption](rt::Ref*) { caption->setVisible(false); });
        button->setPosition(320, 300);
        layer->addChild(rt::Menu::createWithItem(button));
        // This label shares the button's position, so tapping the text lands on the button and
        // sets off its callback.
        label(layer, "Put\naway", rt::Vec2(320, 300));
        label(layer, "Secret\nrecipe", rt::Vec2(320, 600))->setVisible(false);
        // It holds "Tanning" like the caption does. Once the caption is hidden, a check that no
        // text contains "Tanning" passes only if texts off the screen are left out.
        label(layer, "Tanning\nfar away", rt::Vec2(-900, -900));
    }
    static rt::Label* label(rt::Layer* layer, const std::string& text, const rt::Vec2& at) {
        rt::Label* shown = rt::Label::createWithTTF(text, rt::FontRegistry::kLatinFont, 30);
        shown->setPosition(at);
        // Order 1 puts the texts above the menu, whose order is left at its default, so the
        // button's picture does not cover its label.
        layer->addChild(shown, 1);
        return shown;
    }
};

class ScriptCheck : public host_test::InFreshFolder {
  protected:
    // Takes the plain pointer before ownership moves on to playOn(). Each call builds a new form
    // and replaces `game`, so a pointer kept from an earlier call is no longer good.
    ScriptRunner::Outcome play(const std::string& text, std::string* error) {
        auto form = std::make_unique<FormGame>();
        game = form.get();
        return playOn(std::move(form), text, error);
    }

    // Runs one script from start to finish on the given application. `error` is filled by the
    // runner, and the outcome tells whether it needs reading.
    ScriptRunner::Outcome playOn(std::unique_ptr<rt::Application> shown, const std::string& text,
                                 std::string* error) {
        host::Script script;
        const host::Script::ParseResult parsed = host::Script::parse(text, &script);
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // an outcome, so a script that does not parse is reported here and the run goes on.
        EXPECT_TRUE(parsed.ok) << parsed.error;
        GameSession::Settings settings;
        // On the game clock `away 36000` moves the time on by ten hours without the test waiting
        // for them. The fixed start gives every run the same first moment.
        settings.gameClock = true;
        settings.clockStart = host::kScriptClockStart;
        settings.language = "en";
        // This must come before start(), whose callback hands out app.get(). It also destroys the
        // application of an earlier call, whose session has been finished by then.
        app = std::move(shown);
        GameSession session;
        EXPECT_TRUE(session.start(settings, [this] { return app.get(); }));
        ScriptRunner runner(session);
        // `printed` belongs to the fixture and is not cleared here, so a test that plays several
        // scripts collects the output of all of them.
        runner.setOutput(&printed);
        const ScriptRunner::Outcome outcome = runner.run(script, error);
        // The session is finished while the application is still alive in the fixture.
        session.finish();
        return outcome;
    }

    std::unique_ptr<rt::Application> app;
    FormGame* game = nullptr;
    std::ostringstream printed;
};

TEST_F(ScriptCheck, AScriptTypesANameTapsWhatItSeesAndChecksTheScreen) {
    // The typing goes step by step: "Ariaa" loses its last letter to the backspace, the field then
    // shows "Aria", and `enter` saves it and changes the greeting. The first `save NAME` comes
    // before that and so finds nothing.
    const char* const script =
        "expect text Who are you?\n"
        "expect text-contains are you\n"
        "expect no text Welcome, Aria!\n"
        "save NAME\n"
        "tap text Your name\n"
        "type Ariaa\n"
        "key backspace\n"
        "expect text Aria\n"
        "enter\n"
        "expect text Welcome, Aria!\n"
        "expect no text Who are you?\n"
        "expect picture main/button.png\n"
        "tap picture main/button.png\n"
        "tap picture main/button.png\n"
        "save PRESSES\n"
        "save NAME\n"
        "away 36000\n"
        "dump trees/form.txt\n"
        // The back key with the keyboard up only puts it away: the next letters go nowhere.
        "tap text Aria\n"
        "key back\n"
        "type x\n"
        "expect text Aria\n";
    std::string error;
    ASSERT_EQ(play(script, &error), ScriptRunner::Outcome::Completed) << error;
    // One line for each `save`, in script order. The other commands print nothing.
    EXPECT_EQ(printed.str(), "NAME is not saved\nPRESSES = 2\nNAME = Aria\n");
    // Away: no frames ran while the clock moved ten hours on.
    EXPECT_EQ(game->backAt - game->awayAt, 36000);
    const std::string tree = TempFolder::read("trees/form.txt");
    EXPECT_NE(tree.find("Label text=\"Welcome, Aria!\" at "), std::string::npos) << tree;
    // The dump gives the lower left corner, while the field was placed by its centre: 320 - 400 /
    // 2 = 120 and 700 - 60 / 2 = 670.
    EXPECT_NE(tree.find("EditBox text=\"Aria\" at 120,670 size 400x60 visible"), std::string::npos) << tree;
}

TEST_F(ScriptCheck, AFailingCheckNamesItsLineAndWhatWasOnScreen) {
    struct Case {
        const char* script;
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect text Hub", "line 2: ", "expected a text \"Hub\" on screen"},
        {"expect text Who are", "line 1: ", "expected a text \"Who are\""},
        {"expect text-contains Hub", "line 1: ", "expected a text holding \"Hub\""},
        {"expect no text Who are you?", "line 1: ", "expected no text \"Who are you?\""},
        {"expect no text-contains you", "line 1: ", "expected no text holding \"you\""},
        {"expect no text-contains Your", "line 1: ", "expected no text holding \"Your\""},
        {"expect picture main/logo.png", "line 1: ", "expected a picture \"main/logo.png\""},
        {"expect no picture main/button.png", "line 1: ", "expected no picture \"main/button.png\""},
        {"tap text Start", "line 1: ", "nothing on screen shows the text \"Start\" to tap"},
        {"\n\ntap picture main/start.png",
         "line 3: ", "nothing on screen shows the picture \"main/start.png\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_EQ(play(c.script, &error), ScriptRunner::Outcome::Failed);
        // rfind() with position 0 can match only at the very start, so this checks that the
        // message begins with the line number.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // Whatever check failed, the message ends with the same list: texts first, then pictures,
        // with edit boxes and buttons marked as such.
        EXPECT_NE(error.find("; on screen: texts \"Who are you?\", \"Your name\" (edit box); pictures "
                             "\"main/button.png\" (button)"),
                  std::string::npos)
            << error;
    }
}

TEST_F(ScriptCheck, ATextOfTwoLinesIsWrittenWithBackslashNAndCountsOnlyWhileItShows) {
    // In these literals \\n reaches the script as a backslash and an n, which stands for a line
    // break within a text, while \n ends the command. The tap hides the caption, so "Tanning" is
    // gone afterwards, but the button's own label stays.
    const char* const script =
        "expect text Leather\\nTanning\n"
        "expect no text Leather Tanning\n"
        "expect text-contains her\\nTan\n"
        // Neither a hidden text nor one off the screen is on screen.
        "expect no text-contains Secret\n"
        "expect no text-contains far away\n"
        "tap text Put\\naway\n"
        "expect no text-contains Tanning\n"
        "expect text Put\\naway\n";
    std::string error;
    ASSERT_EQ(playOn(std::make_unique<CaptionGame>(), script, &error), ScriptRunner::Outcome::Completed)
        << error;
}

TEST_F(ScriptCheck, AFailedCheckOnATextOfTwoLinesListsItAsAScriptWritesIt) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    // A space does not match a line break, so "Leather Tanning" finds nothing to tap, and one line
    // of a text is not the whole of it. The hidden "Secret\nrecipe" fails just as a text that does
    // not exist would.
    const Case cases[] = {
        {"expect no text-contains her\\nTan", "line 1: expected no text holding \"her\\nTan\" on screen"},
        {"expect no text-contains a", "line 1: expected no text holding \"a\" on screen"},
        {"expect text Leather", "line 1: expected a text \"Leather\" on screen"},
        {"expect text Secret\\nrecipe", "line 1: expected a text \"Secret\\nrecipe\" on screen"},
        {"wait 0.1\ntap text Leather Tanning", "line 2: nothing on screen shows the text \"Leather Tanning\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_EQ(playOn(std::make_unique<CaptionGame>(), c.script, &error), ScriptRunner::Outcome::Failed);
        EXPECT_EQ(error.rfind(c.mentions, 0), 0u) << error;
        // The list writes line breaks as backslash and n, so an entry can be copied into a script
        // as it stands. The hidden note and the one off the screen are not listed.
        EXPECT_NE(error.find("; on screen: texts \"Leather\\nTanning\", \"Put\\naway\"; pictures"),
                  std::string::npos)
            << error;
    }
}

TEST_F(ScriptCheck, ADumpThatCannotBeWrittenStopsTheScript) {
    // With a plain file of this name in the way, no folder "blocker" can exist to hold tree.txt.
    folder.write("blocker", "a file where a folder would be");
    std::string error;
    EXPECT_EQ(play("dump blocker/tree.txt\nsave NAME", &error), ScriptRunner::Outcome::Failed);
    EXPECT_EQ(error.rfind("line 1: cannot write the dump", 0), 0u) << error;
    // `save NAME` would have printed a line even for an unset key, so empty output shows that the
    // runner stopped at the failed dump.
    EXPECT_EQ(printed.str(), "");
}

}  // namespace
