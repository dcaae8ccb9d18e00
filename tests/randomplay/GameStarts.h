// The saved games random play starts from, each as the preset lines of a script: a new game, and a
// few games part-way through (presets set up what a new game reaches only after hours).
#pragma once

#include <string>
#include <vector>

namespace random_play {

struct GameStart {
    const char* name;
    std::vector<std::string> presets;
};

const std::vector<GameStart>& gameStarts();
// The start of that name, or null.
const GameStart* findStart(const std::string& name);

}  // namespace random_play
