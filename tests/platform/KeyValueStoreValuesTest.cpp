// Values in the store: every type kept exactly across a reopen, defaults for missing keys, and the
// conversions when a key is read as another type than it was set with.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "TempFolder.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"

namespace {

using rt::KeyValueStore;
using Value = KeyValueStore::Value;

// Sends values of each stored type through the store and checks them in memory, after a reopen and
// when read as other types. Tables of cases drive the tests: one helper picks the setter from the
// alternative a variant holds, another picks the matching getter, and a strict comparison judges
// the result. This template joins several lambdas into one overload set, so std::visit can choose
// among them by type. Tests that reopen a file first let the writing store go out of scope.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Deduction guide: lets the helpers write Overloaded{...} without naming the lambdas' types, which
// C++17 cannot deduce for an aggregate by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Each lambda takes exactly one alternative's type, and an exact match beats a conversion, so a
// bool reaches setBoolForKey and not the integer setter.
void setValue(KeyValueStore& store, const std::string& key, const Value& value) {
    std::visit(Overloaded{[&](int v) { store.setIntegerForKey(key, v); },
                          [&](bool v) { store.setBoolForKey(key, v); },
                          [&](const std::string& v) { store.setStringForKey(key, v); },
                          [&](float v) { store.setFloatForKey(key, v); },
                          [&](double v) { store.setDoubleForKey(key, v); }},
               value);
}

// Reads `key` with the getter of `value`'s own type.
Value getSameType(const KeyValueStore& store, const std::string& key, const Value& value) {
    // The numbers follow the order of the alternatives in Value: int, bool, string, float, double.
    // Reordering them there would call the wrong getter here, and std::get would throw for the
    // bool case.
    switch (value.index()) {
        case 0:
            return store.getIntegerForKey(key, -99);
        case 1:
            // The default is the opposite of the expected value, so a missing key cannot pass. The
            // other getters use defaults that no round-trip row stores.
            return store.getBoolForKey(key, !std::get<bool>(value));
        case 2:
            return store.getStringForKey(key, "<missing>");
        case 3:
            return store.getFloatForKey(key, -99.0f);
        default:
            return store.getDoubleForKey(key, -99.0);
    }
}

// Equal as stored numbers: NaN matches NaN, and the sign of a zero counts.
bool sameValue(const Value& a, const Value& b) {
    // The type comes first: integer 1 and true are different values here.
    if (a.index() != b.index()) return false;
    if (a.index() == 3 || a.index() == 4) {
        // Widening a float to double is exact and keeps NaN and the sign of zero, so one
        // comparison serves both types.
        double x = a.index() == 3 ? std::get<float>(a) : std::get<double>(a);
        double y = b.index() == 3 ? std::get<float>(b) : std::get<double>(b);
        // NaN is unequal to itself under ==, so it is settled first; a NaN against a number gives
        // false.
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
        // -0.0 == 0.0 holds, so only the sign bit shows a negative zero that came back positive.
        return x == y && std::signbit(x) == std::signbit(y);
    }
    return a == b;
}

// Text is described by its length, which keeps a failure on the megabyte row readable.
// std::to_string prints six decimals, so the smallest float appears as 0.000000.
std::string describe(const Value& v) {
    return std::visit(
        Overloaded{[](int x) { return "int " + std::to_string(x); },
                   [](bool x) { return std::string(x ? "bool true" : "bool false"); },
                   [](const std::string& x) { return "text of " + std::to_string(x.size()) + " bytes"; },
                   [](float x) { return "float " + std::to_string(x); },
                   [](double x) { return "double " + std::to_string(x); }},
        v);
}

struct RoundTrip {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits or underscores.
    const char* name;
    std::string key;
    Value value;
};

// Text values are wrapped in std::string because a bare literal can turn into a bool when it
// initialises a variant under older library rules. Keys are varied as well as values: quotes,
// UTF-8, the empty key and one of 10000 characters. The long text has 1048580 bytes.
std::vector<RoundTrip> roundTrips() {
    return {
        {"IntMin", "GOLD", INT_MIN},
        {"IntMax", "GOLD", INT_MAX},
        {"IntNegative", "LOVE", -1},
        {"BoolTrue", "isStart", true},
        {"BoolFalse", "isStart", false},
        {"EmptyText", "KnightName", std::string()},
        {"TextWithSqlQuotes", "KnightName", std::string("Ro'bert\"); DROP TABLE kv; --")},
        {"Utf8Names", "BlackSmithName", std::string("대장장이 鍛冶屋 Forgé ñ 🔨")},
        {"ControlAndHighBytes", "RecipeString", std::string("\x01\x02\t\n\r\x7f \xff\xfe\x80 end")},
        {"VeryLongText", "DiaryString1", std::string(1 << 20, 'x') + "tail"},
        {"HuntTimeAsText", "HuntEndTime", std::string("4102444800")},
        {"Float", "speed", 1.5f},
        {"FloatNegativeZero", "speed", -0.0f},
        {"FloatSmallest", "speed", std::numeric_limits<float>::denorm_min()},
        {"FloatLargest", "speed", std::numeric_limits<float>::max()},
        {"FloatInfinity", "speed", std::numeric_limits<float>::infinity()},
        {"FloatNaN", "speed", std::numeric_limits<float>::quiet_NaN()},
        {"DoubleTenth", "ratio", 0.1},
        {"DoubleLargeNegative", "ratio", -1e308},
        {"DoubleNaN", "ratio", std::numeric_limits<double>::quiet_NaN()},
        {"KeyWithQuotes", "it's \"quoted\"; DROP TABLE kv;--", 7},
        {"Utf8Key", "기사의 이름", 8},
        {"EmptyKey", "", 9},
        {"LongKey", std::string(10000, 'k'), 10},
    };
}

// The fixture is built anew for each row, so every row gets its own folder and the final size of 1
// counts that row alone.
class StoreRoundTrip : public ::testing::TestWithParam<RoundTrip> {
  protected:
    void SetUp() override { rt::LogSink::getInstance().setEcho(false); }
    TempFolder folder_;
};

TEST_P(StoreRoundTrip, KeepsValueAndTypeInMemoryAndAfterReopen) {
    const RoundTrip& c = GetParam();
    std::string path = folder_.file("save.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        setValue(store, c.key, c.value);
        EXPECT_TRUE(sameValue(getSameType(store, c.key, c.value), c.value)) << describe(c.value);
        EXPECT_TRUE(store.hasKey(c.key));
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_TRUE(sameValue(getSameType(reopened, c.key, c.value), c.value)) << describe(c.value);
    // Stops the test here if the key is missing, since at() on the next line would throw.
    ASSERT_EQ(reopened.values().count(c.key), 1u);
    // The getters convert between types, so reading the value back correctly does not prove that
    // its type was kept; the index does.
    EXPECT_EQ(reopened.values().at(c.key).index(), c.value.index());
    EXPECT_EQ(reopened.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryType, StoreRoundTrip, ::testing::ValuesIn(roundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreValues, MissingKeysReadTheDefault) {
    KeyValueStore store;
    store.setIntegerForKey("Gold", 5);  // a neighbour differing only in case
    EXPECT_EQ(store.getIntegerForKey("GOLD"), 0);
    EXPECT_FALSE(store.getBoolForKey("GOLD"));
    EXPECT_EQ(store.getStringForKey("GOLD"), "");
    EXPECT_EQ(store.getFloatForKey("GOLD"), 0.0f);
    EXPECT_EQ(store.getDoubleForKey("GOLD"), 0.0);
    EXPECT_EQ(store.getIntegerForKey("GOLD", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("GOLD", true));
    EXPECT_EQ(store.getStringForKey("GOLD", "none"), "none");
    EXPECT_EQ(store.getFloatForKey("GOLD", 2.5f), 2.5f);
    EXPECT_EQ(store.getDoubleForKey("GOLD", 3.5), 3.5);
    // Reading with a default must not create the key: it is still absent after ten reads.
    EXPECT_FALSE(store.hasKey("GOLD"));
    EXPECT_EQ(store.getIntegerForKey("Gold"), 5);
}

TEST(StoreValues, AStoredZeroIsNotMissing) {
    KeyValueStore store;
    store.setIntegerForKey("LV", 0);
    // Presence decides, not the value: the stored 0 is returned and the default 1 is ignored.
    EXPECT_EQ(store.getIntegerForKey("LV", 1), 0);
    EXPECT_TRUE(store.hasKey("LV"));
}

TEST(StoreValues, TheLastSetDecidesTheTypeAcrossReopen) {
    TempFolder folder;
    std::string path = folder.file("save.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        // Each key is set twice with different types, so the second set must replace the stored
        // type along with the value.
        store.setIntegerForKey("HuntEndTime", 12);
        store.setStringForKey("HuntEndTime", "1767225600");
        store.setStringForKey("flag", "yes");
        store.setBoolForKey("flag", true);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_TRUE(std::holds_alternative<std::string>(store.values().at("HuntEndTime")));
    EXPECT_EQ(store.getStringForKey("HuntEndTime"), "1767225600");
    EXPECT_TRUE(std::holds_alternative<bool>(store.values().at("flag")));
}

// One stored value and what each getter must return for it.
struct Conversion {
    const char* name;
    Value stored;
    int asInteger;
    bool asBool;
    std::string asString;
    double asDouble;  // also what the float read gives, narrowed
};

class StoreConversion : public ::testing::TestWithParam<Conversion> {};

// The defaults passed differ from the expected results. Text that is not a number therefore has to
// read as 0, as "12abc" does, and not as the caller's default.
TEST_P(StoreConversion, ReadsSensiblyAsEveryOtherType) {
    const Conversion& c = GetParam();
    KeyValueStore store;
    setValue(store, "k", c.stored);
    EXPECT_EQ(store.getIntegerForKey("k", -99), c.asInteger);
    EXPECT_EQ(store.getBoolForKey("k", !c.asBool), c.asBool);
    EXPECT_EQ(store.getStringForKey("k", "<missing>"), c.asString);
    // EXPECT_EQ can never succeed on NaN, so that row is checked with isnan.
    if (std::isnan(c.asDouble)) {
        EXPECT_TRUE(std::isnan(store.getDoubleForKey("k")));
        EXPECT_TRUE(std::isnan(store.getFloatForKey("k")));
    } else {
        EXPECT_EQ(store.getDoubleForKey("k", -99.0), c.asDouble);
        // The expectation is narrowed the same way as the read: 99999999999 becomes 99999997952 as
        // a float.
        EXPECT_EQ(store.getFloatForKey("k", -99.0f), static_cast<float>(c.asDouble));
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Text reads as an integer only if all of it is one that fits: "12abc", " 12", "1.5" and
// "99999999999" give 0. Doubles out of range clamp instead, so 1e10 gives INT_MAX, and fractions
// are cut toward zero, so -2.75 gives -2. As a bool, "true" and "1.5" are true, while "12abc" and
// empty text are false.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreConversion,
    ::testing::Values(
        Conversion{"Int", 42, 42, true, "42", 42.0}, Conversion{"IntNegative", -7, -7, true, "-7", -7.0},
        Conversion{"IntZero", 0, 0, false, "0", 0.0}, Conversion{"BoolTrue", true, 1, true, "true", 1.0},
        Conversion{"BoolFalse", false, 0, false, "false", 0.0},
        Conversion{"TextNumber", std::string("123"), 123, true, "123", 123.0},
        Conversion{"TextNegative", std::string("-45"), -45, true, "-45", -45.0},
        Conversion{"TextHuntTime", std::string("1767225600"), 1767225600, true, "1767225600", 1767225600.0},
        Conversion{"TextBeyondInt", std::string("99999999999"), 0, true, "99999999999", 99999999999.0},
        Conversion{"TextTrailingLetters", std::string("12abc"), 0, false, "12abc", 0.0},
        Conversion{"TextLeadingSpace", std::string(" 12"), 0, false, " 12", 0.0},
        Conversion{"TextDecimal", std::string("1.5"), 0, true, "1.5", 1.5},
        Conversion{"TextTrue", std::string("true"), 0, true, "true", 0.0},
        Conversion{"TextEmpty", std::string(), 0, false, "", 0.0},
        Conversion{"Float", 2.75f, 2, true, "2.75", 2.75},
        Conversion{"FloatNegativeTruncatesTowardZero", -2.75f, -2, true, "-2.75", -2.75},
        Conversion{"DoubleBeyondIntClamps", 1e10, INT_MAX, true, "1e+10", 1e10},
        Conversion{"DoubleBelowIntClamps", -1e10, INT_MIN, true, "-1e+10", -1e10},
        Conversion{"DoubleNaN", kNaN, 0, false, "nan", kNaN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreValues, DeleteRemovesTheKeyForGood) {
    TempFolder folder;
    std::string path = folder.file("save.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        store.setIntegerForKey("a", 1);
        store.setIntegerForKey("b", 2);
        store.deleteValueForKey("a");
        // Deleting a key that was never set must do nothing; the size of 1 after the reopen shows
        // that neither delete left a row behind.
        store.deleteValueForKey("never-there");
        EXPECT_FALSE(store.hasKey("a"));
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getIntegerForKey("b"), 2);
    EXPECT_EQ(store.size(), 1u);
}

}  // namespace
