// Stored amounts are read into ranges no later step can overflow: the values a damaged or hostile
// store can hold come back as the nearest sound amount.
#include <climits>

#include "StateFixture.h"
#include "state/SavedRanges.h"

namespace {

class StoredRanges : public StateFixture {};

// Sets both ends of the int range, and a double far beyond it, before the manager loads, since the
// clamping under test happens on reading.
TEST_F(StoredRanges, ExtremeAmountsLoadWithinTheirRanges) {
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("Hunt1Clear", INT_MAX);
    store().setIntegerForKey("Hunt2Clear", INT_MIN);
    store().setIntegerForKey("Monster1kill", INT_MAX);
    store().setIntegerForKey("GOLD", INT_MAX);
    store().setIntegerForKey("LOVE", INT_MIN);
    store().setIntegerForKey("MAXLOVE", INT_MAX);
    store().setIntegerForKey("EXP", -1);
    // Stored as a double because no int can hold it; a plain cast of 1e300 to int would be
    // undefined.
    store().setDoubleForKey("Inven60_0Num", 1e300);
    DataManager* dm = load();
    EXPECT_EQ(dm->hunt->clearCount[0], saved_range::kMaxCount);
    // A count stops at 0 from below, whereas love may be negative and has a lower bound that
    // mirrors its upper one.
    EXPECT_EQ(dm->hunt->clearCount[1], 0);
    EXPECT_EQ(dm->monsters[0]->killCount, saved_range::kMaxCount);
    EXPECT_EQ(dm->gold, saved_range::kMaxGold);
    EXPECT_EQ(dm->love, -saved_range::kMaxLove);
    EXPECT_EQ(dm->maxLove, saved_range::kMaxLove);
    EXPECT_EQ(dm->getEXP(), 0);
    EXPECT_EQ(dm->invenInfo[60].counts[0], saved_range::kMaxCount);
    // A stored gold passes through single precision unchanged and a win's gold adds to it.
    EXPECT_EQ(static_cast<int>(static_cast<float>(dm->gold)), saved_range::kMaxGold);
}

TEST_F(StoredRanges, AStoredTextThatIsNoTimeIsEchoedShortAndOnOneLine) {
    // A line break and an escape sequence, which would split the log line or act on a terminal if
    // echoed raw.
    store().setStringForKey("HuntStartTime", "\n\x1b[2J" + std::string(200, 'x'));
    DataManager* dm = load();
    EXPECT_EQ(dm->getStartHuntTime(), 0);
    // Each control character becomes one '?', and 40 characters are kept before the dots: two
    // marks, the three of "[2J" and 35 of the 200 x.
    const std::string expected = "stored HuntStartTime \"??[2J" + std::string(35, 'x') + "...\" is not a time; read as 0";
    EXPECT_TRUE(rt::LogSink::getInstance().contains(expected));
}

// Needs no store or manager, hence a plain TEST without the fixture.
TEST(SavedRangeArithmetic, AddsHoldAtTheEndsAndConversionsAreChecked) {
    struct Case {
        int a, b, sum;
    };
    // The INT_MIN and INT_MAX pair has an exact sum of -1, so opposite extremes must not be
    // clamped.
    for (const Case& c : {Case{1, 2, 3}, Case{INT_MAX, 1, INT_MAX}, Case{INT_MIN, -1, INT_MIN},
                          Case{INT_MIN, INT_MAX, -1}, Case{INT_MAX, INT_MAX, INT_MAX}})
        EXPECT_EQ(saved_range::addSaturating(c.a, c.b), c.sum) << c.a << " + " << c.b;
    struct Conversion {
        double value;
        int expected;
    };
    // 2147483648.0 is the first whole number past INT_MAX. The 2.9 pair shows truncation toward
    // zero, not rounding down. NaN compares false with any limit, so range checks that look for
    // values outside the limits would let it through.
    for (const Conversion& c : {Conversion{2.9, 2}, Conversion{-2.9, -2}, Conversion{2147483648.0, INT_MAX},
                                Conversion{-1e300, INT_MIN}, Conversion{1e300, INT_MAX},
                                Conversion{std::nan(""), 0}})
        EXPECT_EQ(saved_range::toInt(c.value), c.expected) << c.value;
}

}  // namespace
