// Stored times of something due later (the shop's restock, a hunt's end, an activity's end) meet a
// clock that players move. A time more than its own full length ahead can only come from a clock
// that went back: it counts as due, with a log line, so nothing waits until the clock catches up.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/platform/Log.h"

namespace clock_jump {

// Whether something stored as due at `dueAt`, which never lies more than `fullLength` seconds ahead,
// is due at `now`.
inline bool isDue(int64_t dueAt, int64_t now, int64_t fullLength, const char* what) {
    if (now >= dueAt) return true;
    if (dueAt - now <= fullLength) return false;
    // Said once for each stored time: some are asked about at every frame.
    rt::warnOnce(std::string("clock:") + what + ":" + std::to_string(dueAt),
                 std::string(what) + " is due at " + std::to_string(dueAt) + ", " +
                     std::to_string(dueAt - now) + " s ahead of now though it never lasts more than " +
                     std::to_string(fullLength) + " s: the clock went back; taken as due");
    return true;
}

}  // namespace clock_jump
