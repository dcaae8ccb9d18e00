// Every key name the game reads from its store, found in the game's own sources: the quoted names
// handed to the store (and to the indexed-key helper), with each "%d" expanded over the indices a
// key of that shape can have. Grouped by the name as written, so a sweep can set one group at a time.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace stored_test {

inline std::string gameSources() {
    return (std::filesystem::path(TARNWICK_ASSETS) / ".." / "Classes").lexically_normal().string();
}

// Expands each "%d" over 0..130 for the first and 0..12 for a second one.
inline void expand(const std::string& pattern, std::vector<std::string>* out, int depth = 0) {
    const size_t at = pattern.find("%d");
    if (at == std::string::npos) {
        out->push_back(pattern);
        return;
    }
    const int last = depth == 0 ? 130 : 12;
    for (int i = 0; i <= last; ++i)
        expand(pattern.substr(0, at) + std::to_string(i) + pattern.substr(at + 2), out, depth + 1);
}

// Name as written in the sources -> the keys it stands for.
inline std::map<std::string, std::vector<std::string>> storedKeys() {
    // A literal handed to the store or the key helper, or a literal in a line naming a key constant
    // or table of keys.
    static const std::regex call(R"re((?:ForKey|key)\(\s*"([^"]+)")re");
    static const std::regex named(R"re(k[A-Za-z]*Keys?\b.*)re");
    static const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_%]*)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(gameSources())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it)
                names.insert((*it)[1]);
            if (std::regex_search(line, named) && line.find("constexpr") != std::string::npos)
                for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
                    names.insert((*it)[1]);
        }
    }
    std::map<std::string, std::vector<std::string>> keys;
    for (const std::string& name : names) expand(name, &keys[name]);
    return keys;
}

}  // namespace stored_test
