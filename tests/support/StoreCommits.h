// Watches what SQLite writes to one store file in this process, through SQLite's own hooks: the
// commits and the keys each one wrote, and, for the kill tests, the process ended with SIGKILL right
// after a chosen statement that changes the file. Those are the writes (a set or a delete of one
// key) and the commits of batches: a store written outside a batch commits with every write; a
// batch commits once, at its end, for all of its writes.
#pragma once

#include <string>
#include <vector>

namespace store_commits {

// Connections opened on `path` from now on are watched (one already open is not). Watching
// another path forgets the first.
void watch(const std::string& path);

// The commits on the watched file so far.
int count();

// The keys each commit since the last take wrote (set or deleted), in order; one entry a commit.
std::vector<std::vector<std::string>> takeCommits();

// The statements run so far that begin a batch, write a key or commit a batch, in order: 'b' a
// batch's begin, 'w' a write, 'c' a batch's commit.
const std::string& statements();

// Ends the process with SIGKILL the moment the n-th of those statements from now (1 the next one)
// has run, with whatever commit it made. 0: never.
void killAfterStatement(int n);

}  // namespace store_commits
