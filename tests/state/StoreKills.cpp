/*
 * Plays the same operations in one forked child after another and checks where a kill leaves the
 * store file. A reference child runs to its end first: its numbered copies of the file give the
 * allowed states, and its statement string gives the points to kill at. Every later child starts
 * from the reset file, dies at a chosen statement or moment, and has the file it leaves compared
 * with those states. All children share one path, so each must go through finish before the next
 * start.
 */
#include "state/StoreKills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "runtime/platform/Log.h"
#include "support/StoreCommits.h"

namespace store_kills {

namespace {

namespace fs = std::filesystem;

// The parent's view of one child. A pid of -1 means it never got as far as playing.
struct Child {
    pid_t pid = -1;
    int ready = -1;  // a byte once the child is about to play
    int done = -1;   // its statements ('b', 'w', 'c') once it has played everything
};

// The child's whole life. Never returns.
[[noreturn]] void runChild(const Operations& operations, const std::string& copies, int killAfter, int ready,
                           int done) {
    rt::LogSink::getInstance().setEcho(false);
    operations.prepare();
    auto& kv = rt::KeyValueStore::getInstance();
    int copy = 0;
    auto between = [&] {
        if (!copies.empty()) kv.backupTo(copies + std::to_string(copy++));
    };
    // Copy 0 is the file before any operation, so a run of three operations yields four states.
    between();
    // Statements of the preparation and the first copy are cut off, so positions in the reported
    // string count from where the kill is armed.
    const size_t before = store_commits::statements().size();
    store_commits::killAfterStatement(killAfter);
    char byte = 1;
    // Sent only after the preparation, so the parent's timing and random delays don't include
    // opening the store.
    if (write(ready, &byte, 1) != 1) _exit(2);
    operations.play(between);
    // The closing '.' lets finish tell a whole run from one that was cut short.
    const std::string played = store_commits::statements().substr(before) + ".";
    for (size_t at = 0; at < played.size();) {
        const ssize_t n = write(done, played.data() + at, played.size() - at);
        if (n <= 0) _exit(2);
        at += static_cast<size_t>(n);
    }
    // _exit skips the exit handlers, static destructors and stdio buffers inherited from the test
    // process.
    _exit(0);
}

Child start(const Operations& operations, const std::string& copies, int killAfter) {
    operations.reset();
    int ready[2], done[2];
    if (pipe(ready) != 0) return {};
    if (pipe(done) != 0) {
        close(ready[0]);
        close(ready[1]);
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(done[0]);
        runChild(operations, copies, killAfter, ready[1], done[1]);
    }
    // The parent must drop its write ends: otherwise finish would never see end of file on done,
    // even after the child's death.
    close(ready[1]);
    close(done[1]);
    Child child{pid, ready[0], done[0]};
    char byte;
    // Blocks until the child is about to play. End of file instead of the byte means it ended
    // during its preparation.
    if (pid < 0 || read(child.ready, &byte, 1) != 1) child.pid = -1;
    return child;
}

// Waits for the child's end (killing it first when asked); whether it got to the end, with the
// statements it reported.
bool finish(Child& child, bool kill, std::string* statements = nullptr) {
    // The check on pid matters: kill with -1 would signal every process the user may signal.
    if (kill && child.pid > 0) ::kill(child.pid, SIGKILL);
    std::string played;
    char buffer[4096];
    // Reads to end of file before waiting, as a child blocked on a full pipe would never exit. A
    // killed child's report is not read, so finish returns false for it.
    for (ssize_t n; !kill && (n = read(child.done, buffer, sizeof buffer)) > 0;) played.append(buffer, static_cast<size_t>(n));
    int status = 0;
    // Once this returns the child is gone, so nothing of it can still write while the file is read
    // or reset.
    if (child.pid > 0) waitpid(child.pid, &status, 0);
    close(child.ready);
    close(child.done);
    const bool ended = !played.empty() && played.back() == '.';
    if (ended && statements) *statements = played.substr(0, played.size() - 1);
    return ended;
}

// The statements after which a child is killed, 1-based: every write and commit of a short run; of
// a long one, every write outside a batch, every batch's commit and first write, and an even spread
// of the other writes.
std::vector<int> killPoints(const std::string& statements) {
    const int n = static_cast<int>(statements.size());
    const int writes = static_cast<int>(std::count(statements.begin(), statements.end(), 'w'));
    // Rounded up, so that at most about kEveryStatementUpTo inner writes are picked by stride: 60
    // writes give 1, 61 give 2, 150 give 3.
    const int stride = writes <= kEveryStatementUpTo ? 1 : (writes + kEveryStatementUpTo - 1) / kEveryStatementUpTo;
    std::vector<int> points;
    bool inBatch = false;
    int innerWrite = 0;
    for (int i = 0; i < n; ++i) {
        const char kind = statements[i];
        // A batch's begin is no kill point but still takes up a position in the count.
        if (kind == 'b') {
            inBatch = true;
            continue;
        }
        if (kind == 'c') {
            inBatch = false;
            points.push_back(i + 1);
            continue;
        }
        // A 'b' always precedes when inBatch is set, so i - 1 is valid. With stride 3, a run
        // starting "wbwwc" gives points 1, 3 and 5: the lone write, the batch's first write and
        // its commit.
        const bool firstOfBatch = inBatch && statements[i - 1] == 'b';
        if (!inBatch || firstOfBatch || innerWrite % stride == 0) points.push_back(i + 1);
        if (inBatch) ++innerWrite;
    }
    return points;
}

// Which of the states the file holds; states.size() when none.
size_t stateOf(const std::vector<Values>& states, const std::string& path) {
    // The first match wins, so when an operation changes nothing the kill counts for the earlier
    // of the equal states.
    const Values now = valuesOf(path);
    size_t s = 0;
    while (s < states.size() && states[s] != now) ++s;
    return s;
}

}  // namespace

Values valuesOf(const std::string& path) {
    rt::KeyValueStore kv;
    // A file that can't be opened reads as empty, which matches only a state that is itself empty.
    if (!kv.open(path)) return {};
    return kv.values();
}

Report killEverywhere(const Operations& operations, int randomKills, unsigned seed) {
    Report report;
    const std::string copies = operations.path + ".between-";

    // The reference run keeps the file between each two operations; a plain one is timed.
    Child reference = start(operations, copies, 0);
    if (reference.pid <= 0) {
        report.failures.push_back("the reference child did not start");
        return report;
    }
    const bool ended = finish(reference, false, &report.statements);
    std::vector<Values> states;
    for (int n = 0; fs::exists(copies + std::to_string(n)); ++n) {
        states.push_back(valuesOf(copies + std::to_string(n)));
        fs::remove(copies + std::to_string(n));
    }
    report.states = states.size();
    // Compares just the two ends: operations that undo each other count as no change.
    report.changed = states.size() >= 2 && states.front() != states.back();
    report.landed.assign(states.size(), 0);
    if (!ended || states.size() < 2) {
        report.failures.push_back("the reference run did not end, or passed no operation");
        return report;
    }

    // Makes no copies, which would stretch the measured time beyond that of the children killed at
    // random.
    Child timed = start(operations, "", 0);
    const auto began = std::chrono::steady_clock::now();
    finish(timed, false);
    const auto runTime = std::chrono::steady_clock::now() - began;

    auto judge = [&](const std::string& kill) {
        const size_t state = stateOf(states, operations.path);
        if (state < states.size())
            ++report.landed[state];
        else
            report.failures.push_back(kill + " left the store inside an operation");
    };

    for (int n : killPoints(report.statements)) {
        Child child = start(operations, "", n);
        // No kill from here: the child dies by its own armed statement, and finish waits for that.
        finish(child, false);
        ++report.statementKills;
        judge("the kill after statement " + std::to_string(n) + " (" +
              (report.statements[n - 1] == 'c' ? "a commit" : "a write") + ")");
    }

    // A fifth longer than the timed run, so that late moments are reached too; a run of 500
    // microseconds gives delays of 0 to 600. The added 1 keeps the modulus above zero.
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(runTime * 1.2).count() + 1;
    // The seed repeats the drawn numbers, but the delays still vary with the measured window.
    std::mt19937 rng(seed);
    for (int k = 0; k < randomKills; ++k) {
        Child child = start(operations, "", 0);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % window));
        finish(child, true);
        ++report.randomKills;
        judge("random kill " + std::to_string(k));
    }
    return report;
}

std::string summary(const Report& report) {
    std::string spread;
    // The first number counts kills that left the file as it was before the first operation.
    for (int n : report.landed) spread += " " + std::to_string(n);
    const auto commits = std::count(report.statements.begin(), report.statements.end(), 'c');
    const auto writes = std::count(report.statements.begin(), report.statements.end(), 'w');
    return std::to_string(writes) + " writes and " + std::to_string(commits) +
           " batch commits; " + std::to_string(report.statementKills) + " kills after one of them and " +
           std::to_string(report.randomKills) +
           " at random moments; kills per state reached:" + spread;
}

}  // namespace store_kills
