// Kills a child process that plays game operations on a store file, and says where each kill left
// the file. A kill comes either right after one of the child's statements that change the file (a
// write, or a batch's commit; every one in turn, so that every point between two of them is hit)
// or at a random moment of the operations' run. After each kill the file must hold, exactly, one
// of the states the reference run passed through between two operations.
//
// A run of more than kEveryStatementUpTo writes is killed after every write outside a batch (each
// commits), every batch's commit and first write, and an even spread of the other writes inside
// batches: a kill anywhere inside a batch leaves the file as its first write found it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/platform/KeyValueStore.h"

namespace store_kills {

using Values = std::map<std::string, rt::KeyValueStore::Value>;

// Every key of the store file, read by a store of its own.
Values valuesOf(const std::string& path);

struct Operations {
    // Runs in the child before the operations: opens the store on the file (the watched file of
    // the write-statement kills, see store_commits).
    std::function<void()> prepare;
    // The operations, in the child. `between` is called after each one; the reference run keeps
    // the file's state there.
    std::function<void(const std::function<void()>& between)> play;
    // Puts the file back as it was before the operations, before every child.
    std::function<void()> reset;
    // The store file the child plays on.
    std::string path;
};

constexpr int kEveryStatementUpTo = 60;

struct Report {
    std::string statements;  // those of a whole run: 'b', 'w', 'c' (see store_commits)
    int statementKills = 0;
    int randomKills = 0;
    std::vector<int> landed;  // kills per state reached, in the order of the states
    std::vector<std::string> failures;  // one line per kill that left the file between two states
    size_t states = 0;
    bool changed = false;  // the operations changed the file
};

// The reference run, then a kill after every write statement, then `randomKills` kills at random
// moments (seeded). Writes nothing to the test's output; the report says what happened.
Report killEverywhere(const Operations& operations, int randomKills, unsigned seed);

// The report as one line: writes, kills and how they spread over the states.
std::string summary(const Report& report);

}  // namespace store_kills
