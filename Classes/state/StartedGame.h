// Whether the saved game has had its first start (the starting kit given, the name asked for).
#pragma once

namespace rt {
class KeyValueStore;
}

namespace started_game {

// "isStart" says so. A save that lost it to damage but kept rows that only the first start writes
// (the kit, the shop, the knight's level) is a started game all the same: "isStart" is written
// back, with a log line, so that the first start never runs over it.
bool isStarted(rt::KeyValueStore& store);

}  // namespace started_game
