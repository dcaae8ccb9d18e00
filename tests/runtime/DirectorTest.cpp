/*
 * Checks the order of events inside a director frame, how scenes are swapped, how frame pixels map
 * to design units, and how the frame loop drives an application. Scenes, callbacks and the test
 * application write words to a shared journal, and the tests compare the whole list, so an extra
 * or misplaced event fails as surely as a missing one. A scene passed to runWithScene() or
 * replaceScene() becomes the running one in a later step of a frame, which is why the tests run a
 * frame before they use it. The fixture takes the director in SetUp() and destroys it in
 * TearDown(), so tests do not share its state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Application.h"
#include "runtime/app/Director.h"
#include "runtime/app/FrameLoop.h"
#include "runtime/app/Scheduler.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/scene/Scene.h"

using namespace rt;
using rt_test::kFrame;
using rt_test::RecordingRenderer;

namespace {

using Journal = std::vector<std::string>;

// A scene that writes its enter, exit and destruction to a journal.
class JournalScene : public Scene {
  public:
    // The label and journal are set after creation, so `journal_` is null for a moment; the
    // destructor checks for that.
    static JournalScene* make(const std::string& label, Journal* journal) {
        auto* s = createAutoreleased<JournalScene>();
        s->label_ = label;
        s->journal_ = journal;
        return s;
    }
    ~JournalScene() override {
        if (journal_) journal_->push_back("free " + label_);
    }
    void onEnter() override {
        // Written before the base class enters the children, and the exit line after the base has
        // finished, so the two lines enclose what happens to the content of the scene.
        journal_->push_back("enter " + label_);
        Scene::onEnter();
    }
    void onExit() override {
        Scene::onExit();
        journal_->push_back("exit " + label_);
    }
    // Appears in the journal only when a renderer is set. The tests that set none expect lists
    // without a draw line.
    void draw(Renderer&, const AffineTransform&) override { journal_->push_back("draw " + label_); }

  private:
    std::string label_;
    Journal* journal_ = nullptr;
};

class Noted : public Ref {
  public:
    explicit Noted(Journal* journal) : journal_(journal) {}
    // Writes its line when the last reference goes. An autoreleased object thereby marks the point
    // in the frame at which the pool is emptied.
    ~Noted() override { journal_->push_back("release"); }

  private:
    Journal* journal_;
};

class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LogSink::getInstance().setEcho(false);
        director = Director::getInstance();
    }
    // Runs before the members of the fixture are destroyed, so scenes freed here still find
    // `journal` alive when they write their last line.
    void TearDown() override { Director::destroyInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(kFrame);
    }
    Director* director = nullptr;
    Journal journal;
};

TEST_F(DirectorTest, AFrameRunsInputTimersActionsSwapReleaseThenDraw) {
    RecordingRenderer renderer;
    director->setRenderer(&renderer);
    JournalScene* first = JournalScene::make("A", &journal);
    director->runWithScene(first);
    // Lets A enter first. The node added afterwards is then running, and its timer, action and
    // listener take part in the next frame.
    frames(1);
    Node* node = Node::create();
    first->addChild(node);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("input");
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    node->schedule(
        [&](float) {
            journal.push_back("timer");
            (new Noted(&journal))->autorelease();
            // Only asks for the swap. The action of the old scene must still run in this frame,
            // after the timer that made the request.
            director->replaceScene(JournalScene::make("B", &journal));
        },
        "tick");
    // A sequence of one call takes no time, so the repetition has to do one round per frame
    // instead of looping endlessly inside it.
    node->runAction(RepeatForever::create(static_cast<ActionInterval*>(
        Sequence::create(CallFunc::create([&] { journal.push_back("action"); })))));
    director->queueTouchBegan(0, Vec2(10, 10));
    // Drops the lines of A entering and being drawn, leaving the journal to the one frame under
    // test.
    journal.clear();

    frames(1);
    // Input, timer and action still belong to A; then the scenes change places. A outlives its own
    // exit and is freed only after B has entered, but before B is drawn.
    EXPECT_EQ(journal,
              (Journal{"input", "timer", "action", "exit A", "enter B", "release", "free A", "draw B"}));
    // JournalScene does not override kindName(), so the base name comes back. The std::string
    // makes this a comparison of text, not of pointers.
    EXPECT_EQ(director->getRunningScene()->kindName(), std::string("Scene"));

    journal.clear();
    frames(1);  // nothing of the old scene runs any more
    EXPECT_EQ(journal, (Journal{"draw B"}));
}

TEST_F(DirectorTest, TheFirstSceneEntersOnTheFirstFrame) {
    JournalScene* first = JournalScene::make("A", &journal);
    director->runWithScene(first);
    // runWithScene() only stores the scene as the next one. Code that runs before the first frame,
    // such as a launch callback, finds no running scene yet.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getNextScene(), first);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(journal, Journal{"enter A"});
}

TEST_F(DirectorTest, ReplacingKeepsTheOldSceneValidUntilTheSwapAndTheLastRequestWins) {
    JournalScene* first = JournalScene::make("A", &journal);
    director->runWithScene(first);
    frames(1);
    Node* oldNode = Node::create();
    first->addChild(oldNode);
    WeakPtr<Node> weakOld(oldNode);
    // Weak, so that the test can see when each scene is freed without delaying it.
    WeakPtr<Scene> dropped, kept;
    bool oldStillRunning = false;
    oldNode->scheduleOnce(
        [&](float) {
            // Two requests in one callback: C replaces B as the next scene before any swap has
            // taken place.
            dropped.reset(JournalScene::make("B", &journal));
            director->replaceScene(dropped.get());
            kept.reset(JournalScene::make("C", &journal));
            director->replaceScene(kept.get());
            // The caller keeps using its own scene after asking for the swap.
            oldStillRunning = director->getRunningScene() == first && oldNode->isRunning();
            oldNode->setPosition(5, 5);
        },
        0.0f, "leave");
    journal.clear();
    frames(1);
    EXPECT_TRUE(oldStillRunning);
    EXPECT_FALSE(weakOld);
    EXPECT_FALSE(dropped);  // never entered, freed with the frame
    ASSERT_TRUE(kept);
    EXPECT_EQ(director->getRunningScene(), kept.get());
    // B has no enter and no exit line, as it was replaced while still waiting, but it is freed all
    // the same.
    EXPECT_EQ(journal, (Journal{"exit A", "enter C", "free B", "free A"}));
}

TEST_F(DirectorTest, TimeStartedByATouchCountsFromTheFrameOfTheTouch) {
    director->runWithScene(Scene::create());
    frames(1);
    Node* node = Node::create();
    director->getRunningScene()->addChild(node);
    int fired = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        // Started from the touch step, which comes before timers and actions in the frame. Without
        // special care both would be given the time of the frame in which they were created.
        node->runAction(FadeOut::create(0.5f));
        node->scheduleOnce([&](float) { ++fired; }, 1.0f, "later");
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    director->queueTouchBegan(0, Vec2(1, 1));
    frames(1);  // the touch comes in at step 1; this frame's time is already spent
    EXPECT_EQ(node->getOpacity(), 255);
    // The fade needs 30 whole frames after the one with the touch, so it is unfinished after 29.
    // The timer needs 60, and 29 + 1 + 29 is 59, one short.
    frames(29);
    EXPECT_GT(node->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(node->getOpacity(), 0);
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, StoppedAnimationMakesFramesDoNothing) {
    director->runWithScene(Scene::create());
    frames(1);
    Node* node = Node::create();
    director->getRunningScene()->addChild(node);
    int ticks = 0, touches = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    // Moves the node by 1 in each frame that runs, which makes the x position a count of action
    // steps.
    node->runAction(RepeatForever::create(static_cast<ActionInterval*>(
        Sequence::create(CallFunc::create([&] { node->setPositionX(node->getPositionX() + 1); })))));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);

    director->stopAnimation();
    // Queued while stopped. It must be neither handled during the 30 idle frames nor lost.
    director->queueTouchBegan(1, Vec2(1, 1));
    frames(30);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);

    director->startAnimation();
    frames(1);
    // One tick and one step, not 31: the time spent stopped is not made up for afterwards.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(touches, 1);  // the queued touch waited for a running frame
    EXPECT_EQ(node->getPositionX(), 1.0f);
}

TEST_F(DirectorTest, PurgeCallsEveryHookInOrder) {
    director->addPurgeHook([&] { journal.push_back("textures"); });
    director->addPurgeHook([&] { journal.push_back("frames"); });
    // An empty hook must not break the purge, which would otherwise throw on calling an empty
    // std::function.
    director->addPurgeHook(nullptr);
    director->purgeCachedData();
    EXPECT_EQ(journal, (Journal{"textures", "frames"}));
}

// --- the view ---

struct ViewCase {
    const char* name;
    float frameW, frameH;
    ResolutionPolicy policy;
    // The visible size and its lower left corner, both in design units.
    Size visible;
    Vec2 origin;
};

TEST_F(DirectorTest, ViewPoliciesGiveTheVisibleArea) {
    // With a fixed height the width follows the frame: 1536 * 1136 / 2048 = 852. NO_BORDER takes
    // the larger scale, 1536 / 640 = 2.4, so 2048 / 2.4 = 853.3 of the height is visible and half
    // of the missing 282.7 lies below it, giving the origin 141.3.
    const ViewCase cases[] = {
        {"fixed height, design aspect", 640, 1136, ResolutionPolicy::FIXED_HEIGHT, {640, 1136}, {0, 0}},
        {"fixed height, 9:16 phone", 1080, 1920, ResolutionPolicy::FIXED_HEIGHT, {639, 1136}, {0, 0}},
        {"fixed height, 3:4 tablet", 1536, 2048, ResolutionPolicy::FIXED_HEIGHT, {852, 1136}, {0, 0}},
        {"fixed height, tall phone", 1440, 3200, ResolutionPolicy::FIXED_HEIGHT, {511.2f, 1136}, {0, 0}},
        {"show all letterboxes", 1536, 2048, ResolutionPolicy::SHOW_ALL, {640, 1136}, {0, 0}},
        {"no border crops", 1536, 2048, ResolutionPolicy::NO_BORDER, {640, 853.333f}, {0, 141.333f}},
        {"exact fit stretches", 100, 100, ResolutionPolicy::EXACT_FIT, {640, 1136}, {0, 0}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        View* view = View::create("test");
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(640, 1136, c.policy);
        director->setOpenGLView(view);
        EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 1e-2f);
        EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 1e-2f);
        EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 1e-2f);
        EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 1e-2f);
        // The middle of the frame is the middle of the visible area.
        Vec2 centre = view->frameToDesign(Vec2(c.frameW / 2, c.frameH / 2));
        EXPECT_NEAR(centre.x, c.origin.x + c.visible.width / 2, 1e-2f);
        EXPECT_NEAR(centre.y, c.origin.y + c.visible.height / 2, 1e-2f);
    }
}

TEST_F(DirectorTest, FramePixelsMapToDesignWithTheOriginAtTheBottomLeft) {
    View* view = View::create("test");
    view->setFrameSize(320, 568);
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    // 1136 design units over 568 pixels.
    EXPECT_FLOAT_EQ(view->getScale(), 2.0f);  // design units per pixel
    // Frame pixels count downwards from the top left and design units upwards from the bottom
    // left, so the first pixel row maps to the full height.
    EXPECT_EQ(view->frameToDesign(Vec2(0, 0)), Vec2(0, 1136));
    EXPECT_EQ(view->frameToDesign(Vec2(320, 568)), Vec2(640, 0));
    view->setFrameSize(0, 10);  // refused
    // The refused call must leave the earlier size as it was, including the height, which was
    // valid by itself.
    EXPECT_EQ(view->getFrameSize(), Size(320, 568));
    // A new scene takes the size the game reads.
    EXPECT_EQ(Scene::create()->getContentSize(), Size(640, 1136));
}

// --- the frame loop ---

class TestApp : public Application {
  public:
    // With `launches` false the application refuses to start, which is how a failed launch is
    // produced.
    explicit TestApp(Journal* journal, bool launches = true) : journal_(journal), launches_(launches) {}
    void initGLContextAttrs() override {
        journal_->push_back("attrs");
        GLContextAttrs attrs;
        attrs.depthBits = 24;
        setGLContextAttrs(attrs);
    }
    bool applicationDidFinishLaunching() override {
        journal_->push_back("launch");
        if (launches_) Director::getInstance()->runWithScene(Scene::create());
        return launches_;
    }
    void applicationDidEnterBackground() override {
        journal_->push_back("background");
        // It is the application that stops the director. The loop only reports the change, so
        // frames would go on without this call.
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        journal_->push_back("foreground");
        Director::getInstance()->startAnimation();
    }

  private:
    Journal* journal_;
    bool launches_;
};

TEST_F(DirectorTest, FrameLoopLaunchesOnceThenSteps) {
    TestApp app(&journal);
    EXPECT_EQ(Application::getInstance(), &app);
    // Declared after the application it points to, and therefore destroyed before it.
    FrameLoop loop(&app);
    EXPECT_TRUE(loop.step(kFrame));  // launches first
    // A second launch reports success without calling the application again; the journal below
    // holds one "launch".
    EXPECT_TRUE(loop.launch());
    EXPECT_EQ(journal, (Journal{"attrs", "launch"}));
    EXPECT_NE(director->getRunningScene(), nullptr);
    // 0.5 s holds 30 frames. With the one that step() ran after launching, the total is 31.
    EXPECT_EQ(loop.advance(0.5, kFrame), 30);
    EXPECT_EQ(director->getTotalFrames(), 31u);
}

TEST_F(DirectorTest, FrameLoopSendsEachBackgroundTripOnce) {
    TestApp app(&journal);
    FrameLoop loop(&app);
    loop.launch();
    journal.clear();
    // Paired with the doubled enterBackground() below: a call that does not change the state must
    // not reach the application.
    loop.enterForeground();  // not in the background: nothing
    loop.enterBackground();
    loop.enterBackground();
    EXPECT_TRUE(loop.isInBackground());
    unsigned long long before = director->getTotalFrames();
    // A second would normally be 60 frames. The loop may go on stepping, but the stopped director
    // must not count any of them.
    loop.advance(1.0, kFrame);
    EXPECT_EQ(director->getTotalFrames(), before);  // stopped by the application
    loop.enterForeground();
    loop.step(kFrame);
    EXPECT_EQ(director->getTotalFrames(), before + 1);
    EXPECT_EQ(journal, (Journal{"background", "foreground"}));
}

TEST_F(DirectorTest, FrameLoopQuitsAfterEndOrAFailedLaunch) {
    {
        TestApp app(&journal);
        FrameLoop loop(&app);
        loop.launch();
        // Ends nothing by itself here; the next step notices the request, shuts down and returns
        // false, and later steps keep returning false.
        director->end();
        EXPECT_FALSE(loop.step(kFrame));
        EXPECT_TRUE(loop.hasQuit());
        EXPECT_FALSE(loop.step(kFrame));
    }
    // The pointer of the fixture refers to the destroyed director, so it has to be fetched again
    // before further use.
    director = Director::getInstance();  // the loop tore the old one down
    TestApp refusing(&journal, false);
    FrameLoop loop(&refusing);
    // A refused launch counts as quitting, so the step that follows must not try to launch again
    // or run a frame.
    EXPECT_FALSE(loop.launch());
    EXPECT_TRUE(loop.hasQuit());
    EXPECT_FALSE(loop.step(kFrame));
}

}  // namespace
