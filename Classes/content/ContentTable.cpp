#include "content/ContentTable.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "runtime/platform/Log.h"

namespace content_table {

void refuse(const char* table, int row, int cell) {
    static std::set<std::string> reported;
    std::string name = table ? table : "?";
    if (reported.insert(name).second)
        rt::warn("content table %s: row %d, cell %d is outside the table; read as empty", name.c_str(), row,
                 cell);
}

namespace {

// The kept copies live in large blocks that never move, so the pointers stay valid until the
// pool is cleared; a block is one allocation for many texts.
class TextPool {
  public:
    const char* keep(const char* text, size_t length) {
        if (blocks_.empty() || used_ + length + 1 > blocks_.back().size) {
            size_t size = std::max(kBlockSize, length + 1);
            blocks_.push_back(Block{std::make_unique<char[]>(size), size});
            used_ = 0;
        }
        char* copy = blocks_.back().bytes.get() + used_;
        std::memcpy(copy, text, length);
        copy[length] = '\0';
        used_ += length + 1;
        return copy;
    }
    bool owns(const char* text) const {
        for (const Block& block : blocks_)
            if (text >= block.bytes.get() && text < block.bytes.get() + block.size) return true;
        return false;
    }
    void clear() {
        blocks_.clear();
        blocks_.shrink_to_fit();
        used_ = 0;
    }

  private:
    static constexpr size_t kBlockSize = 64 * 1024;
    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t size;
    };
    std::vector<Block> blocks_;
    size_t used_ = 0;
};

TextPool& pool() {
    static TextPool texts;
    return texts;
}

// Replaced cells, each once, with the built-in text it had before its first copy.
std::vector<std::pair<TableCell*, const char*>>& builtIns() {
    static std::vector<std::pair<TableCell*, const char*>> cells;
    return cells;
}

}  // namespace

const char* keepText(const std::string& text) {
    return pool().keep(text.data(), text.size());
}

const char* keepText(const char* text, size_t length) {
    return pool().keep(text, length);
}

void noteReplaced(TableCell& cell) {
    // A cell holding a kept copy was replaced before: its built-in text is noted already.
    if (cell.text && pool().owns(cell.text)) return;
    builtIns().emplace_back(&cell, cell.text);
}

void restoreBuiltInTexts() {
    for (auto& [cell, text] : builtIns()) cell->text = text;
    builtIns().clear();
    // No cell refers to a copy any more, so the copies can go.
    pool().clear();
}

size_t replacedCount() {
    return builtIns().size();
}

}  // namespace content_table
