/*
 * Decodes UTF-8 in one place, `utf8SequenceLength`, and lets the other functions step through text
 * with it. Its 0 for malformed bytes must not be used as a step, or their loops would never end:
 * `utf8Sanitize` skips one byte, and the rest treat that byte as a character.
 */
#include "runtime/render/Utf8.h"

namespace rt {

size_t utf8SequenceLength(const std::string& text, size_t pos) {
    if (pos >= text.size()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t length;
    unsigned long codePoint;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong pairs, so they are refused here and the overlong
    // test below needs no case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    // E0 80 AF decodes to 0x2F, which fits in one byte, so it is refused as overlong.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

std::string utf8Sanitize(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const size_t n = utf8SequenceLength(text, pos);
        if (n == 0) {
            // Skips a single byte, so a good character right after a broken lead byte survives.
            ++pos;
            continue;
        }
        out.append(text, pos, n);
        pos += n;
    }
    return out;
}

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        const size_t n = utf8SequenceLength(text, pos);
        pos += n == 0 ? 1 : n;
    }
    return count;
}

// Steps exactly as `utf8Length` counts, so the two agree on malformed text too. For "aé" a count
// of 2 gives 3 bytes.
size_t utf8PrefixBytes(const std::string& text, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i) {
        const size_t n = utf8SequenceLength(text, pos);
        pos += n == 0 ? 1 : n;
    }
    return pos;
}

// Cutting the text at this position removes its last character: "aé" gives 1, leaving "a".
size_t utf8LastCodePointStart(const std::string& text) {
    size_t last = 0;
    for (size_t pos = 0; pos < text.size();) {
        last = pos;
        const size_t n = utf8SequenceLength(text, pos);
        pos += n == 0 ? 1 : n;
    }
    return last;
}

}  // namespace rt
