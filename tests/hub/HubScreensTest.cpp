// Pictures of the hub's main screens, written beside the test program (docs/screens takes copies).
#include <filesystem>

#include "HubFixture.h"
#include "runtime/platform/Clock.h"

namespace hub_test {
namespace {

std::string screensFolder() {
    std::error_code ec;
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "screenshots";
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

class HubScreensTest : public HubFixture {};

TEST_F(HubScreensTest, TheSmithyAndTheRoomArePictured) {
    // The first love talk was had, so the room greets with the status bar.
    make().store().setIntegerForKey("LoveTalk", 1);
    game->store().setStringForKey("KnightName", "Aria");
    game->store().setStringForKey("BlackSmithName", "Brom");
    enterHub();
    game->advance(1.0);
    EXPECT_TRUE(game->screenshot(screensFolder() + "/hub-smithy.png"));
    tapTab(kTabRoom);
    game->advance(1.0);
    EXPECT_TRUE(game->screenshot(screensFolder() + "/hub-room.png"));
}

TEST_F(HubScreensTest, TheRecallPopupIsPictured) {
    make();
    seedHunt(10, 600);
    game->store().setStringForKey("KnightName", "Aria");
    enterHub();
    tapTab(kTabRoom);
    game->advance(1.0);
    EXPECT_TRUE(game->screenshot(screensFolder() + "/hub-recall.png"));
}

}  // namespace
}  // namespace hub_test
