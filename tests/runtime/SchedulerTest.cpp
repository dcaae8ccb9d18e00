/*
 * Pins down on which frame each scheduler callback fires, first on a bare `Scheduler`, then
 * through nodes in a running scene. The bare tests step the scheduler by hand and number the
 * frames in `frame`; `recorder()` pushes that number into `fired`, which is compared with the
 * frames worked out from the interval. At 1/60 s a frame, one second is 60 frames. The node tests
 * go through the director's main loop instead, so entering and leaving the scene also counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "runtime/actions/ActionManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/app/Scheduler.h"
#include "runtime/scene/Node.h"

using rt::Scheduler;
using rt_test::kFrame;

namespace {

class SchedulerTest : public ::testing::Test {
  protected:
    void SetUp() override { rt::LogSink::getInstance().setEcho(false); }
    // Frame numbers (from 1) at which the callback of `key` fired, over `count` frames.
    std::vector<int> run(int count) {
        // Numbering restarts at 1 on each call, but `fired` is not cleared, so a second run in one
        // test adds to the first one's list.
        for (frame = 1; frame <= count; ++frame) scheduler.update(kFrame);
        return fired;
    }
    Scheduler::Callback recorder() {
        // Reads `frame` when the callback fires, not when it is scheduled, so the member must hold
        // the current number before each update.
        return [this](float) { fired.push_back(frame); };
    }

    Scheduler scheduler;
    int owner = 0;  // any address serves as a target
    int frame = 0;
    std::vector<int> fired;
};

struct TimerCase {
    const char* name;
    float interval;
    int repeat;
    float delay;
    int frames;
    std::vector<int> expected;
};

// The repeat count is of extra calls: 3 gives four, on frames 15, 30, 45 and 60. A delay takes the
// place of the first interval: 1 s and then 0.5 s give 60, 90 and 120, not 90 first. An interval
// of 0 means every frame.
TEST_F(SchedulerTest, IntervalsDelaysAndRepeatsFireOnExactFrames) {
    const TimerCase cases[] = {
        {"every second", 1.0f, Scheduler::REPEAT_FOREVER, 0.0f, 200, {60, 120, 180}},
        {"quarter second, three extra calls", 0.25f, 3, 0.0f, 200, {15, 30, 45, 60}},
        {"first after a delay, then the interval", 0.5f, 2, 1.0f, 200, {60, 90, 120}},
        {"once after two seconds", 0.0f, 0, 2.0f, 200, {120}},
        {"every frame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, 3, {1, 2, 3}},
        {"an interval of one frame", kFrame, Scheduler::REPEAT_FOREVER, 0.0f, 3, {1, 2, 3}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        scheduler.schedule(recorder(), &owner, c.interval, c.repeat, c.delay, false, "timer");
        EXPECT_EQ(run(c.frames), c.expected);
        // The endless timers would otherwise run on into the next case, which uses the same key
        // and target.
        scheduler.unscheduleAll();
    }
}

TEST_F(SchedulerTest, FrameSumsThatFallJustShortOfTheIntervalStillFire) {
    scheduler.schedule(recorder(), &owner, 0.3f, false, "tick");
    // A timer that missed its interval by the rounding error would fire one frame late, on 4
    // instead of 3.
    for (frame = 1; frame <= 7; ++frame) scheduler.update(0.1f);  // 3 x 0.1f < 0.3f by a hair
    EXPECT_EQ(fired, (std::vector<int>{3, 6}));
}

TEST_F(SchedulerTest, ALongFrameFiresOnceAndRestartsThePhase) {
    std::vector<float> elapsed;
    scheduler.schedule(
        [&](float e) {
            elapsed.push_back(e);
            fired.push_back(frame);
        },
        &owner, 1.0f, false, "tick");
    frame = 1;
    // Ten intervals fit in this frame, yet one call is made, with the whole 10 s as its argument.
    // The other nine are dropped, and the next calls come 60 frames apart, on 61 and 121.
    scheduler.update(10.0f);  // the app stalled (or came back from a long pause)
    EXPECT_EQ(fired, std::vector<int>{1});
    EXPECT_NEAR(elapsed[0], 10.0f, 1e-4f);
    for (frame = 2; frame <= 130; ++frame) scheduler.update(kFrame);
    EXPECT_EQ(fired, (std::vector<int>{1, 61, 121}));
}

TEST_F(SchedulerTest, SchedulingAnExistingKeyChangesItsIntervalOnly) {
    scheduler.schedule(recorder(), &owner, 1.0f, false, "tick");
    for (frame = 1; frame <= 30; ++frame) scheduler.update(kFrame);
    scheduler.schedule(recorder(), &owner, 0.5f, false, "tick");  // a screen rebuilt while it ticks
    EXPECT_EQ(scheduler.countForTarget(&owner), 1u);
    // The first loop left `frame` at 31, so the count goes on from there and the frames stay on
    // one scale.
    for (; frame <= 95; ++frame) scheduler.update(kFrame);
    // The phase is kept: half a second had passed, so the new interval is due on the next frame,
    // and then every half second of that phase.
    EXPECT_EQ(fired, (std::vector<int>{31, 60, 90}));

    int other = 0;
    // A timer is known by its key and target together, so this adds one and leaves the owner's
    // alone.
    scheduler.schedule(recorder(), &other, 0.5f, false, "tick");  // same key, other target
    EXPECT_EQ(scheduler.countForTarget(&other), 1u);
    EXPECT_TRUE(scheduler.isScheduled("tick", &owner));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesOrOthers) {
    std::vector<std::string> calls;
    scheduler.schedule([&](float) { calls.push_back("first"); }, &owner, 0.0f, false, "first");
    scheduler.schedule(
        [&](float) {
            calls.push_back("middle");
            // The callback goes on after removing itself, so what it captured must stay usable
            // until it returns.
            scheduler.unschedule("middle", &owner);
            scheduler.unschedule("first", &owner);  // already ran this frame
            scheduler.unschedule("last", &owner);   // not yet: it must not run
        },
        &owner, 0.0f, false, "middle");
    scheduler.schedule([&](float) { calls.push_back("last"); }, &owner, 0.0f, false, "last");
    // Frames 2 and 3 add nothing, as all three timers were gone by the end of frame 1.
    run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "middle"}));
    EXPECT_EQ(scheduler.countForTarget(&owner), 0u);
}

TEST_F(SchedulerTest, ACallbackScheduledDuringAFrameStartsOnTheNext) {
    scheduler.schedule(
        [&](float) {
            fired.push_back(frame);
            scheduler.schedule(recorder(), &owner, 0.0f, false, "late");
            scheduler.scheduleUpdate(recorder(), &owner, false);
        },
        &owner, 0.0f, 0, 0.0f, false, "once");
    // Frame 1 holds the one-shot alone; frame 2 holds both newcomers, the timer and the update.
    // Running them in the frame that added them would give more than one entry for frame 1.
    EXPECT_EQ(run(2), (std::vector<int>{1, 2, 2}));
}

TEST_F(SchedulerTest, AOneShotMayReArmItselfFromItsCallback) {
    // The function refers to itself by reference, so it has to outlive the run. Re-arming uses the
    // key of the timer that is just making its last call; if that timer's removal took the new one
    // with it, the list would stop at 30.
    std::function<void(float)> shot = [&](float) {
        fired.push_back(frame);
        if (fired.size() < 3) scheduler.schedule(shot, &owner, 0.0f, 0, 0.5f, false, "shot");
    };
    scheduler.schedule(shot, &owner, 0.0f, 0, 0.5f, false, "shot");
    EXPECT_EQ(run(200), (std::vector<int>{30, 60, 90}));
}

TEST_F(SchedulerTest, UpdatesThenIntervalsEachInOrderThenActions) {
    rt::ActionManager actions;
    scheduler.setActionManager(&actions);
    std::vector<std::string> order;
    int a = 0, b = 0;
    // Registered before both updates, yet expected after them: the kind of callback comes first,
    // then the order of registration within that kind.
    scheduler.schedule([&](float) { order.push_back("timer X"); }, &a, 0.0f, false, "x");
    scheduler.scheduleUpdate([&](float) { order.push_back("update A"); }, &a, false);
    scheduler.schedule([&](float) { order.push_back("timer Y"); }, &b, 0.0f, false, "y");
    scheduler.scheduleUpdate([&](float) { order.push_back("update B"); }, &b, false);
    // The first callback stays and this one is dropped, so "update A again" must not turn up in
    // the order.
    scheduler.scheduleUpdate([&](float) { order.push_back("update A again"); }, &a, false);  // one per target
    rt::Node* node = rt::Node::create();
    actions.addAction(rt::CallFunc::create([&] { order.push_back("action"); }), node, false);
    scheduler.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"update A", "update B", "timer X", "timer Y", "action"}));
    actions.removeAllActions();
    // This fixture does not drain the pool in a teardown, so what the create calls left there is
    // let go here, after the actions are removed.
    rt::AutoreleasePool::getInstance().clear();
}

TEST_F(SchedulerTest, TheTimeScaleScalesTimersAndUpdates) {
    float updateDt = 0.0f;
    scheduler.scheduleUpdate([&](float dt) { updateDt = dt; }, &owner, false);
    scheduler.schedule(recorder(), &owner, 1.0f, false, "tick");
    scheduler.setTimeScale(0.2f);
    scheduler.setTimeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(scheduler.getTimeScale(), 0.2f);
    // At a scale of 0.2, one second of timer time takes 60 / 0.2 = 300 frames.
    EXPECT_EQ(run(301), (std::vector<int>{300}));
    EXPECT_NEAR(updateDt, kFrame * 0.2f, 1e-7f);
}

TEST_F(SchedulerTest, PausedTargetsGetNoTimeAndCountFromTheResume) {
    scheduler.schedule(recorder(), &owner, 1.0f, true, "tick");
    for (frame = 1; frame <= 100; ++frame) scheduler.update(kFrame);
    EXPECT_TRUE(fired.empty());
    scheduler.resumeTarget(&owner);
    // Frame 101 is the first to count, so the 60th is 160. The next call would be due on 220,
    // which the pause after frame 200 prevents.
    for (; frame <= 200; ++frame) scheduler.update(kFrame);
    EXPECT_EQ(fired, std::vector<int>{160});
    scheduler.pauseTarget(&owner);
    for (; frame <= 300; ++frame) scheduler.update(kFrame);
    EXPECT_EQ(fired, std::vector<int>{160});
}

// --- through nodes ---

class NodeTimerTest : public rt_test::SceneFixture {};

TEST_F(NodeTimerTest, TimersOfANodeWaitForItsEnterAndPauseOnExit) {
    rt::Node* node = rt::Node::create();
    // No parent holds the node during the first 100 frames or after its removal, so the test keeps
    // a reference of its own.
    node->retain();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 1.0f, "tick");
    EXPECT_TRUE(node->isScheduled("tick"));
    frames(100);
    EXPECT_EQ(calls, 0);
    scene->addChild(node);
    // The 100 frames before the enter count for nothing: the call comes on the 60th frame in the
    // scene.
    frames(59);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    scene->removeChild(node, false);
    // Two calls would be due in these frames if the timer still got time.
    frames(120);
    EXPECT_EQ(calls, 1);
    scene->addChild(node);
    // The node is back in the scene, so the silence that follows comes from the unscheduling and
    // not from a pause.
    node->unscheduleAllCallbacks();
    frames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST_F(NodeTimerTest, UpdateRunsEveryFrameWithTheScaledDt) {
    struct Counter : rt::Node {
        int calls = 0;
        float lastDt = 0.0f;
        void update(float dt) override {
            ++calls;
            lastDt = dt;
        }
    };
    auto* counter = rt::createAutoreleased<Counter>();
    scene->addChild(counter);
    counter->scheduleUpdate();
    counter->scheduleUpdate();  // still one
    director->getScheduler()->setTimeScale(0.5f);
    frames(10);
    EXPECT_EQ(counter->calls, 10);
    EXPECT_NEAR(counter->lastDt, kFrame * 0.5f, 1e-7f);
    counter->unscheduleUpdate();
    frames(5);
    EXPECT_EQ(counter->calls, 10);
}

}  // namespace
