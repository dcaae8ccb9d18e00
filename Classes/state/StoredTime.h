// The times the game stores (when a wait ends, when a hunt began or ends, when an event or a diary
// entry happened) and how long each wait lasts at most.
//
// A time is written as decimal text ("%lld"), so it holds 64 bits: the store's integers are 32-bit
// and a time in them wraps in 2038. Reading takes the text, and the 32-bit integers saves written
// before kept (the time itself, before 2038), alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace stored_time {

// How long each stored wait lasts at most, in seconds. A wait stored further ahead than that can
// only come from a clock that went back (see ClockJump.h).
constexpr int64_t kShopRestock = 600;
constexpr int64_t kTournamentWait = 3600;  // from the start of a bout to the next tournament talk
constexpr int64_t kQuestWait = 600;        // from a quest's end to the next quest
constexpr int64_t kSmallTalkWait = 3600;
constexpr int64_t kRudeVisitorWait = 1800;

void write(const std::string& key, int64_t time);
// As write, but only when the store does not hold that time already (true when written).
bool writeIfChanged(const std::string& key, int64_t time);
// The stored time, or 0 when there is none. A stored value that is no time reads as 0, logged once.
int64_t read(const std::string& key);
// The stored time, or nothing when the key is missing.
std::optional<int64_t> readIfStored(const std::string& key);

// Whether a wait stored as ending at `endsAt` (0: none) is over at `now`: once it lies strictly in
// the past, or when it lies further ahead than the `fullLength` it can last (the clock went back).
bool waitIsOver(int64_t endsAt, int64_t now, int64_t fullLength, const char* what);

}  // namespace stored_time
