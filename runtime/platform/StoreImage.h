// A save file as bytes: what its 100-byte header says (and whether that agrees with the file), the
// database as its last commit left it (the file's pages with its write-ahead log applied), and an
// in-memory SQLite connection over such bytes. Nothing here writes to the files it reads.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace rt::store_image {

// The page size a header gives (bytes 16..17, 1 meaning 65536), or 0 when it is not one SQLite
// knows (a power of two from 512 to 65536).
uint32_t pageSize(const unsigned char* header);
uint64_t bigEndian(const unsigned char* at, int bytes);

// Reads a whole file; false when it cannot be read.
bool readFile(const std::string& file, std::string* bytes);

// What looks off in the header of a database file's `bytes`: a field a store of ours never holds,
// or a size that is not the header's page count times its page size. Empty when nothing is off or
// there are no bytes.
std::string headerProblem(const std::string& bytes);

// The database in `file` as its last commit left it: the file's bytes with the committed frames of
// "<file>-wal" applied (frames are taken while their checksums hold, up to the last commit among
// them). `withLog` tells whether any frame was applied. False when the file cannot be read.
bool committedImage(const std::string& file, std::string* image, bool* withLog = nullptr);

// A read-only in-memory connection over `image` (copied), its header marked as a database without
// a write-ahead log. Null (and `reason` set) when SQLite refuses it.
sqlite3* openImage(const std::string& image, std::string* reason);

}  // namespace rt::store_image
