// Fills the slots of a table text. Table texts are never printf formats: "%s" takes a text and
// "%d"-style slots (with optional flags, width, precision and length: "%02d", "%lld", "%5.1f")
// take a number, in order; "%%" is "%"; any other "%" sequence stands as written; a missing
// argument fills nothing and extra arguments are ignored.
//
// The details: the slots are %s, %d, %i, %u and the real ones %f %F %e %E %g %G; the flags are
// "-", "+", "0" and "#" (a space is not a flag, so "50 % de" stays text); widths and precisions
// above 999 and "*" make no slot. A text in a number slot prints nothing, a number in a real slot
// or a text slot prints as a number, a real in a whole slot prints its whole part. Length
// modifiers (h, hh, l, ll) are accepted and never narrow the value; "%u" without "l" shows the
// value as a 32-bit unsigned. A text slot's width and precision count UTF-8 characters.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

using TextArgument = std::variant<long long, double, std::string>;

// Builds an argument from an int, a 64-bit int, a float/double or a text.
struct TextArg {
    TextArgument value;
    TextArg(int v) : value(static_cast<long long>(v)) {}                 // NOLINT
    TextArg(long v) : value(static_cast<long long>(v)) {}                // NOLINT
    TextArg(long long v) : value(v) {}                                   // NOLINT
    TextArg(unsigned v) : value(static_cast<long long>(v)) {}            // NOLINT
    TextArg(unsigned long v) : value(static_cast<long long>(v)) {}       // NOLINT: size_t counts
    TextArg(unsigned long long v) : value(static_cast<long long>(v)) {}  // NOLINT
    TextArg(float v) : value(static_cast<double>(v)) {}                  // NOLINT
    TextArg(double v) : value(v) {}                                      // NOLINT
    TextArg(const char* v) : value(std::string(v ? v : "")) {}           // NOLINT
    TextArg(const std::string& v) : value(v) {}                          // NOLINT
};

std::string formatText(const std::string& format, std::initializer_list<TextArg> arguments);
std::string formatText(const std::string& format, const std::vector<TextArg>& arguments);
// How many argument slots ("%s", "%d", ...) the text holds; "%%" does not count.
int countTextSlots(const std::string& format);
