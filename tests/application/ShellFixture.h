// The whole game booted headless through the harness, as the executable boots it, with helpers to
// walk the start: through the logo to the title, and from the title on with a tap.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"
#include "support/Harness.h"

namespace shell_test {

// A folder beside the test program for pictures of the game.
inline std::string screenshotFolder() {
    std::error_code ec;
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "screenshots";
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

class GameFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = harness::Harness::kFrameSeconds;

    // Makes the harness (its store is open from here on, so a test can seed saved values).
    harness::Harness& make() {
        if (!game) {
            game = std::make_unique<harness::Harness>(options);
            rt::LogSink::getInstance().clear();
        }
        return *game;
    }
    // Launches and runs the first frame, in which the logo enters.
    void boot() {
        make();
        ASSERT_TRUE(game->boot());
    }
    // From the logo's first frame to the title's first frame.
    void toTitle() { game->advance(2.0); }
    // A tap on the title, then the rest of the 0.5 s fade, in whose last frame the next scene runs.
    void tapThrough() {
        game->tap(320.0f, 568.0f);
        game->frames(29);
    }
    void TearDown() override { game.reset(); }

    harness::HarnessOptions options;
    std::unique_ptr<harness::Harness> game;
};

}  // namespace shell_test
