// The time zone the game's local time is read in. Scripted and headless runs and the tests fix it,
// so that diary dates and the hours of the day come out the same on every machine.
#pragma once

#include <string>

namespace host {

// The zone fixed for scripted runs and the tests unless one is chosen.
constexpr const char* kFixedTimeZone = "UTC";

// "UTC", or a zone name the system knows ("Europe/Paris", "Asia/Seoul"): letters, digits and
// "_+-/" only, no ".." and no leading "/", found in the zone database.
bool isKnownTimeZone(const std::string& name);
// From now on local time is read in `name` (the TZ variable). False, and nothing changed, for a
// zone that is not known.
bool useTimeZone(const std::string& name);

}  // namespace host
