// Readable names for the cases of a parameterised suite, the same on every run (without one, a
// case is named by its parameter's bytes, addresses included):
//   INSTANTIATE_TEST_SUITE_P(Table, Prizes, ::testing::Values(...),
//                            [](const auto& info) { return caseName("League", info.param.league); });
// The parts (words, numbers, picture names) are written one after the other; each run of letters
// and digits becomes a word with a capital, a minus sign "Minus", anything else only a break.
#pragma once

#include <cctype>
#include <sstream>
#include <string>

template <typename... Parts>
std::string caseName(const Parts&... parts) {
    std::ostringstream written;
    ((written << parts << ' '), ...);
    std::string name;
    bool wordStart = true;
    for (const char c : written.str()) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
        } else {
            if (c == '-') name += "Minus";
            wordStart = true;
        }
    }
    return name.empty() ? "Empty" : name;
}
