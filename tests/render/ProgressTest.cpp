// Progress bars: the part of the sprite they cover for a percentage and a midpoint, what they
// draw, and the timed actions that fill them.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/ui/ProgressActions.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"

namespace {

using render_test::RenderFixture;
using rt::ProgressBar;

// Puts bars into the running scene and reads back the filled rectangle, rendered pixels or the
// percentage after a number of frames. The fill cases set midpoint, rate and percentage directly
// and need no frames. The action cases set a starting percentage, run an action on the bar and let
// the director's loop move it, one sixtieth of a second per frame. Expected values assume the 300
// x 20 picture, so its size in the asset folder is part of the tests.
class Progress : public RenderFixture {
  protected:
    // A bar over the 300 x 20 picture "test/bar.png".
    ProgressBar* bar() {
        ProgressBar* b = ProgressBar::create(rt::Sprite::create("test/bar.png"));
        scene->addChild(b);
        return b;
    }
};

struct Fill {
    const char* name;
    // The point the fill grows from, as a fraction of the sprite: x = 0 is the left edge, x = 1
    // the right edge and y = 0 the bottom.
    rt::Vec2 midpoint;
    // Which direction follows the percentage: {1, 0} changes the width and keeps the full height,
    // {0, 1} the reverse.
    rt::Vec2 rate;
    float percentage;
    rt::Rect covered;  // in the bar's local coordinates
};

class ProgressFills : public Progress, public ::testing::WithParamInterface<Fill> {};

TEST_P(ProgressFills, CoverTheirShareOfTheSprite) {
    const Fill& c = GetParam();
    ProgressBar* b = bar();
    b->setMidpoint(c.midpoint);
    b->setBarChangeRate(c.rate);
    b->setPercentage(c.percentage);
    const rt::Rect r = b->getFilledRect();
    EXPECT_NEAR(r.getMinX(), c.covered.getMinX(), 0.01f);
    EXPECT_NEAR(r.getMinY(), c.covered.getMinY(), 0.01f);
    EXPECT_NEAR(r.size.width, c.covered.size.width, 0.01f);
    EXPECT_NEAR(r.size.height, c.covered.size.height, 0.01f);
}

// The filled width is 300 times the percentage, and the space left over is split by the midpoint.
// At 30 per cent the width is 90 and 210 is left, so midpoint 1 starts at 210; at 50 per cent half
// of the remaining 150 gives 75. An empty bar with midpoint 1 therefore sits at x = 300 with no
// width. Percentages outside 0 to 100 count as the nearer limit.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressFills,
    ::testing::Values(Fill{"FromTheLeft", {0, 0.5f}, {1, 0}, 30, {0, 0, 90, 20}},
                      Fill{"FromTheRight", {1, 0.5f}, {1, 0}, 30, {210, 0, 90, 20}},
                      Fill{"FromTheMiddle", {0.5f, 0.5f}, {1, 0}, 50, {75, 0, 150, 20}},
                      Fill{"Full", {0, 0.5f}, {1, 0}, 100, {0, 0, 300, 20}},
                      Fill{"Empty", {0, 0.5f}, {1, 0}, 0, {0, 0, 0, 20}},
                      Fill{"BelowZeroIsEmpty", {1, 0.5f}, {1, 0}, -12.5f, {300, 0, 0, 20}},
                      Fill{"AboveAHundredIsFull", {0, 0.5f}, {1, 0}, 250, {0, 0, 300, 20}},
                      Fill{"Upwards", {0.5f, 0}, {0, 1}, 25, {0, 0, 300, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Progress, DefaultsToAHorizontalBarFromTheLeftAtZeroSizedLikeItsSprite) {
    ProgressBar* b = bar();
    EXPECT_EQ(b->getPercentage(), 0.0f);
    EXPECT_EQ(b->getMidpoint(), rt::Vec2(0, 0.5f));
    EXPECT_EQ(b->getBarChangeRate(), rt::Vec2(1, 0));
    EXPECT_EQ(b->getContentSize(), rt::Size(300, 20));
    // Without a sprite there is no bar, so callers get null.
    EXPECT_EQ(ProgressBar::create(nullptr), nullptr);
}

TEST_F(Progress, DrawsOnlyTheCoveredPart) {
    ProgressBar* b = bar();
    b->setAnchorPoint(rt::Vec2(0, 0));
    // With its anchor at the bottom left the bar spans x 100 to 400 and y 500 to 520. Half full it
    // ends at x = 250, so the point at 200 is painted and the one at 300 shows the black
    // background.
    b->setPosition(rt::Vec2(100, 500));
    b->setPercentage(50);
    SDL_Surface* frame = render();
    EXPECT_NE(designPixel(frame, 200, 510), rt::Color4B(0, 0, 0, 255));
    EXPECT_EQ(designPixel(frame, 300, 510), rt::Color4B(0, 0, 0, 255));
    b->setOpacity(0);
    SDL_Surface* faded = render();
    EXPECT_EQ(designPixel(faded, 200, 510), rt::Color4B(0, 0, 0, 255));
    SDL_FreeSurface(frame);
    SDL_FreeSurface(faded);
}

struct Timed {
    const char* name;
    // A function rather than a finished action, because the table is built before the tests run;
    // the action is created inside the test, once SetUp is done.
    std::function<rt::ActionInterval*()> make;
    float start;
    int frames;
    float expected;
};

class ProgressActionsOverTime : public Progress, public ::testing::WithParamInterface<Timed> {};

TEST_P(ProgressActionsOverTime, MoveThePercentageLinearly) {
    const Timed& c = GetParam();
    ProgressBar* b = bar();
    // Must come before runAction, since ProgressTo starts from the percentage it finds on the bar.
    b->setPercentage(c.start);
    b->runAction(c.make());
    frames(c.frames);
    EXPECT_NEAR(b->getPercentage(), c.expected, 0.01f);
}

// Thirty frames are half a second: from 20 to 80 over one second that gives 20 + 60 * 0.5 = 50.
// Fifteen frames of a one-second 0 to 100 give 25, whatever the bar showed before. ToStaysAtTheEnd
// runs for 1.5 seconds, well past its half second, and must not overshoot.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressActionsOverTime,
    ::testing::Values(
        Timed{"ToHalfway", [] { return rt::ProgressTo::create(1.0f, 80); }, 20, 30, 50},
        Timed{"ToTheEnd", [] { return rt::ProgressTo::create(1.0f, 80); }, 20, 60, 80},
        Timed{"ToStaysAtTheEnd", [] { return rt::ProgressTo::create(0.5f, 10); }, 90, 90, 10},
        Timed{"FromToIgnoresTheStart", [] { return rt::ProgressFromTo::create(1.0f, 0, 100); }, 70, 15, 25},
        Timed{"FromToDownwards", [] { return rt::ProgressFromTo::create(1.0f, 100, 40); }, 0, 60, 40},
        Timed{"ReverseOfFromTo", [] { return rt::ProgressFromTo::create(1.0f, 0, 100)->reverse(); }, 0, 30,
              50},
        Timed{"ToBelowZeroClamps", [] { return rt::ProgressTo::create(0.5f, -40); }, 60, 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Progress, ClonesRunOnTheirOwnBarsAndProgressToHasNoReverse) {
    ProgressBar* first = bar();
    ProgressBar* second = bar();
    // The bars start from opposite ends, 0 and 100, so both reach 50 only if each clone reads the
    // start from its own bar.
    second->setPercentage(100);
    rt::ProgressTo* original = rt::ProgressTo::create(1.0f, 50);
    // The original itself is never run, only cloned, so nothing else would keep it alive through
    // the 60 frames; the release at the end matches this.
    original->retain();
    original->setTag(7);
    first->runAction(original->clone());
    second->runAction(original->clone());
    frames(60);
    EXPECT_NEAR(first->getPercentage(), 50, 0.01f);
    EXPECT_NEAR(second->getPercentage(), 50, 0.01f);
    EXPECT_EQ(original->clone()->getTag(), 7);
    EXPECT_EQ(original->reverse(), nullptr);
    original->release();
}

TEST_F(Progress, OnANodeThatIsNoBarTheActionsDoNothing) {
    rt::Sprite* sprite = rt::Sprite::create("test/bar.png");
    scene->addChild(sprite);
    sprite->runAction(rt::ProgressTo::create(0.1f, 50));
    sprite->runAction(rt::ProgressFromTo::create(0.1f, 0, 50));
    // Ten frames are about 0.17 seconds, long enough for both actions of 0.1 seconds to run out.
    frames(10);
    // Two actions over several frames must leave a single message rather than flood the log.
    EXPECT_EQ(rt::LogSink::getInstance().count("not a progress bar"), 1u);
}

}  // namespace
