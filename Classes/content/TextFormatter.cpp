#include "content/TextFormatter.h"

#include <cstdio>
#include <cstring>

namespace {

// Widths and precisions above this are not slots: a text cannot ask for megabytes of padding.
constexpr int kMaxFieldSize = 999;

enum class SlotKind { Text, Whole, Unsigned, Real };

struct Slot {
    size_t length = 0;  // bytes of the whole sequence, "%" included
    SlotKind kind = SlotKind::Text;
    std::string flags;
    int width = -1;
    int precision = -1;
    bool wide = false;  // "l" or "ll": %u keeps all 64 bits
    char conversion = 's';
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at `at`; false when there are more than kMaxFieldSize allows.
bool readNumber(const std::string& text, size_t& at, int& value) {
    value = 0;
    while (at < text.size() && isDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        if (value > kMaxFieldSize) return false;
        ++at;
    }
    return true;
}

// Parses the sequence that starts with the "%" at `start`. False when it is not a slot, in which case
// the "%" stands as written. A space is not taken as a flag: French texts write "50 % de".
bool parseSlot(const std::string& text, size_t start, Slot& slot) {
    size_t at = start + 1;
    while (at < text.size() && std::strchr("-+0#", text[at]) != nullptr) slot.flags += text[at++];
    const size_t widthStart = at;
    if (!readNumber(text, at, slot.width)) return false;
    if (at == widthStart) slot.width = -1;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!readNumber(text, at, slot.precision)) return false;
    }
    if (at < text.size() && text[at] == 'h') {
        ++at;
        if (at < text.size() && text[at] == 'h') ++at;
    } else if (at < text.size() && text[at] == 'l') {
        slot.wide = true;
        ++at;
        if (at < text.size() && text[at] == 'l') ++at;
    }
    if (at >= text.size()) return false;
    const char c = text[at];
    switch (c) {
        case 's':
            slot.kind = SlotKind::Text;
            break;
        case 'd':
        case 'i':
            slot.kind = SlotKind::Whole;
            break;
        case 'u':
            slot.kind = SlotKind::Unsigned;
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            slot.kind = SlotKind::Real;
            break;
        default:
            return false;
    }
    slot.conversion = c;
    slot.length = at + 1 - start;
    return true;
}

// The printf directive for one number, built only from characters the parser accepted.
std::string numberDirective(const Slot& slot, const char* length, char conversion) {
    std::string directive = "%";
    for (char f : slot.flags)
        if (f != '#' || slot.kind == SlotKind::Real) directive += f;  // "#" means nothing for whole numbers
    if (slot.width >= 0) directive += std::to_string(slot.width);
    if (slot.precision >= 0) directive += "." + std::to_string(slot.precision);
    directive += length;
    directive += conversion;
    return directive;
}

template <typename T>
std::string printNumber(const std::string& directive, T value) {
    char buffer[kMaxFieldSize * 2 + 400];
    int n = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), directive.c_str(), value);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Code points, not bytes, so that padding and cutting never split a UTF-8 character.
size_t codePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string cutToCodePoints(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

std::string fillText(const Slot& slot, std::string value) {
    if (slot.precision >= 0) value = cutToCodePoints(value, static_cast<size_t>(slot.precision));
    const size_t shown = codePoints(value);
    if (slot.width > 0 && shown < static_cast<size_t>(slot.width)) {
        const std::string pad(static_cast<size_t>(slot.width) - shown, ' ');
        value = slot.flags.find('-') != std::string::npos ? value + pad : pad + value;
    }
    return value;
}

// A real in a whole-number slot shows its whole part; one beyond the 64-bit range shows 0.
long long wholePart(double value) {
    if (!(value > -9.2e18 && value < 9.2e18)) return 0;
    return static_cast<long long>(value);
}

std::string fill(const Slot& slot, const TextArgument& argument) {
    const long long* whole = std::get_if<long long>(&argument);
    const double* real = std::get_if<double>(&argument);
    const std::string* text = std::get_if<std::string>(&argument);
    switch (slot.kind) {
        case SlotKind::Text:
            if (text) return fillText(slot, *text);
            if (whole) return fillText(slot, std::to_string(*whole));
            return fillText(slot, printNumber("%g", *real));
        case SlotKind::Whole:
        case SlotKind::Unsigned: {
            if (text) return std::string();
            const long long value = whole ? *whole : wholePart(*real);
            if (slot.kind == SlotKind::Whole) return printNumber(numberDirective(slot, "ll", 'd'), value);
            // Without "l" the number is a 32-bit unsigned, as the game's own whole numbers are.
            unsigned long long u = slot.wide ? static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(static_cast<unsigned>(value));
            return printNumber(numberDirective(slot, "ll", 'u'), u);
        }
        case SlotKind::Real:
            if (text) return std::string();
            return printNumber(numberDirective(slot, "", slot.conversion),
                               whole ? static_cast<double>(*whole) : *real);
    }
    return std::string();
}

}  // namespace

std::string formatText(const std::string& format, const std::vector<TextArg>& arguments) {
    std::string out;
    out.reserve(format.size());
    size_t next = 0;
    size_t at = 0;
    while (at < format.size()) {
        const size_t percent = format.find('%', at);
        if (percent == std::string::npos) {
            out.append(format, at, std::string::npos);
            break;
        }
        out.append(format, at, percent - at);
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            at = percent + 2;
            continue;
        }
        Slot slot;
        if (!parseSlot(format, percent, slot)) {
            out += '%';
            at = percent + 1;
            continue;
        }
        if (next < arguments.size()) out += fill(slot, arguments[next].value);
        ++next;
        at = percent + slot.length;
    }
    return out;
}

std::string formatText(const std::string& format, std::initializer_list<TextArg> arguments) {
    return formatText(format, std::vector<TextArg>(arguments));
}

int countTextSlots(const std::string& format) {
    int count = 0;
    size_t at = 0;
    while ((at = format.find('%', at)) != std::string::npos) {
        if (at + 1 < format.size() && format[at + 1] == '%') {
            at += 2;
            continue;
        }
        Slot slot;
        if (parseSlot(format, at, slot)) {
            ++count;
            at += slot.length;
        } else {
            ++at;
        }
    }
    return count;
}
