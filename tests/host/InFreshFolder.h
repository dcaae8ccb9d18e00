// A test that runs in a fresh folder, so that a script's relative screenshot and dump paths land
// there, with the log kept quiet.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TempFolder.h"
#include "runtime/platform/Log.h"

namespace host_test {

class InFreshFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    TempFolder folder;
    std::filesystem::path previous;
};

}  // namespace host_test
