// The shared random source: scripted values first (clamped), reproducible seeds, inclusive ranges.
#include <gtest/gtest.h>

#include <set>

#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"

namespace {

using rt::Random;

// Pins down what callers may rely on from the shared random source, which is one instance for the
// whole process. Scripted values are used up before the generator is asked, and both are held to
// the range of the call. SetUp therefore drops leftover script entries and seeds with 1 before
// each test, so no test depends on the one before it. The log is emptied too, because one test
// counts its lines.
class RandomSource : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        random().clearScript();
        random().seed(1);
    }
    static Random& random() { return Random::getInstance(); }
};

// `scripted` is a double even though integers are drawn, so the table can hold fractions, NaN and
// values beyond int.
struct ScriptedInt {
    const char* name;
    double scripted;
    int low, high;
    int expected;
};

class ScriptedInts : public RandomSource, public ::testing::WithParamInterface<ScriptedInt> {};

TEST_P(ScriptedInts, AreClampedIntoTheAskedRange) {
    const ScriptedInt& c = GetParam();
    random().pushScripted(c.scripted);
    EXPECT_EQ(random().nextInt(c.low, c.high), c.expected);
    // The single draw must use up the scripted value even when the range 40 to 40 leaves no
    // choice.
    EXPECT_EQ(random().scriptedLeft(), 0u);
}

// 99 asked from 72 to 86 gives 86, and 2.6 gives 3, so values are rounded, not cut off. NaN falls
// to the low end. 1e30 does not fit an int, so it has to be clamped before it is converted.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedInts,
    ::testing::Values(ScriptedInt{"Inside", 3, 1, 5, 3}, ScriptedInt{"LowEnd", 1, 1, 5, 1},
                      ScriptedInt{"HighEnd", 5, 1, 5, 5}, ScriptedInt{"Below", -4, 1, 5, 1},
                      ScriptedInt{"Above", 99, 72, 86, 86}, ScriptedInt{"SingleValueRange", 7, 40, 40, 40},
                      ScriptedInt{"Huge", 1e30, 0, 10, 10}, ScriptedInt{"NotANumber", std::nan(""), 2, 9, 2},
                      ScriptedInt{"RoundsToNearest", 2.6, 1, 5, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RandomSource, ScriptedValuesComeFirstInOrderThenTheGenerator) {
    random().script({2, 0.9});
    random().script({4});  // appends
    EXPECT_EQ(random().nextInt(1, 20), 2);
    EXPECT_FLOAT_EQ(random().nextFloat(0.8f, 1.0f), 0.9f);
    EXPECT_EQ(random().nextInt(1, 20), 4);
    EXPECT_EQ(random().scriptedLeft(), 0u);
    // The script is empty by now, so only the range can be checked.
    int generated = random().nextInt(1, 20);
    EXPECT_GE(generated, 1);
    EXPECT_LE(generated, 20);
    // Three scripted draws and one generated draw: both kinds are counted.
    EXPECT_EQ(random().drawCount(), 4u);
}

TEST_F(RandomSource, ScriptedRealsAreClamped) {
    random().script({0.5, 3.0});
    EXPECT_EQ(random().nextFloat(0.8f, 1.0f), 0.8f);
    EXPECT_EQ(random().nextFloat(0.8f, 1.0f), 1.0f);
}

TEST_F(RandomSource, AReversedRangeGivesTheLowEndDrawsNothingAndLogsOnce) {
    random().script({3});
    uint64_t before = random().drawCount();
    // Asked twice with the same bad range, yet one log line is expected below.
    EXPECT_EQ(random().nextInt(5, 2), 5);
    EXPECT_EQ(random().nextInt(5, 2), 5);
    EXPECT_EQ(random().nextFloat(1.0f, 0.5f), 1.0f);
    EXPECT_EQ(random().drawCount(), before);
    EXPECT_EQ(random().scriptedLeft(), 1u);  // the script is kept for the next real draw
    EXPECT_EQ(rt::LogSink::getInstance().count("nextInt(5, 2)"), 1u);
    EXPECT_EQ(rt::LogSink::getInstance().count("nextFloat"), 1u);
}

TEST_F(RandomSource, TheSameSeedGivesTheSameDraws) {
    random().seed(20261231);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(random().nextInt(1, 1000));
    random().seed(20261231);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(random().nextInt(1, 1000), first[i]) << "draw " << i;
}

TEST_F(RandomSource, BothEndsOfARangeAreReachedAndNothingOutside) {
    std::set<int> seen;
    // With five values, 2000 draws leave practically no chance of missing one, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) seen.insert(random().nextInt(1, 5));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    for (int i = 0; i < 2000; ++i) {
        float f = random().nextFloat(0.8f, 1.0f);
        ASSERT_GE(f, 0.8f);
        ASSERT_LE(f, 1.0f);
    }
}

}  // namespace
