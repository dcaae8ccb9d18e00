/*
 * Turns a database file into bytes that can be checked or queried without touching the file.
 * `committedImage` reads the file and then its write-ahead log, and `applyLog` lays the committed
 * pages over the image. `headerProblem` judges the header of such bytes on its own, and
 * `openImage` hands a private copy of them to SQLite. Integers in the header and log fields are
 * read with `bigEndian`; only the checksum words may be in the other order.
 */
#include "runtime/platform/StoreImage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt::store_image {

namespace {

// Fifteen characters and the closing zero, which is part of the file's signature and is compared
// too.
constexpr char kMagic[16] = "SQLite format 3";
constexpr size_t kHeaderBytes = 100;
constexpr size_t kLogHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The write-ahead log's running checksum over `size` bytes (a multiple of 8), in the word order
// its magic number names.
void addToChecksum(bool bigEndianWords, const unsigned char* data, size_t size, uint32_t sum[2]) {
    auto word = [bigEndianWords](const unsigned char* at) {
        return bigEndianWords ? static_cast<uint32_t>(bigEndian(at, 4))
                              : static_cast<uint32_t>(at[0] | (at[1] << 8) | (at[2] << 16) |
                                                      (static_cast<uint32_t>(at[3]) << 24));
    };
    // `sum` carries over between calls, so each checksum vouches for all the bytes before it. The
    // second line needs the first one's new result: from {0, 0}, words 1 and 2 give {1, 3}, then 3
    // and 4 give {7, 14}. Overflow wraps, as the format expects.
    for (size_t i = 0; i + 8 <= size; i += 8) {
        sum[0] += word(data + i) + sum[1];
        sum[1] += word(data + i + 4) + sum[0];
    }
}

// Applies the committed frames of `log` to `image`; true when there were any.
bool applyLog(const std::string& log, std::string* image) {
    if (log.size() < kLogHeaderBytes) return false;
    const unsigned char* header = bytesOf(log);
    const uint64_t magic = bigEndian(header, 4);
    if (magic != 0x377f0682 && magic != 0x377f0683) return false;
    const bool bigEndianWords = magic & 1;
    const uint64_t pageBytes = bigEndian(header + 8, 4);
    // A power of two shares no bit with the number below it, so the last test rejects sizes such
    // as 1000.
    if (pageBytes < 512 || pageBytes > 65536 || (pageBytes & (pageBytes - 1))) return false;
    uint32_t sum[2] = {0, 0};
    addToChecksum(bigEndianWords, header, 24, sum);
    if (sum[0] != bigEndian(header + 24, 4) || sum[1] != bigEndian(header + 28, 4)) return false;

    // The frames that checksum, up to the last commit among them; later ones are a commit in progress.
    const size_t frameBytes = kFrameHeaderBytes + pageBytes;
    // This pass only measures, so a log without a complete commit leaves `image` untouched. With
    // 4096-byte pages a frame takes 4120 bytes; if the third of four good frames is the last
    // commit, `committedEnd` is 32 + 3 * 4120 = 12392 and the fourth is ignored.
    size_t committedEnd = kLogHeaderBytes;
    uint64_t committedPages = 0;
    for (size_t at = kLogHeaderBytes; at + frameBytes <= log.size(); at += frameBytes) {
        const unsigned char* frame = header + at;
        if (bigEndian(frame + 8, 8) != bigEndian(header + 16, 8)) break;  // the salts: an older log
        // A frame's checksum covers its first 8 bytes and the page, not the salts or the checksum
        // itself, hence two calls.
        addToChecksum(bigEndianWords, frame, 8, sum);
        addToChecksum(bigEndianWords, frame + kFrameHeaderBytes, pageBytes, sum);
        if (sum[0] != bigEndian(frame + 16, 4) || sum[1] != bigEndian(frame + 20, 4)) break;
        // Pages count from 1; a zero would make the offset below wrap around.
        if (bigEndian(frame, 4) == 0) break;
        // Only a frame that ends a commit has a nonzero value here: the database's size in pages
        // after that commit.
        if (const uint64_t pages = bigEndian(frame + 4, 4)) {
            committedEnd = at + frameBytes;
            committedPages = pages;
        }
    }
    if (committedPages == 0) return false;
    // Frames go in log order, so the newest copy of a page wins. Page 3 of 4096 bytes lands at
    // offset 8192, and the image grows when that lies past its end.
    for (size_t at = kLogHeaderBytes; at < committedEnd; at += frameBytes) {
        const uint64_t page = bigEndian(header + at, 4);
        const size_t offset = (page - 1) * pageBytes;
        if (image->size() < offset + pageBytes) image->resize(offset + pageBytes, '\0');
        std::memcpy(image->data() + offset, header + at + kFrameHeaderBytes, pageBytes);
    }
    // The last commit decides the size, so pages beyond it are cut off, as after a database has
    // shrunk.
    image->resize(committedPages * pageBytes, '\0');
    return true;
}

}  // namespace

uint64_t bigEndian(const unsigned char* at, int bytes) {
    uint64_t value = 0;
    // The first byte ends up highest: 0x10, 0x00 gives 4096. Up to 8 bytes fit the result.
    for (int i = 0; i < bytes; ++i) value = (value << 8) | at[i];
    return value;
}

uint32_t pageSize(const unsigned char* header) {
    uint32_t size = static_cast<uint32_t>(bigEndian(header + 16, 2));
    // Two bytes cannot hold 65536, so the format writes 1 for it.
    if (size == 1) size = 65536;
    return size >= 512 && size <= 65536 && !(size & (size - 1)) ? size : 0;
}

bool readFile(const std::string& file, std::string* bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat facts {};
    bool read = ::fstat(fd, &facts) == 0;
    bytes->clear();
    if (read) bytes->resize(static_cast<size_t>(facts.st_size));
    // A read may return less than asked, so each one continues at `done`; an interrupted one is
    // repeated from the same place.
    for (size_t done = 0; read && done < bytes->size();) {
        const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            bytes->resize(done);  // shorter than it was a moment ago
            break;
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return read;
}

std::string headerProblem(const std::string& bytes) {
    const uint64_t fileSize = bytes.size();
    // SQLite takes an empty file as a new database, so it passes.
    if (fileSize == 0) return std::string();
    // Comes first because the checks below read fields up to byte 95.
    if (fileSize < kHeaderBytes) return "the file is shorter than a database header";
    const unsigned char* h = bytesOf(bytes);
    if (std::memcmp(h, kMagic, sizeof kMagic) != 0) return "the header does not name an SQLite database";
    const uint32_t pageBytes = pageSize(h);
    if (!pageBytes) return "the header's page size is no page size";
    if ((h[18] != 1 && h[18] != 2) || (h[19] != 1 && h[19] != 2))
        return "the header's file format is unknown";
    // A store of ours reserves no bytes per page, keeps SQLite's fixed payload fractions, never
    // vacuums automatically, and keeps its texts in UTF-8.
    if (h[20] != 0) return "the header reserves bytes in every page";
    if (h[21] != 64 || h[22] != 32 || h[23] != 32) return "the header's payload fractions are not SQLite's";
    // `pageBytes` is known to be nonzero here, so the division is defined; 20480 bytes at 4096
    // make 5 pages.
    if (fileSize % pageBytes) return "the file ends inside a page";
    const uint64_t pages = fileSize / pageBytes;
    // The page count is only meant when it was written with the change counter it stands beside.
    if (bigEndian(h + 92, 4) == bigEndian(h + 24, 4) && bigEndian(h + 28, 4) != pages)
        return "the header counts " + std::to_string(bigEndian(h + 28, 4)) + " pages where the file holds " +
               std::to_string(pages);
    // The first trunk page and the free count must both be zero or both be set. Page 1 holds the
    // header and is never free, so the count stays below `pages`.
    const uint64_t freeTrunk = bigEndian(h + 32, 4), freePages = bigEndian(h + 36, 4);
    if (freeTrunk > pages || freePages >= pages || (freeTrunk == 0) != (freePages == 0))
        return "the header's free list does not fit the file";
    const uint64_t schemaFormat = bigEndian(h + 44, 4);
    if (schemaFormat < 1 || schemaFormat > 4) return "the header's schema format is unknown";
    if (bigEndian(h + 52, 4) != 0 || bigEndian(h + 64, 4) != 0)
        return "the header asks for automatic vacuuming";
    if (bigEndian(h + 56, 4) != 1) return "the header's text encoding is not UTF-8";
    for (size_t at = 72; at < 92; ++at)
        if (h[at] != 0) return "the header's reserved bytes are not zero";
    return std::string();
}

bool committedImage(const std::string& file, std::string* image, bool* withLog) {
    // `readFile` leaves its output alone when the file cannot be opened, so old contents are
    // dropped here.
    image->clear();
    if (!readFile(file, image)) return false;
    std::string log;
    // A log that is absent or holds no valid commit is no failure: the file's own bytes are then
    // the result.
    const bool applied = readFile(file + "-wal", &log) && applyLog(log, image);
    if (withLog) *withLog = applied;
    return true;
}

sqlite3* openImage(const std::string& image, std::string* reason) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        *reason = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite can return a handle even when opening fails, so it is closed, after its message
        // has been copied.
        sqlite3_close(db);
        return nullptr;
    }
    const sqlite3_int64 size = static_cast<sqlite3_int64>(image.size());
    // SQLite will free this buffer itself, so it must come from SQLite's allocator. At least 1
    // byte is asked for, since a request for 0 returns null and would pass for lack of memory.
    auto* bytes =
        static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size > 0 ? size : 1)));
    if (!bytes) {
        *reason = "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    std::memcpy(bytes, image.data(), image.size());
    // The log is applied already; memory holds no log of its own.
    if (image.size() >= kHeaderBytes) {
        // Value 2 asks for a write-ahead log, which an in-memory database cannot have. Only the
        // copy changes.
        if (bytes[18] == 2) bytes[18] = 1;
        if (bytes[19] == 2) bytes[19] = 1;
    }
    // With FREEONCLOSE SQLite owns `bytes` from this call on, even if it fails, so the error path
    // must not free them. The caller closes the returned connection.
    const int rc = sqlite3_deserialize(db, "main", bytes, size, size,
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK) {
        *reason = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace rt::store_image
