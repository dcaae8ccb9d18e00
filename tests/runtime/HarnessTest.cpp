/*
 * Boots a small probe game under the harness and checks what a test can do to it: step frames,
 * move the clock, send gestures and keys, query nodes, go to the background and save a picture.
 * The game writes what reaches it into a Notes struct that the fixture holds, and the tests
 * compare those notes with what the harness recorded. options() supplies the factory for the game,
 * so boot() comes first in each test. A good boot launches the application and runs one frame, and
 * later frame counts include that frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "support/Harness.h"

using harness::Harness;
using harness::HarnessOptions;

namespace {

// A small game: one screen that notes touches, keys, timed events and trips to the background.
struct Notes {
    std::vector<rt::Vec2> began, moved, ended;
    std::vector<int> keys;
    int launches = 0;
    bool delayedFired = false;
    int64_t backgroundAt = 0;
};

class ProbeLayer : public rt::Layer {
  public:
    // Set this before keys can arrive, since onKeyReleased() follows it without a null check.
    Notes* notes = nullptr;
    void onKeyReleased(rt::KeyCode key, rt::Event*) override { notes->keys.push_back(static_cast<int>(key)); }
};

class ProbeApp : public rt::Application {
  public:
    // The pointer is borrowed. The notes must outlive the application, which holds here because
    // the harness is a local of the test body and the notes belong to the fixture.
    explicit ProbeApp(Notes* notes) : notes_(notes) {}
    bool applicationDidFinishLaunching() override {
        ++notes_->launches;
        rt::Director* director = rt::Director::getInstance();
        // A view that is already there is kept, and just its design size is set.
        if (!director->getOpenGLView()) director->setOpenGLView(rt::View::create("probe"));
        director->getOpenGLView()->setDesignResolutionSize(640, 1136, rt::ResolutionPolicy::FIXED_HEIGHT);
        rt::Scene* scene = rt::Scene::create();
        auto* layer = rt::createAutoreleased<ProbeLayer>();
        layer->notes = notes_;
        layer->setKeyboardEnabled(true);
        scene->addChild(layer);
        auto* listener = rt::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. Without the claim the moved and ended handlers below
        // would not be called.
        listener->onTouchBegan = [this](rt::Touch* t, rt::Event*) {
            notes_->began.push_back(t->getLocation());
            return true;
        };
        listener->onTouchMoved = [this](rt::Touch* t, rt::Event*) {
            notes_->moved.push_back(t->getLocation());
        };
        listener->onTouchEnded = [this](rt::Touch* t, rt::Event*) {
            notes_->ended.push_back(t->getLocation());
        };
        // The listener hangs on the layer and does not test the position, so a tap on an empty
        // spot is noted just like one on the button.
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

        rt::Sprite* button = rt::Sprite::create("main/button.png");
        button->setPosition(100, 200);
        // The caption below gets the same tag on purpose of the tag query, which has to return
        // both nodes.
        button->setTag(7);
        layer->addChild(button);
        rt::Label* caption = rt::Label::createWithTTF("Start", "fonts/Average-Regular.ttf", 30);
        caption->setPosition(300, 600);
        caption->setTag(7);
        layer->addChild(caption);
        rt::Label* hidden = rt::Label::createWithTTF("Hidden", "fonts/Average-Regular.ttf", 30);
        // Gives the queries a node that is in the tree but not shown.
        hidden->setVisible(false);
        layer->addChild(hidden);

        // The effect and the host call sit behind the delay, so neither shows up in the harness
        // records until two seconds of frames have run.
        layer->runAction(rt::Sequence::create(
            rt::DelayTime::create(2.0f), rt::CallFunc::create([this] {
                notes_->delayedFired = true;
                rt::AudioEngine::getInstance().playEffect("sound/button1.wav");
                rt::HostBridge::getInstance().callStatic("com/example/Host", "ping", "()V");
            })));
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        notes_->backgroundAt = rt::Clock::getInstance().now();
        // The remainder keeps the last five digits: 1798675200 is stored as 75200. Any value left
        // over from an earlier game would therefore show up as non-zero in the boot test.
        rt::KeyValueStore::getInstance().setIntegerForKey("AwayFrom",
                                                          static_cast<int>(notes_->backgroundAt % 100000));
        rt::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        rt::Director::getInstance()->startAnimation();
        // Music lands in the same list of played sounds as effects, which lets a test check that
        // this came before the button sound.
        rt::AudioEngine::getInstance().playBackgroundMusic("sound/forge.mp3", true);
    }

  private:
    Notes* notes_;
};

class HarnessTest : public ::testing::Test {
  protected:
    HarnessOptions options() {
        HarnessOptions o;
        // The lambda reads the fixture's notes when boot() calls it, so the fixture has to be
        // alive then.
        o.makeApplication = [this] { return new ProbeApp(&notes); };
        return o;
    }
    Notes notes;
};

TEST_F(HarnessTest, BootsWithAKnownClockSeedLanguageAndAFreshStore) {
    // Draws the first number that seed 1 gives, then moves the generator to another seed. The
    // later match can only come from boot() seeding again, with no draw taken before the check.
    rt::Random::getInstance().seed(1);
    int expectedFirstDraw = rt::Random::getInstance().nextInt(1, 1000000);
    rt::Random::getInstance().seed(99);
    Harness game(options());
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(notes.launches, 1);
    EXPECT_EQ(game.now(), 1798675200);  // 2026-12-31 00:00:00 UTC; one frame has not made a second
    EXPECT_EQ(rt::Language::getInstance().getCurrentLanguage(), rt::LanguageType::ENGLISH);
    EXPECT_EQ(rt::Random::getInstance().nextInt(1, 1000000), expectedFirstDraw);
    ASSERT_NE(game.runningScene(), nullptr);
    EXPECT_TRUE(game.runningScene()->isRunning());
    EXPECT_EQ(rt::Director::getInstance()->getVisibleSize(), rt::Size(640, 1136));
    EXPECT_EQ(game.store().getIntegerForKey("AwayFrom"), 0);
    EXPECT_TRUE(std::filesystem::exists(game.storePath()));
}

TEST_F(HarnessTest, TheStoreFilesGoWithTheHarness) {
    std::string path;
    {
        Harness game(options());
        ASSERT_TRUE(game.boot());
        game.store().setIntegerForKey("Gold", 5);
        // Copied out because the harness is destroyed at the end of the block, and the check needs
        // the path after that.
        path = game.storePath();
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(HarnessTest, AdvanceStepsExactFramesAndMovesTheClock) {
    Harness game(options());
    ASSERT_TRUE(game.boot());
    // This is 119 frames, which with the boot frame makes 120. The chain counts from the boot
    // frame, so it has seen 119/60 s, just under its 2 s delay. One more frame completes it and
    // brings the count to 121.
    game.advance(2.0 - 1.0 / 60.0);
    EXPECT_FALSE(notes.delayedFired);
    game.advance(1.0 / 60.0);
    EXPECT_TRUE(notes.delayedFired);  // the scene's 2 s chain, counted from its first frame
    EXPECT_EQ(game.frameCount(), 121u);
    EXPECT_EQ(game.now(), 1798675202);
    EXPECT_EQ(game.soundsPlayed(), std::vector<std::string>{"sound/button1.wav"});
    ASSERT_EQ(game.hostCalls().size(), 1u);
    EXPECT_EQ(game.hostCalls()[0].method, "ping");
    // The call is recorded even though this test sets up nothing to answer it.
    EXPECT_FALSE(game.hostCalls()[0].handled);
}

TEST_F(HarnessTest, GesturesArriveInDesignCoordinates) {
    Harness game(options());
    ASSERT_TRUE(game.boot());
    game.tap(50, 60);
    EXPECT_EQ(notes.began, std::vector<rt::Vec2>{rt::Vec2(50, 60)});
    EXPECT_EQ(notes.ended, std::vector<rt::Vec2>{rt::Vec2(50, 60)});

    std::vector<rt::Sprite*> buttons = game.findByPicture("main/button.png");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(game.tap(buttons[0]));
    EXPECT_EQ(notes.began.back(), rt::Vec2(100, 200));  // the button's centre
    // The cast picks the overload that takes a node. A null node gives false and no tap.
    EXPECT_FALSE(game.tap(static_cast<rt::Node*>(nullptr)));

    // At 60 frames a second 0.1 s is 6 frames, so each move covers 300 / 6 = 50 units: the first
    // lands on (0, 50) and the sixth on (0, 300).
    game.drag(rt::Vec2(0, 0), rt::Vec2(0, 300), 0.1);
    ASSERT_EQ(notes.moved.size(), 6u);  // one move a frame
    EXPECT_EQ(notes.moved.front(), rt::Vec2(0, 50));
    EXPECT_EQ(notes.ended.back(), rt::Vec2(0, 300));

    game.back();
    // 6 is the integer value of KeyCode::BACK.
    EXPECT_EQ(notes.keys, std::vector<int>{6});
}

TEST_F(HarnessTest, QueriesFindNodesByTypeTagPictureAndText) {
    Harness game(options());
    ASSERT_TRUE(game.boot());
    // Queries by type and text include nodes that are not shown, so the hidden label counts here.
    EXPECT_EQ(game.findAll<rt::Label>().size(), 2u);
    EXPECT_EQ(game.findAll<rt::Layer>().size(), 1u);
    EXPECT_EQ(game.findByTag(7).size(), 2u);
    ASSERT_EQ(game.findByText("Start").size(), 1u);
    EXPECT_TRUE(game.findByText("Stop").empty());
    EXPECT_TRUE(game.findByPicture("missing.png").empty());

    rt::Label* start = game.findByText("Start")[0];
    rt::Label* hidden = game.findByText("Hidden")[0];
    EXPECT_TRUE(game.isReallyVisible(start));
    EXPECT_FALSE(game.isReallyVisible(hidden));
    start->setOpacity(0);
    // For the harness, zero opacity means not visible. Node::isReallyVisible() differs: it ignores
    // opacity.
    EXPECT_FALSE(game.isReallyVisible(start));
}

TEST_F(HarnessTest, BackgroundStopsTheFramesWhileTimePasses) {
    Harness game(options());
    ASSERT_TRUE(game.boot());
    game.goBackground();
    EXPECT_TRUE(game.isInBackground());
    EXPECT_EQ(notes.backgroundAt, 1798675200);
    game.passTime(3600.0);
    // These five seconds still move the clock, which is why the total below is 3600 + 5.
    game.advance(5.0);  // frames come, but the stopped director does nothing in them
    EXPECT_FALSE(notes.delayedFired);
    game.goForeground();
    EXPECT_EQ(game.now(), 1798675200 + 3605);
    game.advance(2.0);
    EXPECT_TRUE(notes.delayedFired);
    // The music starts in goForeground(), ahead of the frames that fire the delayed effect, so it
    // is first in the list.
    EXPECT_EQ(game.soundsPlayed().front(), "sound/forge.mp3");
}

TEST_F(HarnessTest, EndingTheApplicationQuitsTheLoop) {
    Harness game(options());
    ASSERT_TRUE(game.boot());
    // The quit is looked for after frames have been stepped, as the loop has to run to act on
    // end().
    rt::Director::getInstance()->end();
    game.advance(1.0);
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(HarnessTest, ScreenshotsWriteAPicture) {
    Harness game(options());
    ASSERT_TRUE(game.boot());
    std::string path = game.storePath() + ".png";
    ASSERT_TRUE(game.screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

TEST_F(HarnessTest, AFactoryThatMakesNothingFailsTheBootCleanly) {
    HarnessOptions o;
    o.makeApplication = [] { return nullptr; };
    Harness game(o);
    EXPECT_FALSE(game.boot());
    EXPECT_TRUE(game.hasQuit());
    // Stepping frames after a failed boot must be harmless, and there is still no scene.
    game.advance(1.0);
    EXPECT_EQ(game.runningScene(), nullptr);
}

}  // namespace
