#include "runtime/platform/StorePages.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

#include "runtime/platform/StoreImage.h"

namespace rt::store_pages {

namespace {

using store_image::bigEndian;

constexpr size_t kHeaderBytes = 100;
constexpr unsigned char kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13;

bool isTreePage(unsigned char type) {
    return type == kIndexInterior || type == kTableInterior || type == kIndexLeaf || type == kTableLeaf;
}
bool isInterior(unsigned char type) {
    return type == kIndexInterior || type == kTableInterior;
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void putBigEndian(unsigned char* at, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8) at[i] = static_cast<unsigned char>(value & 0xff);
}

// Reads one SQLite varint at `at`; false when it runs past `end`.
bool readVarint(const unsigned char*& at, const unsigned char* end, uint64_t* value) {
    *value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end) return false;
        const unsigned char byte = *at++;
        if (i == 8) {
            *value = (*value << 8) | byte;
            return true;
        }
        *value = (*value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) return true;
    }
    return true;
}

// One of our rows (key text, type 0..4, value) from a record; false for anything else.
bool decodeRecord(const unsigned char* at, const unsigned char* end, std::string* key,
                  KeyValueStore::Value* value) {
    const unsigned char* header = at;
    uint64_t headerSize = 0;
    if (!readVarint(at, end, &headerSize) || headerSize > static_cast<uint64_t>(end - header)) return false;
    const unsigned char* headerEnd = header + headerSize;
    uint64_t types[3];
    for (uint64_t& type : types)
        if (at >= headerEnd || !readVarint(at, headerEnd, &type)) return false;
    if (at != headerEnd) return false;  // more than three columns: not our table
    const unsigned char* body = headerEnd;
    auto size = [](uint64_t type) -> uint64_t {
        static const uint64_t kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        return type < 10 ? kIntegerBytes[type] : type >= 12 ? (type - 12) / 2 : 0;
    };
    auto integer = [](uint64_t type, const unsigned char* from) -> int64_t {
        if (type == 8) return 0;
        if (type == 9) return 1;
        static const int kBytes[] = {0, 1, 2, 3, 4, 6, 8};
        const int bytes = kBytes[type];
        uint64_t raw = bigEndian(from, bytes);
        if (bytes < 8 && (raw >> (bytes * 8 - 1)) & 1) raw |= ~uint64_t{0} << (bytes * 8);  // sign
        return static_cast<int64_t>(raw);
    };
    if (types[0] < 13 || types[0] % 2 == 0) return false;  // the key is a text
    if (!(types[1] >= 1 && types[1] <= 6) && types[1] != 8 && types[1] != 9) return false;
    uint64_t total = size(types[0]) + size(types[1]) + size(types[2]);
    if (total > static_cast<uint64_t>(end - body)) return false;
    key->assign(reinterpret_cast<const char*>(body), size(types[0]));
    body += size(types[0]);
    const int64_t storedType = integer(types[1], body);
    body += size(types[1]);
    const uint64_t t = types[2];
    const bool isInteger = (t >= 1 && t <= 6) || t == 8 || t == 9;
    double real = 0.0;
    if (t == 7) {
        const uint64_t bits = bigEndian(body, 8);
        std::memcpy(&real, &bits, sizeof real);
    }
    switch (storedType) {
        case 0:
            if (!isInteger) return false;
            *value = static_cast<int>(std::clamp<int64_t>(integer(t, body), INT_MIN, INT_MAX));
            return true;
        case 1:
            if (!isInteger) return false;
            *value = integer(t, body) != 0;
            return true;
        case 2:
            if (t < 13 || t % 2 == 0) return false;
            *value = std::string(reinterpret_cast<const char*>(body), size(t));
            return true;
        case 3:
        case 4:
            if (t == 0)
                real = std::numeric_limits<double>::quiet_NaN();
            else if (isInteger)
                real = static_cast<double>(integer(t, body));
            else if (t != 7)
                return false;
            if (storedType == 3)
                *value = static_cast<float>(real);
            else
                *value = real;
            return true;
        default:
            return false;
    }
}

// How many of the pages `pageBytes` apart from the second on look like b-tree pages of that size,
// as a share of those looked at; negative when the image holds no second page at that size.
double treePageShare(const std::string& image, uint64_t pageBytes) {
    const uint64_t pages = (image.size() + pageBytes - 1) / pageBytes;  // a cut last page counts
    if (pages < 2) return -1.0;
    const uint64_t looked = std::min<uint64_t>(pages - 1, 512);
    uint64_t trees = 0;
    for (uint64_t n = 2; n < 2 + looked; ++n) {
        const uint64_t at = (n - 1) * pageBytes;
        if (image.size() - at < 12) continue;
        const unsigned char* page = bytesOf(image) + at;
        const unsigned char type = page[0];
        if (!isTreePage(type)) continue;
        const uint64_t headerBytes = isInterior(type) ? 12 : 8;
        const uint64_t cells = bigEndian(page + 3, 2);
        const uint64_t contentStart = bigEndian(page + 5, 2);
        if (headerBytes + 2 * cells > pageBytes || (contentStart ? contentStart : 65536) > pageBytes)
            continue;
        if (isInterior(type) && bigEndian(page + 8, 4) > pages) continue;
        ++trees;
    }
    return static_cast<double>(trees) / static_cast<double>(looked);
}

// The page size the pages show. The stated size holds while most pages look right at it and no
// smaller size does as well. A size twice the true one sees every other true page, so as many look
// right: otherwise the smallest size that does about as well as the best is the true one.
uint32_t pageSizeShown(const std::string& image) {
    constexpr double kMargin = 0.1;
    const uint32_t stated = store_image::pageSize(bytesOf(image));
    auto smallestAsGoodAs = [&](double share, uint32_t below) -> uint32_t {
        for (uint32_t size = 512; size < below; size *= 2)
            if (treePageShare(image, size) >= share - kMargin) return size;
        return 0;
    };
    if (stated) {
        const double share = treePageShare(image, stated);
        if (share < 0.0) return stated;
        if (share >= 0.5 && !smallestAsGoodAs(share, stated)) return stated;
    }
    double best = -1.0;
    for (uint32_t size = 512; size <= 65536; size *= 2) best = std::max(best, treePageShare(image, size));
    if (best < 0.0) return stated ? stated : 4096;
    return smallestAsGoodAs(best, 131072);
}

struct Layout {
    const unsigned char* file;
    uint64_t pageBytes;
    uint64_t usable;
    uint64_t pages;
    const unsigned char* page(uint64_t number) const { return file + (number - 1) * pageBytes; }
};

// The pages on the free list; none, and `sound` false, when the list does not hold together (then
// a damaged list cannot hide live pages).
std::set<uint64_t> freePages(const Layout& layout, bool* sound) {
    *sound = false;
    std::set<uint64_t> free;
    const uint64_t expected = bigEndian(layout.file + 36, 4);
    for (uint64_t trunk = bigEndian(layout.file + 32, 4); trunk != 0;) {
        if (trunk > layout.pages || !free.insert(trunk).second) return {};
        const unsigned char* page = layout.page(trunk);
        const uint64_t leaves = bigEndian(page + 4, 4);
        if (leaves > (layout.usable - 8) / 4) return {};
        for (uint64_t i = 0; i < leaves; ++i) {
            const uint64_t leaf = bigEndian(page + 8 + 4 * i, 4);
            if (leaf == 0 || leaf > layout.pages || !free.insert(leaf).second) return {};
        }
        trunk = bigEndian(page, 4);
    }
    if (free.size() != expected) return {};
    *sound = true;
    return free;
}

// How much of a payload of `size` bytes the page keeps; the rest goes to overflow pages.
uint64_t localSize(const Layout& layout, bool tableLeaf, uint64_t size) {
    const uint64_t u = layout.usable;
    const uint64_t most = tableLeaf ? u - 35 : (u - 12) * 64 / 255 - 23;
    const uint64_t least = (u - 12) * 32 / 255 - 23;
    if (size <= most) return size;
    const uint64_t k = least + (size - least) % (u - 4);
    return k <= most ? k : least;
}

// A cell's payload of `size` bytes starting at `at`: the part kept on the page, then the overflow
// chain. False when it does not fit the image.
bool cellPayload(const Layout& layout, bool tableLeaf, const unsigned char* at, const unsigned char* end,
                 uint64_t size, std::string* payload) {
    const uint64_t u = layout.usable;
    if (size > layout.pages * u) return false;
    const uint64_t local = localSize(layout, tableLeaf, size);
    const uint64_t onPage = local + (local < size ? 4 : 0);
    if (onPage > static_cast<uint64_t>(end - at)) return false;
    payload->assign(reinterpret_cast<const char*>(at), local);
    uint64_t next = local < size ? bigEndian(at + local, 4) : 0;
    for (uint64_t left = size - local, hops = 0; left > 0; ++hops) {
        if (next < 1 || next > layout.pages || hops >= layout.pages) return false;
        const unsigned char* page = layout.page(next);
        const uint64_t take = std::min(left, u - 4);
        payload->append(reinterpret_cast<const char*>(page + 4), take);
        left -= take;
        next = bigEndian(page, 4);
    }
    return true;
}

// The bytes a cell of a page of `type` takes on its page, or 0 when its sizes run past `end`.
uint64_t cellBytes(const Layout& layout, unsigned char type, const unsigned char* cell,
                   const unsigned char* end) {
    const unsigned char* at = cell;
    uint64_t size = 0, rowid = 0;
    if (isInterior(type)) at += 4;  // the left child's page number
    if (type == kTableInterior)
        return at < end && readVarint(at, end, &rowid) ? static_cast<uint64_t>(at - cell) : 0;
    if (at >= end || !readVarint(at, end, &size)) return 0;
    if (type == kTableLeaf && !readVarint(at, end, &rowid)) return 0;
    const uint64_t local = localSize(layout, type == kTableLeaf, size);
    return std::max<uint64_t>(4, static_cast<uint64_t>(at - cell) + local + (local < size ? 4 : 0));
}

// What is wrong with how a b-tree page's cells and free blocks fill it, or empty: each lies inside
// the page's content area, and the bytes they take and the fragments the page header counts make
// up the whole area. (Whether two of them share bytes is left to SQLite's full check.)
std::string pageLayoutProblem(const Layout& layout, uint64_t number) {
    const unsigned char* page = layout.page(number);
    const unsigned char* header = page + (number == 1 ? kHeaderBytes : 0);
    const unsigned char type = header[0];
    const uint64_t usable = layout.usable;
    const uint64_t cells = bigEndian(header + 3, 2);
    const uint64_t pointers = static_cast<uint64_t>(header - page) + (isInterior(type) ? 12 : 8);
    const uint64_t cellsEnd = pointers + 2 * cells;
    uint64_t contentStart = bigEndian(header + 5, 2);
    if (contentStart == 0) contentStart = 65536;
    if (cellsEnd > usable) return "its cell pointers run past its end";
    if (contentStart < cellsEnd || contentStart > usable) return "its cells begin outside it";
    uint64_t used = header[7];  // the fragments
    for (uint64_t i = 0; i < cells; ++i) {
        const uint64_t at = bigEndian(page + pointers + 2 * i, 2);
        if (at < contentStart || at + 4 > usable) return "a cell lies outside its content";
        const uint64_t bytes = cellBytes(layout, type, page + at, page + usable);
        if (bytes == 0 || at + bytes > usable) return "a cell runs past its end";
        used += bytes;
    }
    for (uint64_t at = bigEndian(header + 1, 2), previousEnd = 0, blocks = 0; at != 0;
         at = bigEndian(page + at, 2)) {
        if (at < contentStart || at < previousEnd || at + 4 > usable || ++blocks > usable / 4)
            return "its free space is broken";
        const uint64_t bytes = bigEndian(page + at + 2, 2);
        if (bytes < 4 || at + bytes > usable) return "its free space is broken";
        used += bytes;
        previousEnd = at + bytes;
    }
    if (used != usable - contentStart) return "its cells, free space and fragments do not fill it";
    return std::string();
}

// The rows of one b-tree page.
void decodePage(const Layout& layout, uint64_t number, Rows* rows) {
    const unsigned char* page = layout.page(number);
    const unsigned char* header = page + (number == 1 ? kHeaderBytes : 0);
    const unsigned char type = header[0];
    if (!isTreePage(type) || type == kTableInterior) return;  // a table's interior holds keys only
    const unsigned char* end = page + layout.usable;
    const uint64_t headerBytes = isInterior(type) ? 12 : 8;
    const uint64_t firstCell = static_cast<uint64_t>(header - page) + headerBytes;
    const uint64_t cells = bigEndian(header + 3, 2);
    std::string payload;
    for (uint64_t i = 0; i < cells; ++i) {
        const unsigned char* pointer = header + headerBytes + 2 * i;
        if (pointer + 2 > end) break;
        const uint64_t offset = bigEndian(pointer, 2);
        if (offset < firstCell || offset >= layout.usable) continue;
        const unsigned char* cell = page + offset;
        if (type == kIndexInterior) cell += 4;  // the left child's page number
        uint64_t size = 0, rowid = 0;
        if (cell >= end || !readVarint(cell, end, &size)) continue;
        if (type == kTableLeaf && !readVarint(cell, end, &rowid)) continue;
        if (!cellPayload(layout, type == kTableLeaf, cell, end, size, &payload)) continue;
        const auto* bytes = reinterpret_cast<const unsigned char*>(payload.data());
        std::string key;
        KeyValueStore::Value value;
        if (decodeRecord(bytes, bytes + payload.size(), &key, &value))
            rows->emplace(std::move(key), std::move(value));
    }
}

}  // namespace

void mendHeader(std::string* image) {
    if (image->size() < kHeaderBytes) return;
    const uint32_t pageBytes = pageSizeShown(*image);
    if (image->size() % pageBytes) image->resize((image->size() / pageBytes + 1) * pageBytes, '\0');
    auto* h = reinterpret_cast<unsigned char*>(image->data());
    static const char kMagic[16] = "SQLite format 3";
    std::memcpy(h, kMagic, sizeof kMagic);
    putBigEndian(h + 16, pageBytes == 65536 ? 1 : pageBytes, 2);
    h[18] = h[19] = 1;
    h[20] = 0;
    h[21] = 64;
    h[22] = 32;
    h[23] = 32;
    putBigEndian(h + 28, image->size() / pageBytes, 4);
    std::memcpy(h + 92, h + 24, 4);  // the page count is meant
    const uint64_t schemaFormat = bigEndian(h + 44, 4);
    if (schemaFormat < 1 || schemaFormat > 4) putBigEndian(h + 44, 4, 4);
    putBigEndian(h + 52, 0, 4);
    putBigEndian(h + 56, 1, 4);
    putBigEndian(h + 64, 0, 4);
}

std::string layoutProblem(const std::string& image) {
    if (image.size() < kHeaderBytes) return std::string();
    const unsigned char* file = bytesOf(image);
    Layout layout{file, store_image::pageSize(file), 0, 0};
    if (!layout.pageBytes || file[20] >= layout.pageBytes - 480) return std::string();  // the header says so
    layout.usable = layout.pageBytes - file[20];
    layout.pages = image.size() / layout.pageBytes;
    bool freeListSound = false;
    const std::set<uint64_t> free = freePages(layout, &freeListSound);
    if (!freeListSound) return "its free list does not hold together";
    for (uint64_t number = 1; number <= layout.pages; ++number) {
        if (free.count(number)) continue;
        const unsigned char type = layout.page(number)[number == 1 ? kHeaderBytes : 0];
        if (!isTreePage(type)) continue;  // an overflow page
        const std::string problem = pageLayoutProblem(layout, number);
        if (!problem.empty()) return "page " + std::to_string(number) + ": " + problem;
    }
    return std::string();
}

Decoded decodeRows(const std::string& image) {
    Decoded decoded;
    if (image.size() < kHeaderBytes) return decoded;
    const unsigned char* file = bytesOf(image);
    Layout layout{file, store_image::pageSize(file), 0, 0};
    if (!layout.pageBytes) layout.pageBytes = 4096;
    if (file[20] >= layout.pageBytes - 480) return decoded;
    layout.usable = layout.pageBytes - file[20];
    layout.pages = image.size() / layout.pageBytes;
    const std::set<uint64_t> free = freePages(layout, &decoded.freeListSound);
    for (uint64_t number = 1; number <= layout.pages; ++number)
        if (!free.count(number)) decodePage(layout, number, &decoded.rows);
    return decoded;
}

}  // namespace rt::store_pages
