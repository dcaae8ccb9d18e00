/*
 * Pins down how formatText fills printf-like slots from a list of arguments and how countTextSlots
 * counts them. Most cases are rows of one array, and a parameterized suite turns each row into its
 * own test. Together they set the contract: a recognized slot takes the next argument, anything
 * else stays as written, and a missing or unsuitable argument prints nothing. Both functions must
 * agree on what a slot is, because the table tests count slots to tell how many arguments a text
 * needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TextFormatter.h"
#include "support/CaseName.h"

namespace {

struct FormatCase {
    // Serves as the failure message and as the source of the test's name, so no two rows may lead
    // to the same name: gtest rejects duplicates.
    const char* what;
    std::string format;
    std::vector<TextArg> arguments;
    std::string expected;
};

class FormatText : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatText, FillsSlotsAndLeavesTheRestAsWritten) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatText(c.format, c.arguments), c.expected) << c.what;
}

// Some results differ from plain printf. A slot without a usable argument drops its padding too,
// so "[%5d]" gives "[]". %u follows the argument's own size: -1 as an int gives 4294967295, as a
// long long 18446744073709551615. 1e300 in %d gives 0, since C++ does not define that conversion.
// Text inserted by an argument is not scanned again, so its percent signs stay.
const FormatCase kFormatCases[] = {
    // Slots filled in order.
    {"one number", "Acquired %d Woods.", {6}, "Acquired 6 Woods."},
    {"one name", "%s is waiting for you...", {"Valeria"}, "Valeria is waiting for you..."},
    {"four mixed",
     "Sold %d %s\nto %s for %dGold.",
     {3, "Arrow", "Valeria", 1200},
     "Sold 3 Arrow\nto Valeria for 1200Gold."},
    {"%i", "%i left", {-3}, "-3 left"},
    {"a size_t count", "%d items", {static_cast<size_t>(3)}, "3 items"},
    // Percent signs that are not slots.
    {"50% tip",
     "You sold %s\nfor %d Gold with 50% tip included.",
     {"Cutlass", 900},
     "You sold Cutlass\nfor 900 Gold with 50% tip included."},
    {"%% is one percent", "Your progress now is at 0%%.", {}, "Your progress now is at 0%."},
    {"%% then a letter", "%%d %d", {5}, "%d 5"},
    {"percent at the end", "100%", {1}, "100%"},
    {"width at the end", "%5", {1}, "%5"},
    {"flag at the end", "%-", {1}, "%-"},
    {"width then percent", "%5%", {1}, "%5%"},
    {"space is no flag", "50 % de remise", {7}, "50 % de remise"},
    {"star width", "%*d", {5, 3}, "%*d"},
    {"width too large", "%99999d", {1}, "%99999d"},
    {"unknown conversions", "%c %x %p %Lf", {65, 66, 67, 1.5}, "%c %x %p %Lf"},
    {"hostile text stays inert", "%n%s%x", {"A"}, "%nA%x"},
    {"%n alone", "%n", {}, "%n"},
    // Flags, width, precision, length.
    {"width", "[%5d]", {42}, "[   42]"},
    {"left", "[%-5d]", {42}, "[42   ]"},
    {"zero pad", "%02d:%02d", {7, 5}, "07:05"},
    {"plus", "%+d", {5}, "+5"},
    {"precision on a whole number", "%.3d", {7}, "007"},
    {"%lld keeps 64 bits", "%lld", {1700000000123LL}, "1700000000123"},
    {"%ld", "%ld", {-40}, "-40"},
    {"%hd does not narrow", "%hd", {70000}, "70000"},
    {"%u of a negative int", "%u", {-1}, "4294967295"},
    {"%llu of a negative", "%llu", {-1LL}, "18446744073709551615"},
    {"real", "%5.1f", {3.14159}, "  3.1"},
    {"%lf", "%lf", {1.5}, "1.500000"},
    {"%e", "%e", {12345.0}, "1.234500e+04"},
    {"%g", "%g", {0.5}, "0.5"},
    {"number in a real slot", "%.2f", {2}, "2.00"},
    {"real in a whole slot", "%d", {2.9}, "2"},
    {"huge real in a whole slot", "%d", {1e300}, "0"},
    // Arguments of the other kind, missing and extra.
    {"text in a whole slot prints nothing", "[%d]", {"abc"}, "[]"},
    {"text in a real slot prints nothing", "[%5.2f]", {"abc"}, "[]"},
    {"number in a text slot", "%s Gold", {250}, "250 Gold"},
    {"missing argument fills nothing", "%s and %s", {"Kara"}, "Kara and "},
    {"missing with width", "[%5d]", {}, "[]"},
    {"extra arguments are ignored", "%s", {"Kara", "Rune", 3}, "Kara"},
    {"no slots", "Take a look.", {1, "x"}, "Take a look."},
    {"empty format", "", {1}, ""},
    // UTF-8 passes through untouched; text width and precision count characters, not bytes.
    {"Korean date line",
     "AP %d%s %d%s %d%s %s",
     {4225, "년", 3, "월", 5, "일", "맑음"},
     "AP 4225년 3월 5일 맑음"},
    {"Korean around a slot", "호감도보상 +%d", {5}, "호감도보상 +5"},
    {"text precision", "%.3s", {"abcdef"}, "abc"},
    {"text precision in Korean", "%.2s", {"가나다"}, "가나"},
    {"text width in Korean", "[%3s]", {"가"}, "[  가]"},
    {"text left in Korean", "[%-3s]", {"가"}, "[가  ]"},
    {"argument holding percent signs", "%s!", {"%d%s%n"}, "%d%s%n!"},
};

// The descriptions hold spaces and percent signs, which gtest does not allow in test names, so
// they go through caseName first.
INSTANTIATE_TEST_SUITE_P(Cases, FormatText, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return caseName(info.param.what); });

struct SlotCase {
    std::string format;
    int slots;
};

TEST(CountTextSlots, CountsOnlyRealSlots) {
    // Only what formatText would fill counts: "%n%s%x" has one slot, and "%5.1f%%" has one because
    // the doubled sign is plain text.
    const SlotCase cases[] = {
        {"", 0},
        {"Take a look.", 0},
        {"%s", 1},
        {"Sold %d %s\nto %s for %dGold.", 4},
        {"0%%.", 0},
        {"with 50% tip", 0},
        {"%lld", 1},
        {"%n%s%x", 1},
        {"AP %s%d %s%d %s%d %s", 7},
        {"%5", 0},
        {"%5.1f%%", 1},
    };
    for (const SlotCase& c : cases) EXPECT_EQ(countTextSlots(c.format), c.slots) << c.format;
}

TEST(FormatText, InitializerListAndVectorAgree) {
    // A braced list and a vector must give the same result, so callers can build the arguments
    // either way.
    EXPECT_EQ(formatText("%s has %d", {"Kara", 3}), formatText("%s has %d", std::vector<TextArg>{"Kara", 3}));
}

TEST(FormatText, HasNoLengthLimit) {
    const std::string longName(5000, 'x');
    const std::string out = formatText("[%s]", {longName});
    // 5000 characters plus the two brackets make 5002; a fixed buffer would cut the text short.
    EXPECT_EQ(out.size(), longName.size() + 2);
}

}  // namespace
