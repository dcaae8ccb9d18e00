// The settable wall clock: frame-sized steps add up to whole seconds exactly.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/platform/Clock.h"

namespace {

using rt::Clock;

// Sets the shared clock to a known instant, moves it by steps and reads whole seconds back. The
// fixture fixes the time before each test and returns to real time afterwards, because the clock
// is one object for the whole process. A table covers how fractions add up, and single tests cover
// resetting, the local calendar and real time.
class FixedClock : public ::testing::Test {
  protected:
    void SetUp() override { clock().setFixed(kStart); }
    void TearDown() override { clock().useRealTime(); }
    static Clock& clock() { return Clock::getInstance(); }
    static constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC
};

struct Steps {
    const char* name;
    double step;
    int count;
    int64_t expected;  // seconds after the start
};

class ClockSteps : public FixedClock, public ::testing::WithParamInterface<Steps> {};

TEST_P(ClockSteps, AddUpWithoutFallingShortOfASecond) {
    // 1/60 has no exact binary form, so sixty steps may sum to just under 1 and must still count
    // as a second, while 59 steps, about 0.983, must not.
    for (int i = 0; i < GetParam().count; ++i) clock().advance(GetParam().step);
    // Part seconds round down and not toward zero: 0.5 gives 0 and -0.5 gives -1.
    EXPECT_EQ(clock().now(), kStart + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ClockSteps,
                         ::testing::Values(Steps{"OneSecondOfFrames", 1.0 / 60.0, 60, 1},
                                           Steps{"AnHourOfFrames", 1.0 / 60.0, 60 * 3600, 3600},
                                           Steps{"JustShortOfASecond", 1.0 / 60.0, 59, 0},
                                           Steps{"Thirds", 1.0 / 3.0, 3, 1}, Steps{"Tenths", 0.1, 10, 1},
                                           Steps{"HalfTruncates", 0.5, 1, 0},
                                           Steps{"WholeSteps", 626.0, 1, 626},
                                           Steps{"Backwards", -0.5, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixedClock, StaysPutUntilAdvancedAndResetsTheFractionWhenSet) {
    EXPECT_TRUE(clock().isFixed());
    EXPECT_EQ(clock().now(), kStart);
    clock().advance(0.75);
    // If the fraction survived, 0.75 + 0.5 = 1.25 would show one second too many below.
    clock().setFixed(kStart + 10);
    clock().advance(0.5);
    EXPECT_EQ(clock().now(), kStart + 10);  // the earlier 0.75 is gone
}

TEST_F(FixedClock, LocalTimeBreaksDownTheFixedInstant) {
    // The broken-down hour depends on the process time zone, and tzset makes the C library read
    // the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    clock().setFixed(kStart + 13 * 3600 + 5 * 60 + 9);
    std::tm t = clock().localTime();
    EXPECT_EQ(t.tm_year + 1900, 2026);
    EXPECT_EQ(t.tm_mon + 1, 1);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_hour, 13);
    EXPECT_EQ(t.tm_min, 5);
    EXPECT_EQ(t.tm_sec, 9);
}

TEST_F(FixedClock, RealTimeFollowsTheSystemClockAndIgnoresAdvance) {
    clock().useRealTime();
    int64_t before = static_cast<int64_t>(std::time(nullptr));
    clock().advance(1000.0);
    int64_t now = clock().now();
    EXPECT_GE(now, before);
    // Readings before and after enclose the clock's answer; had the advance counted, it would be
    // 1000 seconds past the upper one.
    EXPECT_LE(now, static_cast<int64_t>(std::time(nullptr)));
}

}  // namespace
