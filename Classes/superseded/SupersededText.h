// Fills a superseded sentence row: each row names its arguments by letter, in order.
#pragma once

#include <string>

namespace superseded_text {

struct Names {
    std::string stage;
    std::string monster;
    std::string item;
    std::string knight;
    std::string smith;
};

// `kinds` holds one letter per argument: S stage, M monster, I item, K knight, B blacksmith.
// The label is never a printf format: the formatter fills its slots.
std::string fill(const std::string& label, const char* kinds, const Names& names);

}  // namespace superseded_text
