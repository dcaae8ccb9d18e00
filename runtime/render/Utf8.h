// UTF-8 helpers for text that counts characters (code points) rather than bytes.
#pragma once

#include <cstddef>
#include <string>

namespace rt {

// The byte length of the well-formed code point starting at `pos`, or 0 when the bytes there are
// not one (a stray continuation byte, a truncated or overlong sequence, a surrogate, > U+10FFFF).
size_t utf8SequenceLength(const std::string& text, size_t pos);
// The text with every malformed byte dropped.
std::string utf8Sanitize(const std::string& text);
// Code points in well-formed text (malformed bytes count one each).
size_t utf8Length(const std::string& text);
// The number of bytes taken by the first `count` code points (the whole text when shorter).
size_t utf8PrefixBytes(const std::string& text, size_t count);
// The byte position where the last code point of `text` starts (0 for empty text).
size_t utf8LastCodePointStart(const std::string& text);

}  // namespace rt
