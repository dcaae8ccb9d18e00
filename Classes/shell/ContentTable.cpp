#include "shell/ContentTable.h"

#include <deque>
#include <map>
#include <set>

#include "runtime/platform/Log.h"

namespace content_table {

void refuse(const char* table, int row, int cell) {
    static std::set<std::string> reported;
    std::string name = table ? table : "?";
    if (reported.insert(name).second)
        rt::log("content table %s: row %d, cell %d is outside the table; read as empty", name.c_str(), row,
                cell);
}

namespace {

// A deque never moves its elements, so the pointers stay valid until the pool is cleared.
std::deque<std::string>& pool() {
    static std::deque<std::string> texts;
    return texts;
}

// Replaced cells and the built-in text each had before its first copy.
std::map<TableCell*, const char*>& builtIns() {
    static std::map<TableCell*, const char*> cells;
    return cells;
}

}  // namespace

const char* keepText(const std::string& text) {
    pool().push_back(text);
    return pool().back().c_str();
}

void noteReplaced(TableCell& cell) {
    builtIns().emplace(&cell, cell.text);
}

void restoreBuiltInTexts() {
    for (auto& [cell, text] : builtIns()) cell->text = text;
    builtIns().clear();
    // No cell refers to a copy any more, so the copies can go.
    pool().clear();
    pool().shrink_to_fit();
}

size_t replacedCount() {
    return builtIns().size();
}

}  // namespace content_table
