// The game's process-wide managers, released together so that the next game booted in this
// process (a test's or a benchmark's) starts as a new process would.
#pragma once

namespace host {

void releaseGameManagers();

}  // namespace host
