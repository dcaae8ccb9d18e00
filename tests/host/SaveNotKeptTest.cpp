// A run whose save cannot be written still shows the player's save, says why it is not kept, and
// the window shows that once as a line over the game.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "InFreshFolder.h"
#include "TestGame.h"
#include "host/GameSession.h"
#include "host/HostInfo.h"
#include "host/SaveWarningLine.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/render/SdlSystem.h"

namespace {

using host::GameSession;

class SaveNotKept : public host_test::InFreshFolder {
  protected:
    void TearDown() override {
        ::chmod(saveDir().c_str(), 0755);
        InFreshFolder::TearDown();
    }
    std::string saveDir() const { return folder.file("save"); }

    // Plays one second of the test game on the save folder; what the run reports.
    std::string playOn(bool* showsSave) {
        GameSession::Settings settings;
        settings.saveDir = saveDir();
        settings.gameClock = true;
        settings.clockStart = host::kScriptClockStart;
        settings.language = "en";
        auto game = std::make_unique<host_test::TestGame>();
        GameSession session;
        if (!session.start(settings, [&game] { return game.get(); })) return "did not start";
        session.play(1.0, 1.0 / 60.0);
        *showsSave = rt::KeyValueStore::getInstance().getIntegerForKey("GOLD") == 120;
        rt::KeyValueStore::getInstance().setIntegerForKey("GOLD", 5);
        std::string reason = session.notKeptReason();
        session.finish();
        return reason;
    }
};

TEST_F(SaveNotKept, AWritableSaveSaysNothing) {
    bool shows = false;
    EXPECT_EQ(playOn(&shows), "");
}

TEST_F(SaveNotKept, AReadOnlySaveIsShownAndTheRunSaysItIsNotKept) {
    {
        rt::KeyValueStore store;
        std::filesystem::create_directories(saveDir());
        ASSERT_TRUE(store.open(saveDir() + "/" + host::kStoreFileName));
        store.setIntegerForKey("GOLD", 120);
    }
    ASSERT_EQ(::chmod((saveDir() + "/" + host::kStoreFileName).c_str(), 0444), 0);
    ASSERT_EQ(::chmod(saveDir().c_str(), 0555), 0);
    EXPECT_EXIT(
        {
            // Root ignores file modes: check as an ordinary user.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            bool shows = false;
            const std::string reason = playOn(&shows);
            std::_Exit(shows && reason == "the save in " + saveDir() + " cannot be written" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    rt::KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(saveDir() + "/" + host::kStoreFileName));
    EXPECT_EQ(reopened.getIntegerForKey("GOLD"), 120);
}

// The top row's middle pixel of a 360 x 80 picture drawn with the warning at `now`.
Uint32 bandPixel(host::SaveWarningLine& line, bool applies, double now) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    line.draw(renderer, applies, now);
    SDL_RenderPresent(renderer);
    const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[180];
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixel;
}

TEST(SaveWarningLine, ShowsOnceForAFewSecondsFromWhenItApplies) {
    ASSERT_TRUE(rt::SdlSystem::ensureCore() && rt::SdlSystem::ensureFonts());
    host::SaveWarningLine line;
    const Uint32 white = bandPixel(line, false, 0.0);
    EXPECT_EQ(bandPixel(line, false, 1.0), white);
    EXPECT_NE(bandPixel(line, true, 2.0), white);  // starts when it first applies
    EXPECT_TRUE(line.isShowing(2.0 + host::SaveWarningLine::kShownSeconds - 0.5));
    EXPECT_NE(bandPixel(line, true, 2.0 + host::SaveWarningLine::kShownSeconds - 0.5), white);
    EXPECT_EQ(bandPixel(line, true, 2.0 + host::SaveWarningLine::kShownSeconds + 0.1), white);
    EXPECT_EQ(bandPixel(line, true, 100.0), white);  // once only
}

}  // namespace
