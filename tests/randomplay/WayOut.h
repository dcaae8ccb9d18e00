// The fixed way back to the hub from whatever the screen shows: finish a name being typed, answer
// No to the exit question, follow the tutorial's pointer, confirm or close what is shown, tap the
// middle of the screen (a line of talk, a diary page, the title), the back key, the tab bar and
// waiting. Each call gives the next script line, so the way taken can be written out and replayed.
#pragma once

#include <string>

namespace random_play {

// The hub with nothing over it: its tab bar takes a tap, no diary, talk or exit question waits
// for one, and during the tutorial some way on answers (a pointer shows one, a tab or the activity
// buttons take a tap) or waiting brings one (the knight is away, an activity runs).
bool atHub();

// Where the game stands, for a failure's message: the screen, the hub's popup, talk, diary and
// tutorial step, and what is on screen.
std::string whereTheGameIs(bool withWhatIsShown = true);

// Whether the game state exists (it does from the title on).
bool pastTheLogo();

// The way out's line number `step` (0, 1, ...) from the screen as it is now. The ways that apply
// are tried in turn, so that one that does not help is not repeated for ever.
std::string wayOutLine(int step);

}  // namespace random_play
