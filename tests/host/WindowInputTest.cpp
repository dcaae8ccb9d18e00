/*
 * Hands made-up SDL events to WindowInput and checks what reaches the running TestGame or an edit
 * box; no real window is opened. send() passes one event together with the window's size. Touches
 * and keys are delivered by the next frame(), so tests step the loop before looking at them, while
 * trips to the background and typed text are there as soon as send() returns. The typing tests
 * build on the same fixture and add an edit box to the running scene.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestGame.h"
#include "host/WindowInput.h"
#include "runtime/app/Director.h"
#include "runtime/app/FrameLoop.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/EditBoxDelegate.h"

namespace {

using host::WindowInput;
using host_test::TestGame;

const rt::Size kWindow{360.0f, 640.0f};

// For a change of size, `data1` and `data2` carry the new width and height.
SDL_Event windowEvent(Uint8 which, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// `which` tells the devices apart: 0 stands for a mouse here, SDL_TOUCH_MOUSEID marks events SDL
// makes up from fingers. Places are in window points, counted from the top left.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// No held buttons are filled in, so WindowInput has to know from the earlier button events whether
// a touch is under way.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse, a finger's place is a fraction of the window, from 0 to 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL's buffer takes 32 bytes with the closing zero, and longer text is cut. The longest text used
// here, ten Korean letters, is 30 bytes.
SDL_Event textInput(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

// The test game launched behind a 360 x 640 window, its scene entered.
class WindowInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        // The view has to be in place before the launch, or TestGame would make its own without
        // this frame size.
        rt::View* view = rt::View::create("test");
        view->setFrameSize(kWindow.width, kWindow.height);
        rt::Director::getInstance()->setOpenGLView(view);
        loop = std::make_unique<rt::FrameLoop>(&game);
        ASSERT_TRUE(loop->launch());
        // One frame puts the scene on stage; until then its listeners would hear nothing.
        loop->step(1.0f / 60.0f);
        input = std::make_unique<WindowInput>(*loop);
    }
    void TearDown() override {
        // The input works on the loop, so it goes first.
        input.reset();
        loop.reset();  // shuts the director down
    }

    WindowInput::Result send(const SDL_Event& e) { return input->handle(e, kWindow); }
    // Moves the game on by one frame, which also delivers the touches and keys sent since the last
    // one.
    void frame() { loop->step(1.0f / 60.0f); }

    // Declared before the loop, which holds a pointer to it, so it is destroyed last.
    TestGame game;
    std::unique_ptr<rt::FrameLoop> loop;
    std::unique_ptr<WindowInput> input;
};

// Reduces touches to phase and id, for comparing their order apart from their places.
std::vector<std::string> phases(const std::vector<TestGame::Touched>& touched) {
    std::vector<std::string> out;
    for (const auto& t : touched) out.push_back(t.phase + " " + std::to_string(t.id));
    return out;
}

// The cases share one game, so each must end in front for the next to start there; the last check
// of the loop sees to that. Two ways of leaving at once, as when a window loses focus and is then
// minimised, must be heard as one trip.
TEST_F(WindowInputTest, FocusAndMinimisingReachTheApplicationAsBackgroundAndForeground) {
    struct Case {
        const char* what;
        std::vector<Uint8> events;
        std::vector<std::string> heard;  // without the clock
    };
    const Case cases[] = {
        {"focus lost and regained",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         {"background", "foreground"}},
        {"minimised and restored",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {"background", "foreground"}},
        {"minimising after losing focus is one trip",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         {"background", "foreground"}},
        {"a new window being mapped (shown, hidden, shown) is no trip",
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED},
         {}},
        {"gaining focus while in front changes nothing",
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED},
         {}},
        {"moving and exposing are no trips", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_EXPOSED}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.lifecycle.clear();
        for (Uint8 e : c.events) send(windowEvent(e));
        std::vector<std::string> heard;
        // The time after the `@` depends on the clock and is cut off.
        for (const std::string& line : game.lifecycle) heard.push_back(line.substr(0, line.find('@')));
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(loop->isInBackground());
    }
}

TEST_F(WindowInputTest, TheMouseIsOneTouchInDesignUnits) {
    // 360 x 640 points show 639 x 1136 design units: 1136 / 640 = 1.775 units a point.
    send(mouseMotion(10, 10));  // no button down: no touch
    // SDL counts down from the top, the design up from the bottom. (180, 320) becomes 180 * 1.775
    // = 319.5 and 1136 - 320 * 1.775 = 568; (200, 600) becomes 355 and 1136 - 1065 = 71; the
    // bottom right corner becomes (639, 0).
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
    send(mouseMotion(200, 600));
    send(mouseButton(SDL_MOUSEBUTTONUP, 360, 640));
    send(mouseMotion(20, 20));  // after the release: no touch
    frame();
    ASSERT_EQ(phases(game.touched), (std::vector<std::string>{"began 0", "moved 0", "ended 0"}));
    EXPECT_NEAR(game.touched[0].location.x, 319.5f, 1e-3);
    EXPECT_NEAR(game.touched[0].location.y, 568.0f, 1e-3);
    EXPECT_NEAR(game.touched[1].location.x, 355.0f, 1e-3);
    EXPECT_NEAR(game.touched[1].location.y, 71.0f, 1e-3);
    EXPECT_NEAR(game.touched[2].location.x, 639.0f, 1e-3);
    EXPECT_NEAR(game.touched[2].location.y, 0.0f, 1e-3);
}

TEST_F(WindowInputTest, OtherButtonsAndMouseEventsMadeFromFingersAreNoTouches) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT));
    // SDL may report a finger as a left click as well. Taking both would make two touches of one
    // finger.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(mouseMotion(20, 20, SDL_TOUCH_MOUSEID));
    send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_TRUE(game.touched.empty());
}

// Id 0 belongs to the mouse, so SDL's fingers 77 and 78 get 1 and 2 in the order they land, and
// keep them until lifted. A fraction of 0.25 across is 0.25 * 639 = 159.75 units.
TEST_F(WindowInputTest, FingersAreTouchesOfTheirOwn) {
    send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 78, 0.0f, 1.0f));
    send(finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f));
    send(finger(SDL_FINGERUP, 78, 0.0f, 1.0f));
    send(finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
    send(finger(SDL_FINGERMOTION, 77, 0.9f, 0.9f));  // lifted already
    frame();
    ASSERT_EQ(phases(game.touched),
              (std::vector<std::string>{"began 1", "began 2", "moved 1", "ended 2", "ended 1"}));
    EXPECT_NEAR(game.touched[0].location.x, 319.5f, 1e-3);
    EXPECT_NEAR(game.touched[0].location.y, 568.0f, 1e-3);
    EXPECT_NEAR(game.touched[2].location.x, 159.75f, 1e-3);
    // Lifted fingers must be forgotten, or the late motion above would have moved a touch that had
    // ended.
    EXPECT_EQ(input->activeTouches(), 0u);
}

TEST_F(WindowInputTest, LeavingTheScreenCancelsAHeldTouch) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    // Lets the press reach the game first, so that there is a begun touch to cancel.
    frame();
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    frame();
    send(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));  // its touch is gone
    frame();
    EXPECT_EQ(phases(game.touched), (std::vector<std::string>{"began 0", "cancelled 0"}));
}

// The game hears a release although only presses are sent: one press of Escape is one whole back
// key. 6 is the number TestGame writes down for it. The letter leaves no entry, and the game goes
// on as `backKeyEnds` is off.
TEST_F(WindowInputTest, EscapeIsTheBackKeyOncePerPress) {
    send(keyDown(SDLK_ESCAPE));
    send(keyDown(SDLK_ESCAPE, true));  // held down: the repeat is no second press
    send(keyDown(SDLK_a));
    frame();
    EXPECT_EQ(game.keysReleased, (std::vector<int>{6}));
}

TEST_F(WindowInputTest, AResizedWindowShowsTheFrameAtTheDesignsAspectAndTouchesFollowIt) {
    // 900 x 500 points: a frame of 282 x 500 in the middle, bars of 309 points each side.
    const rt::Size wide(900.0f, 500.0f);
    EXPECT_EQ(input->handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 900, 500), wide), WindowInput::Result::Handled);
    const rt::View* view = rt::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getFrameSize(), rt::Size(282.0f, 500.0f));
    EXPECT_NEAR(view->getVisibleSize().width, 640.7f, 0.1f);
    EXPECT_NEAR(view->getVisibleSize().height, 1136.0f, 1e-3);
    // The left bar comes off first: 450 - 309 = 141 points, times 1136 / 500 = 2.272, is 320.4
    // units. The release at (309, 0) is the frame's top left corner, so (0, 1136).
    input->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 450, 250), wide);
    input->handle(mouseButton(SDL_MOUSEBUTTONUP, 309, 0), wide);
    frame();
    ASSERT_EQ(game.touched.size(), 2u);
    EXPECT_NEAR(game.touched[0].location.x, 320.4f, 0.5f);
    EXPECT_NEAR(game.touched[0].location.y, 568.0f, 0.5f);
    EXPECT_NEAR(game.touched[1].location.x, 0.0f, 1e-3);
    EXPECT_NEAR(game.touched[1].location.y, 1136.0f, 1e-3);
}

// Quitting the program and closing its window are different SDL events with the same answer. The
// caller does the closing.
TEST_F(WindowInputTest, ClosingIsReported) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit), WindowInput::Result::Close);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_CLOSE)), WindowInput::Result::Close);
}

// Touches, keys and focus are dropped so that they cannot disturb the script. A new size and a
// close still count, as the picture must fit the window and the player must be able to leave.
TEST_F(WindowInputTest, WhileAScriptPlaysThePlayersInputIsLeftOut) {
    input->setPlayerInputEnabled(false);
    EXPECT_EQ(send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100)), WindowInput::Result::Ignored);
    EXPECT_EQ(send(keyDown(SDLK_ESCAPE)), WindowInput::Result::Ignored);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), WindowInput::Result::Ignored);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 640)), WindowInput::Result::Handled);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_CLOSE)), WindowInput::Result::Close);
    // A frame is stepped so that anything queued in spite of the answers above would show.
    frame();
    EXPECT_TRUE(game.touched.empty());
    EXPECT_TRUE(game.keysReleased.empty());
    EXPECT_TRUE(game.lifecycle.empty());
}

// --- typing into the edit box ---

class Recorder : public rt::EditBoxDelegate {
  public:
    void editBoxEditingDidBegin(rt::EditBox*) override { heard.push_back("begin"); }
    void editBoxEditingDidEnd(rt::EditBox*) override { heard.push_back("end"); }
    void editBoxTextChanged(rt::EditBox*, const std::string& text) override {
        heard.push_back("text " + text);
    }
    void editBoxReturn(rt::EditBox*) override { heard.push_back("return"); }
    // One list for all callbacks, so their order among each other can be compared.
    std::vector<std::string> heard;
};

// Adds an edit box for at most 8 characters around the middle of the design, above the game's own
// layers, with a Recorder listening.
class TypingTest : public WindowInputTest {
  protected:
    void SetUp() override {
        // Must come first: the box is added to the running scene, which exists only after the
        // launch.
        WindowInputTest::SetUp();
        box = rt::EditBox::create(rt::Size(300.0f, 60.0f));
        box->setMaxLength(8);
        box->setPlaceHolder("Knight");
        box->setDelegate(&recorder);
        box->setPosition(rt::Vec2(320.0f, 568.0f));
        rt::Director::getInstance()->getRunningScene()->addChild(box, 5);
    }
    // Still alive when TearDown() shuts the director down, as members are destroyed after it; the
    // box holds a pointer to it.
    Recorder recorder;
    // Not owned here; it lives with the scene it was added to.
    rt::EditBox* box = nullptr;
};

TEST_F(TypingTest, TypedTextCountsCharactersNotBytes) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        const char* text;
    };
    // The limit is 8 characters, however many bytes each takes. In "several pieces", Ané and ça
    // make 5, so 3 of the next five fit. In the last case a backspace leaves 7, so X fits and YZ
    // is dropped.
    const Case cases[] = {
        {"plain letters", {textInput("Ysolde")}, "Ysolde"},
        {"cut at eight characters", {textInput("Bartholomew")}, "Bartholo"},
        {"Korean: eight letters of three bytes each",
         {textInput("가나다라마바사아자차")},
         "가나다라마바사아"},
        {"several pieces", {textInput("Ané"), textInput("ça"), textInput("日本語です")}, "Anéça日本語"},
        {"backspace takes a whole character", {textInput("日本"), keyDown(SDLK_BACKSPACE)}, "日"},
        {"backspace on empty text", {keyDown(SDLK_BACKSPACE), textInput("a")}, "a"},
        {"room again after deleting",
         {textInput("abcdefgh"), keyDown(SDLK_BACKSPACE), textInput("XYZ")},
         "abcdefgX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is shared by the cases, so each starts from empty text.
        box->setText("");
        box->beginEditing();
        // While the box is being edited, text that does not fit and a backspace with nothing to
        // delete still count as handled.
        for (const SDL_Event& e : c.events) EXPECT_EQ(send(e), WindowInput::Result::Handled);
        EXPECT_EQ(box->getText(), c.text);
        box->endEditing();
    }
}

TEST_F(TypingTest, ReturnFinishesAndTheDelegateHearsEachStep) {
    box->beginEditing();
    send(textInput("Al"));
    send(keyDown(SDLK_BACKSPACE));
    send(keyDown(SDLK_RETURN));
    EXPECT_FALSE(box->isEditing());
    // Each change is told with the whole text, not the piece typed: the backspace gives "text A".
    // The end of editing is heard before the return.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"begin", "text Al", "text A", "end", "return"}));
    // Typing after the return goes nowhere.
    EXPECT_EQ(send(textInput("zz")), WindowInput::Result::Ignored);
    EXPECT_EQ(box->getText(), "A");
}

// The first Escape only ends the editing and must not reach the game as well, or closing the
// keyboard would also go back a screen.
TEST_F(TypingTest, EscapeWhileTypingPutsTheKeyboardAwayInsteadOfGoingBack) {
    box->beginEditing();
    send(keyDown(SDLK_ESCAPE));
    EXPECT_FALSE(box->isEditing());
    frame();
    EXPECT_TRUE(game.keysReleased.empty());
    send(keyDown(SDLK_ESCAPE));  // with the keyboard away it is the back key again
    frame();
    EXPECT_EQ(game.keysReleased, (std::vector<int>{6}));
}

TEST_F(TypingTest, AClickOnTheBoxStartsEditing) {
    // The box's centre (320, 568) in design units is (180.28, 320) in the window.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
    // The click is in whole points, so it lands at x = 180 * 1.775 = 319.5, well inside a box 300
    // units wide.
    send(mouseButton(SDL_MOUSEBUTTONUP, 180, 320));
    // Editing starts when the touch is delivered, so text sent before this frame would find no box
    // to go to.
    frame();
    EXPECT_TRUE(box->isEditing());
    send(textInput("Ed"));
    EXPECT_EQ(box->getText(), "Ed");
}

}  // namespace
