// Text from outside (a script line, a label's text) made safe to echo on one line of a terminal
// or a log: no control bytes, no broken UTF-8, and no line long enough to bury the message.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// A sensible length for one echoed line or word.
constexpr size_t kEchoedLineCharacters = 80;
constexpr size_t kEchoedWordCharacters = 40;

// `text` with backslashes and double quotes escaped, newlines, tabs and carriage returns written
// \n, \t, \r, other control bytes and bytes that are not UTF-8 written \xNN, cut after
// `maxCharacters` characters with "..." after it.
std::string printable(const std::string& text, size_t maxCharacters = static_cast<size_t>(-1));

}  // namespace host
