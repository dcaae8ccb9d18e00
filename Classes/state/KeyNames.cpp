#include "state/KeyNames.h"

#include <vector>

#include "state/StoreAccess.h"

namespace key_names {

namespace {

std::vector<std::string> made(const char* format, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(store_access::key(format, n));
    return names;
}

}  // namespace

// Callers pass numbers they have range-checked; the tables cover exactly those ranges.
const std::string& inven(int index, int grade) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i <= 88; ++i)
            for (int g = 0; g <= 4; ++g) out.push_back(store_access::key("Inven%d_%dNum", i, g));
        return out;
    }();
    return names[static_cast<size_t>(index * 5 + grade)];
}

const std::string& item(int id) {
    static const std::vector<std::string> names = made("Item%dNum", 1, 39);
    return names[static_cast<size_t>(id - 1)];
}

const std::string& recipeUnlock(int number) {
    static const std::vector<std::string> names = made("Recipe%dUnlock", 1, 89);
    return names[static_cast<size_t>(number - 1)];
}

}  // namespace key_names
