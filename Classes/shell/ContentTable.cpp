#include "shell/ContentTable.h"

#include <deque>
#include <set>

#include "runtime/platform/Log.h"

namespace content_table {

void refuse(const char* table, int row, int cell) {
    static std::set<std::string> reported;
    std::string name = table ? table : "?";
    if (reported.insert(name).second)
        rt::log("content table %s: row %d, cell %d is outside the table; read as empty", name.c_str(), row, cell);
}

const char* keepText(const std::string& text) {
    // A deque never moves its elements, so the pointers stay valid until exit.
    static std::deque<std::string> pool;
    pool.push_back(text);
    return pool.back().c_str();
}

}  // namespace content_table
