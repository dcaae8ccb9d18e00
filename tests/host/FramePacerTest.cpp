#include <gtest/gtest.h>

#include "host/FramePacer.h"

namespace {

using host::FramePacer;

constexpr double kInterval = 1.0 / 60.0;

TEST(FramePacer, NextDeadlineStaysOnTheGridUnlessFarBehind) {
    struct Case {
        const char* what;
        double deadline, now;
        double expectedDeadline, expectedWait;
    };
    const Case cases[] = {
        {"finished early: wait out the rest", 10.0, 10.004, 10.0 + kInterval, kInterval - 0.004},
        {"finished exactly on the next deadline", 10.0, 10.0 + kInterval, 10.0 + kInterval, 0.0},
        {"a little late: run at once, deadline kept", 10.0, 10.03, 10.0 + kInterval, 0.0},
        {"three frames behind still catches up", 10.0, 10.0 + 4 * kInterval - 1e-6, 10.0 + kInterval, 0.0},
        {"a long stall starts the grid over from now", 10.0, 12.5, 12.5, 0.0},
        {"just past the catch-up limit", 10.0, 10.0 + 4 * kInterval + 1e-6, 10.0 + 4 * kInterval + 1e-6, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FramePacer::Step step = FramePacer::next(c.deadline, c.now, kInterval);
        EXPECT_NEAR(step.deadline, c.expectedDeadline, 1e-9);
        EXPECT_NEAR(step.wait, c.expectedWait, 1e-9);
        EXPECT_GE(step.wait, 0.0);
    }
}

TEST(FramePacer, AZeroIntervalFallsBackToSixtyFrames) {
    EXPECT_NEAR(FramePacer::next(1.0, 1.0, 0.0).deadline, 1.0 + kInterval, 1e-12);
}

// A simulated loop: each frame's work takes 5 ms and every sleep wakes 1.3 ms late. Sleeping for
// the interval each time would drift by the overshoot every frame; deadlines do not.
TEST(FramePacer, LateWakeUpsDoNotAddUpToDrift) {
    FramePacer pacer;
    double clock = 100.0;
    pacer.start(clock);
    const int frames = 600;
    for (int i = 0; i < frames; ++i) {
        clock += 0.005;  // the frame's work
        const double wait = pacer.afterFrame(clock, kInterval);
        if (wait > 0.0) clock += wait + 0.0013;  // the oversleep
    }
    // 600 frames at 60 a second is 10 s; the only error left is one frame's oversleep.
    EXPECT_NEAR(clock, 100.0 + frames * kInterval, 0.0014 + 0.005);
    EXPECT_NEAR(pacer.deadline(), 100.0 + frames * kInterval, 1e-6);
}

// After a stall of two seconds the loop runs one frame at once and is then back to one frame per
// interval: no burst of 120 frames to catch up.
TEST(FramePacer, ALongStallResumesWithoutABurst) {
    FramePacer pacer;
    double clock = 0.0;
    pacer.start(clock);
    for (int i = 0; i < 10; ++i) clock += pacer.afterFrame(clock, kInterval);
    clock += 2.0;  // the stall
    int framesAtOnce = 0;
    double wait = 0.0;
    while ((wait = pacer.afterFrame(clock, kInterval)) == 0.0) ++framesAtOnce;
    EXPECT_LE(framesAtOnce, 1);
    EXPECT_NEAR(wait, kInterval, 1e-9);
}

}  // namespace
