// Root ignores file modes: a check of what an unwritable file or folder does runs in a child that
// has given root up (nobody), and as it is when the tests do not run as root.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

inline void becomeAnOrdinaryUser() {
    if (::geteuid() != 0) return;
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
}

// Expects `check` to hold when run as an ordinary user, in a child process.
inline void expectAsOrdinaryUser(const std::function<bool()>& check) {
    EXPECT_EXIT(
        {
            becomeAnOrdinaryUser();
            std::_Exit(check() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
