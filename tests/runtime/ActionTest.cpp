/*
 * Runs timed actions on nodes through whole director frames and checks position, opacity, scale,
 * rotation and running-action counts after a known number of frames. The fixture supplies the
 * director and a running scene; a test adds nodes, starts actions and steps time with frames() at
 * 60 frames a second, or calls mainLoop() itself when the frame length is the point. Expected
 * frame numbers are therefore seconds times 60, which makes a step that lands one frame early or
 * late visible. The later tests are tables: a factory builds the action for a case, and one loop
 * runs, clones, reverses or samples it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "runtime/actions/Actions.h"
#include "runtime/app/Scheduler.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/scene/Node.h"

using namespace rt;
using rt_test::SceneFixture;

namespace {

class ActionTest : public SceneFixture {
  protected:
    // A node in the running scene, at the origin, 100 x 100.
    Node* addNode() {
        // The scene holds the node once it is added, so tests can use the raw pointer across
        // frames until they remove the node.
        Node* n = Node::create();
        n->setContentSize(Size(100, 100));
        scene->addChild(n);
        return n;
    }
    // Frames until `done` holds (at most `limit`), counting from 1.
    int framesUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is checked after the frame has run, so the result is the number of the
        // frame that made it true and is at least 1. A condition that stays false gives -1, which
        // no expected frame number can match.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }
};

// --- exact timing ---

TEST_F(ActionTest, AHalfSecondFadeEndsOnTheThirtiethFrame) {
    Node* n = addNode();
    n->runAction(FadeOut::create(0.5f));
    // 0.5 s is 30 frames. After 29 of them a linear fade still has about 255 / 30 = 8.5 left, so
    // the node must not be fully faded yet.
    frames(29);
    EXPECT_GT(n->getOpacity(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getOpacity(), 0);
    // The finished action leaves the node in the same frame that writes the end value, not one
    // frame later.
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ACallAfterADelayFiresOnTheFrameThatReachesIt) {
    struct Case {
        float delay;
        int expectedFrame;
    };
    // The frame is the delay times 60: 2 s gives 120. A delay of 0 still needs one frame, as
    // nothing fires inside runAction(), and so shares frame 1 with a delay of exactly one frame.
    // The 10 s case adds up 600 steps, enough for rounding errors to push the end to frame 601 if
    // they were not absorbed.
    for (Case c : {Case{2.0f, 120}, Case{0.5f, 30}, Case{1.0f / 60.0f, 1}, Case{0.0f, 1}, Case{10.0f, 600}}) {
        SCOPED_TRACE(c.delay);
        Node* n = addNode();
        bool fired = false;
        n->runAction(Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { fired = true; })));
        EXPECT_EQ(framesUntil([&] { return fired; }), c.expectedFrame);
    }
}

TEST_F(ActionTest, FrameSumsThatFallJustShortOfTheEndStillReachIt) {
    // Three frames of 0.1f add up to a hair less than 0.3f: the end must still come on the third.
    struct Case {
        float dt, delay;
        int expectedFrame;
    };
    // Frame length, delay, expected frame: 0.05 three times for 0.15, 0.1 seven times for 0.7. The
    // end has to tolerate the rounding of the sum instead of waiting for one more frame.
    for (Case c : {Case{0.1f, 0.3f, 3}, Case{0.05f, 0.15f, 3}, Case{0.1f, 0.7f, 7}}) {
        SCOPED_TRACE(c.delay);
        Node* n = addNode();
        Node* faded = addNode();
        bool fired = false;
        n->runAction(Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { fired = true; })));
        faded->runAction(FadeOut::create(c.delay));
        int frame = 0;
        // The cap of 20 stops the loop if the call never fires; the largest expected count is 7,
        // so a capped run fails the check below.
        while (!fired && frame < 20) {
            director->mainLoop(c.dt);
            ++frame;
        }
        EXPECT_EQ(frame, c.expectedFrame);
        // The fade covers a plain interval action next to the sequence: it must also reach its
        // exact end value and be gone by that frame.
        EXPECT_EQ(faded->getOpacity(), 0);
        EXPECT_EQ(faded->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, LeftoverTimeGoesToTheNextStepInTheSameFrame) {
    Node* n = addNode();
    // The 0.15 s frame spends 0.1 s on the first move and hands the other 0.05 s to the second,
    // which is half of its 0.1 s and gives y = 5. If the leftover were dropped, y would still be 0
    // here and the chain would finish late.
    n->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 10))));
    director->mainLoop(0.15f);  // the first move ends, half of the second runs
    EXPECT_NEAR(n->getPositionX(), 10.0f, 1e-4f);
    EXPECT_NEAR(n->getPositionY(), 5.0f, 1e-4f);
    director->mainLoop(0.05f);
    EXPECT_NEAR(n->getPositionY(), 10.0f, 1e-4f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InstantStepsFireInTheFrameTheirTurnComes) {
    Node* n = addNode();
    std::vector<std::string> fired;
    int frame = 0;
    auto mark = [&](const char* what) {
        // `what` is copied because the parameter of mark() is gone when the call fires. `frame` is
        // taken by reference so that the label shows the frame of firing, not the one of creation.
        return CallFunc::create(
            [&, what] { fired.push_back(what + std::string("@") + std::to_string(frame)); });
    };
    // "a" takes no time, so it fires in frame 1 and the delay behind it uses that same frame. The
    // delay ends in frame 30, where "b", "c" and Hide all run at once, and the second delay ends
    // 30 frames later at 60.
    n->runAction(Sequence::create(mark("a"), DelayTime::create(0.5f), mark("b"), mark("c"), Hide::create(),
                                  DelayTime::create(0.5f), mark("d"), Show::create()));
    // The counter is the variable the calls read, so it has to hold the current number before
    // frames(1) runs. Frame 61 is one more than the chain needs and would reveal a call that comes
    // late or twice.
    for (frame = 1; frame <= 61; ++frame) {
        frames(1);
        if (frame == 30) { EXPECT_FALSE(n->isVisible()); }
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"a@1", "b@30", "c@30", "d@60"}));
    EXPECT_TRUE(n->isVisible());
}

TEST_F(ActionTest, ActionsOnOneNodeRunInTheOrderAdded) {
    // The title curtain: a touch during its fade-out starts a fade-in; the later one wins each frame
    // and the curtain ends opaque.
    Node* n = addNode();
    n->runAction(FadeOut::create(0.5f));
    // The fade-in starts after frame 10 and ends at frame 40, while the fade-out ends at frame 30.
    // Up to then both write the opacity in each frame, and the fade-in is updated second, so its
    // value is the one that stays.
    frames(10);
    n->runAction(FadeIn::create(0.5f));
    frames(30);
    EXPECT_EQ(n->getOpacity(), 255);

    // Two chains ending in the same frame fire in the order they were added.
    std::vector<int> order;
    // Both delays are 1.5 s, so both calls fall in frame 90 and only the order of adding can
    // decide which comes first.
    n->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([&] { order.push_back(1); })));
    n->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([&] { order.push_back(2); })));
    frames(90);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ActionTest, TheTimeScaleSlowsActions) {
    Node* n = addNode();
    director->getScheduler()->setTimeScale(0.2f);
    n->runAction(FadeOut::create(0.5f));
    // At a scale of 0.2 the 0.5 s fade needs 0.5 / 0.2 = 2.5 s of real frames, which is 150.
    EXPECT_EQ(framesUntil([&] { return n->getOpacity() == 0; }), 150);
}

// --- repeating ---

TEST_F(ActionTest, RepeatRestartsEachRoundCleanly) {
    Node* n = addNode();
    std::vector<int> calls;
    int frame = 0;
    // A round lasts 1 s and moves 10 to the right and back. The call sits at time 0 of the round,
    // so it shows exactly when a round begins, and `frame` is read by reference at that moment.
    n->runAction(Repeat::create(
        Sequence::create(CallFunc::create([&] { calls.push_back(frame); }), MoveBy::create(0.5f, Vec2(10, 0)),
                         MoveBy::create(0.5f, Vec2(-10, 0))),
        3));
    // Three rounds end at frame 180. Going on to 200 would let an unwanted fourth call show up in
    // the list.
    for (frame = 1; frame <= 200; ++frame) frames(1);
    // Time 0 of each round is observed on the frame the previous round ends (1 s = frame 60).
    EXPECT_EQ(calls, (std::vector<int>{1, 60, 120}));
    EXPECT_NEAR(n->getPositionX(), 0.0f, 1e-4f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverBobsWithoutDrift) {
    Node* n = addNode();
    n->setPosition(50, 50);
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(0, 30)), MoveBy::create(0.5f, Vec2(0, -30)))));
    // Half a lap is 30 frames, so the node is at the top, 50 + 30 = 80.
    frames(30);
    EXPECT_NEAR(n->getPositionY(), 80.0f, 1e-3f);
    // The bound is ten times wider than above because the two relative moves add up rounding
    // errors over 6000 frames.
    frames(6000 - 30);  // 100 laps
    EXPECT_NEAR(n->getPositionY(), 50.0f, 1e-2f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    // 10 s is ten laps of 1 s, so the node must be back at its start height once the whole frame
    // is used up.
    director->mainLoop(10.0f);  // a very long frame: whole laps, no runaway loop
    EXPECT_NEAR(n->getPositionY(), 50.0f, 1e-2f);
}

TEST_F(ActionTest, RepeatForeverRotationKeepsTurning) {
    Node* n = addNode();
    n->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    frames(90);
    // 90 frames are 1.5 turns, 540 degrees in all. The remainder by 360 is 180 whether or not the
    // rotation is kept within one turn.
    EXPECT_NEAR(std::fmod(n->getRotation(), 360.0f), 180.0f, 1e-2f);
}

// --- stopping and removal from inside ---

TEST_F(ActionTest, StoppingFromInsideACallIsSafe) {
    struct Case {
        const char* name;
        // Called from within the node's own action update, with the action that was added before
        // the calling one.
        std::function<void(Node*, Action* other)> stop;
        bool otherRuns;
    };
    const Case cases[] = {
        {"stop all actions of the node", [](Node* n, Action*) { n->stopAllActions(); }, false},
        {"stop only another action", [](Node* n, Action* other) { n->stopAction(other); }, false},
        {"stop by tag", [](Node* n, Action*) { n->stopActionByTag(5); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        Action* other = n->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
        Action* self = nullptr;
        // The lambda holds references to variables of this loop pass. That works because all the
        // frames that can fire it run before the pass ends.
        self = n->runAction(
            Sequence::create(CallFunc::create([&] { c.stop(n, other); }), MoveBy::create(1.0f, Vec2(60, 0))));
        // The tag can be set after runAction() because the call does not fire before the first
        // frame. Tag 5 marks the calling sequence itself, so stopping by tag leaves the other move
        // running.
        self->setTag(5);
        frames(60);
        // The other move was added first, so it had its first frame before the call stopped it.
        EXPECT_NEAR(n->getPositionY(), c.otherRuns ? 60.0f : 1.0f, 1e-3f);
        // When only the other action is stopped, the sequence goes on. Its call takes no time, so
        // its 1 s move also ends in frame 60 and the count is 0 in all three cases.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(ActionTest, ACallThatStopsItsOwnSequenceEndsItThere) {
    Node* n = addNode();
    int after = 0;
    // The call needs the pointer to the sequence that contains it, which does not exist while the
    // sequence is being built. It captures the variable by reference and reads it when it fires,
    // after the assignment.
    Action* seq = nullptr;
    seq =
        n->runAction(Sequence::create(CallFunc::create([&] { n->stopAction(seq); }),
                                      CallFunc::create([&] { ++after; }), MoveBy::create(0.5f, Vec2(9, 9))));
    // 40 frames are more than the 0.5 s the chain would need, so a step that survived the stop
    // would have left its mark on `after` or the position.
    frames(40);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, RemoveSelfRemovesWithCleanUp) {
    Node* n = addNode();
    // The weak pointers do not keep their objects alive, so they turn empty when the last real
    // owner lets go.
    WeakPtr<Node> weak(n);
    auto* listener = EventListenerTouchOneByOne::create();
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, n);
    WeakPtr<EventListenerTouchOneByOne> weakListener(listener);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    n->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    // The fade ends in frame 15 and RemoveSelf runs there. The timer and the last call share
    // `ticks`: 15 means the timer ran in all 15 frames and the call did not, while 16 would mean
    // the chain went on after the removal.
    n->runAction(
        Sequence::create(FadeOut::create(0.25f), RemoveSelf::create(), CallFunc::create([&] { ++ticks; })));
    frames(15);
    EXPECT_EQ(ticks, 15);        // the timer ran until the removal; the call after RemoveSelf never ran
    EXPECT_FALSE(weak);          // released at the end of that frame
    EXPECT_FALSE(weakListener);  // the dispatcher let go of it
    frames(5);
    EXPECT_EQ(ticks, 15);
}

// --- waiting for the enter ---

TEST_F(ActionTest, ActionsOfANodeNotRunningWaitAndCountFromTheEnter) {
    Node* n = Node::create();
    // Without a parent nothing else owns the node during the 60 frames, so the test holds it
    // itself and gives up its hold once the scene has taken over.
    n->retain();
    n->runAction(FadeOut::create(0.5f));
    frames(60);
    EXPECT_EQ(n->getOpacity(), 255);
    scene->addChild(n);
    n->release();
    // The 60 frames outside the scene must not count. The fade takes its full 30 frames from here:
    // still visible after 29, gone after 30.
    frames(29);
    EXPECT_GT(n->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionTest, LeavingPausesAndCleanUpStopsForGood) {
    Node* n = addNode();
    // The node leaves the scene twice below, and this reference keeps it alive while it has no
    // parent.
    n->retain();
    n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(30);
    // Half of the move is done, x = 30. The action stays with the node but gets no time until the
    // node enters again, and then covers the other 30.
    scene->removeChild(n, false);  // exit without clean-up: paused
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-3f);
    scene->addChild(n);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 60.0f, 1e-3f);

    n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // With clean-up the new move is dropped before it had a frame, so entering again has nothing
    // to resume and x stays at the 60 of the first move.
    scene->removeChild(n, true);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    scene->addChild(n);
    frames(60);
    EXPECT_NEAR(n->getPositionX(), 60.0f, 1e-3f);
    n->release();
}

TEST_F(ActionTest, AnActionRunsOnOneNodeAtATime) {
    Node* a = addNode();
    Node* b = addNode();
    Action* fade = FadeOut::create(0.5f);
    a->runAction(fade);
    b->runAction(fade);  // refused: run a clone instead
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    // The clone has its own target and progress, so both nodes fade at the same time and end in
    // the same frame.
    b->runAction(fade->clone());
    frames(30);
    EXPECT_EQ(a->getOpacity(), 0);
    EXPECT_EQ(b->getOpacity(), 0);
}

// --- what each action does ---

struct EndCase {
    const char* name;
    // Builds a new action on each call, so a case can be run more than once without sharing an
    // action between nodes.
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> expect;
};

// Node at (100, 100), scale 1, rotation 30, opacity 255, colour white before each action.
std::vector<EndCase> endCases() {
    // The "By" actions are relative to the start: MoveBy ends at (100 - 40, 100 + 20), RotateBy at
    // 30 + 360 = 390 without wrapping. RotateTo 300 from 30 would be 270 degrees forwards, so it
    // turns 90 backwards and ends at -60.
    return {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(7, 9)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 9)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(-40, 20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(60, 120)); }},
        {"ScaleTo uniform", [] { return ScaleTo::create(0.25f, 1.1f); },
         [](Node* n) {
             // Compared without tolerance: the last update has to write the target itself, not a
             // value near it that was summed up frame by frame.
             EXPECT_EQ(n->getScaleX(), 1.1f);
             EXPECT_EQ(n->getScaleY(), 1.1f);
         }},
        {"ScaleTo per axis", [] { return ScaleTo::create(0.25f, 0.35f, 1.0f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.35f);
             EXPECT_EQ(n->getScaleY(), 1.0f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.25f, 2.0f, 0.5f); },
         [](Node* n) {
             // ScaleBy multiplies the scale the node starts with, here 1, so the factors appear
             // unchanged.
             EXPECT_EQ(n->getScaleX(), 2.0f);
             EXPECT_EQ(n->getScaleY(), 0.5f);
         }},
        {"RotateBy", [] { return RotateBy::create(3.0f, 360.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 390.0f); }},
        {"RotateTo goes the short way", [] { return RotateTo::create(0.5f, 300.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -60.0f); }},
        {"FadeTo", [] { return FadeTo::create(0.1f, 75); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 75); }},
        {"FadeOut then FadeIn", [] { return Sequence::create(FadeOut::create(0.2f), FadeIn::create(0.2f)); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"TintTo", [] { return TintTo::create(0.25f, 255, 28, 8); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 28, 8)); }},
        {"BezierTo",
         [] {
             // The last point is where the curve ends; the first two only shape the way there.
             return BezierTo::create(1.0f, BezierConfig{{20, 500}, {20, 800}, {320, 600}});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(320, 600)); }},
        {"BezierBy",
         [] {
             // The points are offsets from the start, so the end is (100 + 50, 100 + 0).
             return BezierBy::create(1.0f, BezierConfig{{0, 50}, {50, 50}, {50, 0}});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(150, 100)); }},
        {"Spawn lasts its longest part",
         [] { return Spawn::create(MoveBy::create(1.0f, Vec2(10, 0)), ScaleTo::create(0.5f, 0.1f)); },
         [](Node* n) {
             // The scale is done after 0.5 s and has to keep its end value for the remaining half
             // second of the move.
             EXPECT_EQ(n->getPosition(), Vec2(110, 100));
             EXPECT_EQ(n->getScale(), 0.1f);
         }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"eased move lands exactly",
         [] { return EaseExponentialIn::create(MoveTo::create(1.0f, Vec2(320, 0))); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(320, 0)); }},
    };
}

TEST_F(ActionTest, EachActionReachesItsEndValueAndItsCloneDoesTheSame) {
    for (const EndCase& c : endCases()) {
        SCOPED_TRACE(c.name);
        // Round 0 runs the action as made, round 1 a clone of a fresh one. The same expectation
        // shows that clone() carries over all the parameters.
        for (int round = 0; round < 2; ++round) {
            // Made in the round itself: an autoreleased action nobody runs is gone after a frame.
            FiniteTimeAction* action = round == 0 ? c.make() : c.make()->clone();
            ASSERT_NE(action, nullptr);
            // One frame is added to the rounded duration. It gives Hide, whose duration is 0, the
            // single frame it needs; a 0.25 s action gets 15 + 1 = 16.
            int frameCount = static_cast<int>(std::lround(action->getDuration() * 60.0f)) + 1;
            Node* n = addNode();
            n->setPosition(100, 100);
            n->setRotation(30.0f);
            n->runAction(action);
            frames(frameCount);
            c.expect(n);
            EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
            n->removeFromParent();
        }
    }
}

TEST_F(ActionTest, MidwayValuesAreLinearUnlessEased) {
    Node* linear = addNode();
    Node* eased = addNode();
    linear->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    eased->runAction(EaseExponentialOut::create(MoveBy::create(1.0f, Vec2(100, 0))));
    frames(30);
    EXPECT_NEAR(linear->getPositionX(), 50.0f, 1e-3f);
    // The curve is 1 - 2^(-10t). Halfway that is 1 - 1/32 = 0.96875, so the eased node is already
    // at about 96.9 while the linear one is at 50.
    EXPECT_NEAR(eased->getPositionX(), 100.0f * (1.0f - std::pow(2.0f, -5.0f)), 1e-2f);
}

TEST_F(ActionTest, MovesStackWithOtherPositionChanges) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    n->runAction(MoveBy::create(1.0f, Vec2(0, 100)));
    frames(30);
    // Both moves are half done, so the node goes from (50, 50) to (1050, 50). The moves must add
    // their remaining steps to the current position; computing from the remembered start would
    // undo the 1000.
    n->setPosition(n->getPosition() + Vec2(1000, 0));  // the game moves it meanwhile
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 1100.0f, 1e-2f);
    EXPECT_NEAR(n->getPositionY(), 100.0f, 1e-2f);
}

struct ReverseCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    // False where reverse() is expected to return null: a target value alone does not say where
    // the action came from.
    bool hasReverse;
};

TEST_F(ActionTest, ReversePlaysBackwardsWhereItMeansSomething) {
    // A container can be reversed only if its parts can, which is why the sequence around a MoveTo
    // has no reverse either.
    const ReverseCase cases[] = {
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(30, -20)); }, true},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2.0f, 4.0f); }, true},
        {"RotateBy", [] { return RotateBy::create(0.5f, 45.0f); }, true},
        {"BezierBy",
         [] {
             return BezierBy::create(0.5f, BezierConfig{{10, 40}, {30, 40}, {40, 0}});
         },
         true},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, true},
        {"Sequence",
         [] { return Sequence::create(MoveBy::create(0.2f, Vec2(5, 0)), RotateBy::create(0.3f, 10)); }, true},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.2f, Vec2(5, 0)), ScaleBy::create(0.3f, 2)); },
         true},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(1, 2)), 4); }, true},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(0.5f, Vec2(3, 3)), 2.0f); }, true},
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(3, 3)); }, false},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 3); }, false},
        {"TintTo", [] { return TintTo::create(0.5f, Color3B::RED); }, false},
        {"Sequence holding a MoveTo", [] { return Sequence::create(MoveTo::create(0.5f, Vec2(3, 3))); },
         false},
    };
    for (const ReverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        FiniteTimeAction* forward = c.make();
        FiniteTimeAction* backward = forward->reverse();
        // An assertion rather than an expectation, because the code below uses both actions
        // according to this answer.
        ASSERT_EQ(backward != nullptr, c.hasReverse);
        if (!backward) continue;
        EXPECT_FLOAT_EQ(backward->getDuration(), forward->getDuration());
        Node* n = addNode();
        n->setPosition(100, 100);
        n->setOpacity(0);
        // Playing an action and then its reverse must bring the node back to where it started,
        // whatever the action does in between.
        n->runAction(Sequence::create(forward, backward));
        // Forwards and backwards take twice the duration, hence 120 frames per second of it, plus
        // one spare: a 0.5 s action gets 61.
        frames(static_cast<int>(std::lround(forward->getDuration() * 120.0f)) + 1);
        EXPECT_NEAR(n->getPositionX(), 100.0f, 1e-3f);
        EXPECT_NEAR(n->getPositionY(), 100.0f, 1e-3f);
        EXPECT_NEAR(n->getScaleX(), 1.0f, 1e-5f);
        EXPECT_NEAR(n->getScaleY(), 1.0f, 1e-5f);
        EXPECT_NEAR(n->getRotation(), 0.0f, 1e-4f);
        n->removeFromParent();
    }
}

struct EaseCase {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> make;
    // The eased progress expected at half time, where 0.5 would be the linear value.
    float atHalf;
};

TEST_F(ActionTest, EasingCurvesStartAtZeroEndAtOneExactly) {
    // The values come from the formulas: EaseIn with rate 2 gives 0.5^2 = 0.25, EaseOut gives
    // 0.5^(1/2), about 0.707. The back curves leave the range from 0 to 1: EaseBackIn is about
    // -0.088 at half time and EaseBackOut about 1.088.
    const EaseCase cases[] = {
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.25f},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, std::sqrt(0.5f)},
        {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 3.0f); }, 0.5f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); },
         1.0f - std::cos(0.785398163f)},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, std::sin(0.785398163f)},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); },
         std::pow(2.0f, -5.0f)},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
         1.0f - std::pow(2.0f, -5.0f)},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.5f},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); },
         0.25f * (2.70158f * 0.5f - 1.70158f)},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); },
         1.0f + 0.25f * (2.70158f * -0.5f + 1.70158f)},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The curve is sampled directly and no frame runs; the delay is there because an ease has
        // to wrap an action.
        ActionEase* e = c.make(DelayTime::create(1.0f));
        // Exact on purpose. The bare exponential formula gives 2^-10, about 0.001, at time 0, so
        // the ends need handling of their own for an eased move to start and land precisely.
        EXPECT_EQ(e->ease(0.0f), 0.0f);
        EXPECT_EQ(e->ease(1.0f), 1.0f);
        EXPECT_NEAR(e->ease(0.5f), c.atHalf, 1e-5f);
        ASSERT_NE(e->clone(), nullptr);
        // The clone must keep the rate as well as the kind of curve, and comparing the value at
        // half time shows both.
        EXPECT_NEAR(static_cast<ActionEase*>(e->clone())->ease(0.5f), c.atHalf, 1e-5f);
    }
}

TEST_F(ActionTest, CloneKeepsTheTagButNotTheProgress) {
    Node* n = addNode();
    auto* move = MoveBy::create(1.0f, Vec2(60, 0));
    move->setTag(42);
    n->runAction(move);
    frames(30);
    Node* other = addNode();
    // Cloned when the original is half done. After 30 more frames the copy is at 30, as a new move
    // would be; with copied progress it would have covered a different distance.
    Action* copy = other->runAction(move->clone());
    EXPECT_EQ(copy->getTag(), 42);
    EXPECT_EQ(other->getActionByTag(42), copy);
    frames(30);
    EXPECT_NEAR(other->getPositionX(), 30.0f, 1e-3f);
}

}  // namespace
