/*
 * Walks the text once, copying valid multi-byte characters whole and escaping bytes that would
 * break a line or a quoted string.
 */
#include "host/Printable.h"

#include <cstdio>

#include "runtime/render/Utf8.h"

namespace host {

std::string printable(const std::string& text, size_t maxCharacters) {
    std::string out;
    size_t characters = 0;
    for (size_t i = 0; i < text.size();) {
        // Tested only while text remains, so the dots appear just when something is cut: with a
        // limit of 3, "abc" stays whole and "abcd" becomes "abc...". An escape counts as the one
        // character it stands for.
        if (characters == maxCharacters) return out + "...";
        ++characters;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = rt::utf8SequenceLength(text, i);
        // A byte that starts no valid sequence has length 0 and falls through to be escaped alone,
        // so the walk resumes at the very next byte.
        if (c >= 0x80 && length > 0) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        ++i;
        switch (c) {
            case '\\':
                out += "\\\\";
                continue;
            case '"':
                out += "\\\"";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\r':
                out += "\\r";
                continue;
            default:
                break;
        }
        if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace host
