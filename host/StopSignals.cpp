#include "host/StopSignals.h"

#include <signal.h>

namespace host {

namespace {

volatile sig_atomic_t caught = 0;

void noteSignal(int signalNumber) {
    caught = signalNumber;
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kStopSignals) sigaction(signalNumber, &action, nullptr);
}

int stopSignal() {
    return caught;
}

void clearStopSignal() {
    caught = 0;
}

void endByStopSignal() {
    // The default actions first, then the look: a signal landing in between is noted, and raised.
    for (int signalNumber : kStopSignals) signal(signalNumber, SIG_DFL);
    const int signalNumber = caught;
    if (signalNumber) raise(signalNumber);
}

}  // namespace host
