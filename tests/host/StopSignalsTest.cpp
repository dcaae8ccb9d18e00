// A stop signal ends the run by that signal, whenever it lands: one caught while the game runs is
// raised again once everything is closed, and one landing after that ends the process at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

#include "host/StopSignals.h"

namespace {

TEST(StopSignals, OneCaughtDuringTheRunEndsTheProcessByItAtTheEnd) {
    EXPECT_EXIT(
        {
            host::catchStopSignals();
            raise(SIGTERM);
            if (host::stopSignal() != SIGTERM) std::_Exit(2);  // noted, not acted on yet
            host::endByStopSignal();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

TEST(StopSignals, OneLandingAfterTheEndEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            host::catchStopSignals();
            host::endByStopSignal();  // none caught: returns
            raise(SIGHUP);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGHUP), "");
}

}  // namespace
