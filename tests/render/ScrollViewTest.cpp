// The vertical scroll view of the game's lists: offset limits, drags, bouncing back, glides,
// which touches it takes, what its delegate hears, and the clipping of its content.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/ScrollViewDelegate.h"

namespace {

using render_test::RenderFixture;
using rt::ScrollView;

// Counts every report first and then runs the optional hook, which may itself change the view. A
// hook that sets the offset makes the view report again, so the count includes such nested calls.
class CountingDelegate : public rt::ScrollViewDelegate {
  public:
    void scrollViewDidScroll(ScrollView* view) override {
        ++calls;
        if (onScroll) onScroll(view);
    }
    int calls = 0;
    std::function<void(ScrollView*)> onScroll;
};

// A recipe-list-like view: 640 x 690 at (0, 120) over a container of three rows (1164 high), so
// the offset runs from -474 (top of the content at the top of the window) to 0.
class Scrolling : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        container = rt::Layer::create();
        container->setContentSize(rt::Size(640, 1164));
        view = ScrollView::create(rt::Size(640, 690), container);
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(container->getContentSize());
        view->setPosition(rt::Vec2(0, 120));
        // The view is given the address of a fixture member, so the delegate is not a separate
        // object that someone has to free.
        view->setDelegate(&delegate);
        view->setBounceable(true);
        scene->addChild(view, 7);
        frames(1);
        // The lower limit is view height minus content height: 690 - 1164 = -474.
        view->setContentOffset(rt::Vec2(0, -474));
        // Setting the offset above is itself reported to the delegate, so the count is cleared to
        // let each test start from zero.
        delegate.calls = 0;
    }
    float offset() const { return view->getContentOffset().y; }
    // Moves the finger in equal steps with one frame after each, so drag(300, 500) travels 20
    // units per frame. The finger is still down at the end: a test that wants the release must
    // call touchEnded itself.
    void drag(float fromY, float toY, int steps = 10) {
        touchBegan(320, fromY);
        for (int i = 1; i <= steps; ++i) {
            touchMoved(320, fromY + (toY - fromY) * i / steps);
            frames(1);
        }
    }

    rt::Layer* container = nullptr;
    ScrollView* view = nullptr;
    CountingDelegate delegate;
};

struct Limits {
    const char* name;
    float contentHeight;
    // View height minus content height. For content shorter than the view it is positive and lies
    // above the maximum: 690 - 408 = 282.
    float minY;              // the maximum is always 0
    float settledFromAbove;  // where a drag released at offset +100 comes to rest
};

class ScrollLimits : public Scrolling, public ::testing::WithParamInterface<Limits> {};

// With short content the two limits cross, and the lower limit decides. The drag leaves the offset
// at 101. For the 1164 high list that is above 0, so it comes back to 0; for the 408 high one it
// is below 282, so it rises to 282 and the row sits at the top of the view.
TEST_P(ScrollLimits, RunFromViewMinusContentToZeroAndTheLowerWins) {
    view->setContentSize(rt::Size(640, GetParam().contentHeight));
    EXPECT_EQ(view->getContentSize().height, GetParam().contentHeight);
    EXPECT_EQ(view->getViewSize(), rt::Size(640, 690));
    EXPECT_EQ(view->minContainerOffset().y, GetParam().minY);
    EXPECT_EQ(view->maxContainerOffset().y, 0.0f);
    view->setContentOffset(rt::Vec2(0, 100));
    // Setting an offset never settles the content by itself, so a one-unit drag and its release
    // are needed to start the return to the limits.
    drag(400, 401, 1);
    touchEnded(320, 401);
    frames(20);
    EXPECT_FLOAT_EQ(offset(), GetParam().settledFromAbove);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollLimits,
                         ::testing::Values(Limits{"ThreeRecipes", 1164, -474, 0},
                                           Limits{"ExactlyTheView", 690, 0, 0},
                                           Limits{"OneRecipeTopAligned", 408, 282, 282}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scrolling, SettingTheOffsetDoesNotClampAndStaysUntilADragEnds) {
    // Five units below the lower limit of -474. The 30 frames show that no correction follows, and
    // the single delegate call is the report of this line.
    view->setContentOffset(rt::Vec2(0, -479));
    frames(30);
    EXPECT_EQ(offset(), -479.0f);
    EXPECT_EQ(delegate.calls, 1);
    // Half a unit is already enough to count as a drag, so the release brings the list from -478.5
    // to -474.
    drag(400, 400.5f, 1);
    touchEnded(320, 400.5f);
    frames(20);
    EXPECT_FLOAT_EQ(offset(), -474.0f);
}

TEST_F(Scrolling, ATapThatDoesNotMoveLeavesAListOpenedPastItsLimitWhereItIs) {
    view->setContentOffset(rt::Vec2(0, -479));
    // The touch begins and ends at the same point with no move between, so the release must not
    // start the settling that a drag would.
    touchBegan(320, 400);
    frames(1);
    touchEnded(320, 400);
    frames(30);
    EXPECT_EQ(offset(), -479.0f);
}

TEST_F(Scrolling, ATapThatCatchesTheContentMovingStillSettlesIt) {
    drag(300, 900);  // past the top limit
    touchEnded(320, 900);
    // Two frames into the bounce the content is still moving and still outside its limits, which
    // the assertion below makes sure of before the touch lands.
    frames(2);
    ASSERT_TRUE(view->isMoving());
    // The tap does not move here either, but it interrupts a bounce. If its release did not settle
    // the list, the content would be left stranded past the limit.
    touchBegan(320, 400);
    frames(1);
    touchEnded(320, 400);
    frames(30);
    EXPECT_FLOAT_EQ(offset(), 0.0f);
}

TEST_F(Scrolling, ADragMovesTheContentWithTheFingerAndTellsTheDelegate) {
    // The finger rises 200 units and the offset with it: -474 + 200 = -274. Each of the ten steps
    // gives the delegate one call.
    drag(300, 500);
    EXPECT_TRUE(view->isDragging());
    EXPECT_FLOAT_EQ(offset(), -274.0f);
    EXPECT_EQ(container->getPosition(), rt::Vec2(0, -274));
    EXPECT_EQ(delegate.calls, 10);
    touchMoved(500, 500);  // sideways: a vertical view ignores it
    EXPECT_FLOAT_EQ(container->getPositionX(), 0.0f);
}

TEST_F(Scrolling, PastTheLimitItBouncesBackAfterRelease) {
    drag(300, 900);  // 600 up: 126 past the top limit
    EXPECT_FLOAT_EQ(offset(), 126.0f);
    touchEnded(320, 900);
    EXPECT_TRUE(view->isMoving());
    // After 6 frames the content must be on its way, strictly between 126 and 0, and after 10 more
    // it must be at rest. A bounce that jumps at once or runs longer than 16 frames fails.
    frames(6);
    EXPECT_GT(offset(), 0.0f);
    EXPECT_LT(offset(), 126.0f);
    frames(10);
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Scrolling, WithoutBounceADragStopsAtTheLimit) {
    // With bouncing off, the limit holds during the drag itself. The first drag would reach -474 +
    // 600 = 126 and stops at 0; the second would reach 0 - 700 and stops at -474.
    view->setBounceable(false);
    drag(300, 900);
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    touchEnded(320, 900);
    drag(800, 100);
    EXPECT_FLOAT_EQ(offset(), -474.0f);
}

TEST_F(Scrolling, AFlickGlidesOnAndComesToRestInsideTheLimits) {
    drag(300, 360, 3);  // 20 per frame
    touchEnded(320, 360);
    const float released = offset();
    frames(10);
    // More than one further step of 20 must be covered after the finger has gone, which shows that
    // the content moves on by itself.
    EXPECT_GT(offset(), released + 20.0f);
    // The exact resting place is left open: after 200 frames the glide only has to be over and the
    // offset between the limits.
    frames(200);
    EXPECT_FALSE(view->isMoving());
    EXPECT_LE(offset(), 0.0f);
    EXPECT_GE(offset(), -474.0f);
}

struct Refused {
    const char* name;
    // Empty for the rows where the starting point alone makes the view refuse the touch. The test
    // checks for that, since calling an empty std::function throws.
    std::function<void(Scrolling&, ScrollView*)> arrange;
    float startY;
};

class ScrollRefusals : public Scrolling, public ::testing::WithParamInterface<Refused> {};

TEST_P(ScrollRefusals, LeaveTheContentWhereItIs) {
    if (GetParam().arrange) GetParam().arrange(*this, view);
    // The place where the touch begins decides. The row starting at 100 is dragged up to 300, well
    // inside the view's 120 to 810, and must still be ignored.
    drag(GetParam().startY, GetParam().startY + 200);
    touchEnded(320, GetParam().startY + 200);
    frames(30);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FLOAT_EQ(offset(), -474.0f);
    // The offset alone could have moved and come back, so the zero count is what proves that the
    // content never scrolled.
    EXPECT_EQ(delegate.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScrollRefusals,
    ::testing::Values(Refused{"BelowTheView", nullptr, 100}, Refused{"AboveTheView", nullptr, 815},
                      Refused{"TouchOff", [](Scrolling&, ScrollView* v) { v->setTouchEnabled(false); }, 400},
                      Refused{"Hidden", [](Scrolling&, ScrollView* v) { v->setVisible(false); }, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scrolling, TheEdgesOfTheViewBelongToIt) {
    // The view's lower edge is at y = 120, so a touch that begins exactly on it counts as inside.
    drag(120, 220, 1);
    EXPECT_TRUE(view->isDragging());
}

TEST_F(Scrolling, ADelegateMayLockTheListAndSetItsOffsetInTheMiddleOfADrag) {
    // The tutorial's hint: the first scroll above -472 locks the list there.
    delegate.onScroll = [](ScrollView* v) {
        // The hook runs again from within its own setContentOffset call. Touch is switched off
        // before the offset is set, and -472 is not above -472, so the nested run does nothing and
        // the recursion ends there.
        if (v->getContentOffset().y > -472.0f && v->isTouchEnabled()) {
            v->setTouchEnabled(false);
            v->setContentOffset(rt::Vec2(0, -472));
        }
    };
    // The first step already reaches -454 and triggers the lock. The nine moves left and the
    // release must then neither scroll the list nor start a bounce or a glide.
    drag(300, 500);
    touchEnded(320, 500);
    frames(30);
    EXPECT_FLOAT_EQ(offset(), -472.0f);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Scrolling, AnAnimatedOffsetArrivesAfterTheAnimationAndReportsEachStep) {
    view->setContentOffset(rt::Vec2(0, -100), true);
    // The animated form changes nothing within the call itself; the offset starts to move with the
    // frames that follow.
    EXPECT_FLOAT_EQ(offset(), -474.0f);
    frames(4);
    EXPECT_GT(offset(), -474.0f);
    EXPECT_LT(offset(), -100.0f);
    frames(10);
    EXPECT_FLOAT_EQ(offset(), -100.0f);
    // A lower bound rather than an exact count: an animation that jumped to its end in a few
    // reports would fail.
    EXPECT_GE(delegate.calls, 9);
}

TEST_F(Scrolling, TheContentIsDrawnOnlyInsideTheView) {
    // White over the full content height. At offset -474 the content spans y = -354 to 810, so at
    // y = 115 there is white content that only the clipping keeps off the screen.
    container->addChild(rt::ColorLayer::create(rt::Color4B(255, 255, 255, 255), 640, 1164));
    SDL_Surface* frame = render();
    EXPECT_EQ(designPixel(frame, 320, 125), rt::Color4B(255, 255, 255, 255));
    EXPECT_EQ(designPixel(frame, 320, 805), rt::Color4B(255, 255, 255, 255));
    EXPECT_EQ(designPixel(frame, 320, 115), rt::Color4B(0, 0, 0, 255));
    EXPECT_EQ(designPixel(frame, 320, 815), rt::Color4B(0, 0, 0, 255));
    SDL_FreeSurface(frame);
}

TEST_F(Scrolling, ClaimedTouchesAreNotSwallowed) {
    int seenBelow = 0;
    auto* listener = rt::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it: the increment comes first, so the comparison is true from
    // the first touch on.
    listener->onTouchBegan = [&](rt::Touch*, rt::Event*) { return ++seenBelow > 0; };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    drag(300, 400, 1);
    EXPECT_TRUE(view->isDragging());
    // The view has claimed the touch, yet the scene's own listener must hear it exactly once.
    EXPECT_EQ(seenBelow, 1);
}

}  // namespace
