// Short texts of the bout screens made from one number ("Lv.%d", picture paths by league).
#pragma once

#include <cstdio>
#include <string>

namespace tour_text {

// `pattern` is always one of the game's own literals with one "%d".
inline std::string numbered(const char* pattern, int n) {
    char text[100];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

}  // namespace tour_text
