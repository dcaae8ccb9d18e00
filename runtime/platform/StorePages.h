// Reading a damaged save's bytes page by page, for the salvage: the header fields that stop SQLite
// from reading any row are set right, and the rows the b-tree pages hold are decoded straight from
// the bytes where no statement can reach them.
#pragma once

#include <map>
#include <string>

#include "runtime/platform/KeyValueStore.h"

namespace rt::store_pages {

using Rows = std::map<std::string, KeyValueStore::Value>;

// Sets right, in `image` (a copy: the file is never touched), what a store of ours always has in
// its header and what a damaged field would make SQLite refuse or misread: the magic text, the
// file format, the page size (the one the pages themselves show when the field disagrees), no
// reserved bytes, the fixed payload fractions, the page count (the whole image, padded to whole
// pages), no automatic vacuuming, the schema format and UTF-8 texts.
void mendHeader(std::string* image);

// What is off in how the pages of a sound-looking file's `image` are laid out, or empty: a free
// list that does not hold together, or a b-tree page whose cells and free blocks do not fill it as
// its header says (cells outside it or sharing bytes, broken free space, miscounted fragments).
// Cheap: one pass over the bytes, no row decoded; overflow pages are not looked at.
std::string layoutProblem(const std::string& image);

// Every row of the key-value table that the pages of `image` hold: table and index pages, leaves
// and interior pages alike, overflow chains followed; pages on the free list are skipped while the
// list holds together. A key found on more than one page keeps its first reading.
struct Decoded {
    Rows rows;
    // Whether the free list held together: then no page outside the tree holds rows that are no
    // longer the store's (a page the tree has lost through damage still holds live ones).
    bool freeListSound = true;
};
Decoded decodeRows(const std::string& image);

}  // namespace rt::store_pages
