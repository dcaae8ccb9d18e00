// A test of the store on a file: a fresh folder with "save.db" in it, the clock fixed (a damaged
// file is set aside under that time) and the log kept quiet and empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TempFolder.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"

class SaveFolderTest : public ::testing::Test {
  protected:
    static constexpr int64_t kNow = 1767225600;

    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        rt::Clock::getInstance().setFixed(kNow);
        path_ = folder_.file("save.db");
    }
    void TearDown() override { rt::Clock::getInstance().useRealTime(); }

    // Where a damaged save.db is set aside.
    std::string aside(const std::string& suffix = "") const {
        return path_ + ".damaged-" + std::to_string(kNow) + suffix;
    }

    TempFolder folder_;
    std::string path_;
};
