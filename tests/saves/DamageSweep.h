// The damage sweep: a saved game is cut short at every page boundary and inside pages, and has
// bytes changed in every page and every header field; each damaged copy is opened by the store and
// loaded by the game. Whatever SQLite itself can still read of the damaged file (scanning from both
// ends and looking every key up) is the yardstick:
//   - a file SQLite's integrity check finds damaged is set aside byte for byte, never written, and
//     the game goes on in a fresh store that holds every row SQLite can read, with its value;
//   - a file the check passes is played in place, as SQLite reads it;
//   - the first start never runs over a started game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/platform/KeyValueStore.h"

namespace damage_sweep {

using Values = std::map<std::string, rt::KeyValueStore::Value>;

constexpr int64_t kNow = 1798675200;  // 2026-12-31 00:00:00 UTC

struct Save {
    std::string name;
    std::string bytes;  // the file, closed cleanly (no log beside it)
    Values rows;
    uint32_t pageSize = 0;
};

// A game just past its first start with every inventory line and recipe in use (about 600 rows),
// and a long game with its events and diary (about 2,000 rows); each closed cleanly in `folder`.
Save smallSave(const std::string& folder);
Save largeSave(const std::string& folder);

struct Damage {
    std::string what;  // "cut at 8192", "byte 4133 ^ 0x5a"
    std::string bytes;
};

// How thorough a sweep is: per page, the cuts inside it and the bytes changed in it; per header
// field, the bytes changed in it.
struct Plan {
    int cutsInsidePage = 1;
    int flipsPerPage = 2;
    int flipsPerHeaderField = 1;
    uint32_t seed = 29;
};
std::vector<Damage> damages(const Save& save, const Plan& plan);

struct Figures {
    int cases = 0;
    int damaged = 0;        // SQLite's integrity check fails, or SQLite cannot read the file
    int setAside = 0;       // the store set the file aside
    int undetectable = 0;   // the check passes, yet SQLite reads other rows than were written
    long rowsWritten = 0;   // over the damaged cases
    long rowsReadable = 0;  // of those, what SQLite can still read
    long rowsKept = 0;      // what the fresh stores hold
    long keptBeyondReadable = 0;
    std::vector<std::string> failures;  // one line per broken promise
};

// Plays every damage against the store and the game's load in `folder` (emptied before each case).
Figures sweep(const Save& save, const std::vector<Damage>& cases, const std::string& folder);

std::string report(const Save& save, const Figures& figures);

}  // namespace damage_sweep
