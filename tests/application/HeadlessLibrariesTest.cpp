// A headless launch loads only what it uses: the sound mixer is opened by the window alone.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "application/ShellFixture.h"

namespace shell_test {
namespace {

bool processHasLoaded(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos) return true;
    return false;
}

using HeadlessLibrariesTest = GameFixture;

TEST_F(HeadlessLibrariesTest, ALaunchAndItsSoundsNeverLoadTheMixer) {
    boot();
    ASSERT_TRUE(processHasLoaded("libSDL2-2.0"));  // the reading of the maps works
    EXPECT_FALSE(processHasLoaded("libSDL2_mixer"));
}

}  // namespace
}  // namespace shell_test
