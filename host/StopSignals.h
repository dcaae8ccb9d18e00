// Ending a run cleanly when it is told to stop (Ctrl-C, a kill, the terminal closing): the
// handlers only note the signal; the runners see it at the next frame and end as they would at
// the end of a script, so that the store is closed and a throwaway save folder removed.
#pragma once

namespace host {

// Catches SIGINT, SIGTERM and SIGHUP from now on.
void catchStopSignals();
// The stop signal caught, or 0.
int stopSignal();
// Forgets a caught signal (tests).
void clearStopSignal();
// After the clean end: from here on a stop signal ends the process at once, as its default action
// does, and one caught before ends it now, so that the caller sees how it ended. Returns only when
// no signal was caught.
void endByStopSignal();

}  // namespace host
