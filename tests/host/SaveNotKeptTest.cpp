// A run whose save cannot be written still shows the player's save, says why it is not kept, and
// the window says so in a line of its own above the game for the rest of the run.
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
#include "host/Script.h"
#include "host/WindowBackend.h"
#include "host/WindowMapping.h"
#include "runtime/app/Director.h"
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

// The save warning stands from the frame it first applies, in a strip of its own above the game.
TEST(SaveWarningLine, StandsFromWhenItFirstAppliesInAStripOfItsOwn) {
    ASSERT_TRUE(rt::SdlSystem::ensureCore() && rt::SdlSystem::ensureFonts());
    host::SaveWarningLine line;
    line.update(false);
    EXPECT_FALSE(line.isShowing());
    EXPECT_EQ(line.stripPoints(640.0f), 0.0f);
    line.update(true);
    line.update(false);  // a write that works again does not keep what went before
    EXPECT_TRUE(line.isShowing());
    EXPECT_EQ(line.stripPoints(640.0f), host::SaveWarningLine::kStripPoints);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    const Uint32 white = static_cast<const Uint32*>(surface->pixels)[0];
    line.draw(renderer, 22);
    SDL_RenderPresent(renderer);
    auto pixel = [surface](int x, int y) { return static_cast<const Uint32*>(surface->pixels)[y * 360 + x]; };
    const Uint32 strip = pixel(0, 11);
    EXPECT_NE(strip, white);
    EXPECT_EQ(pixel(359, 11), strip);  // the text fits inside the strip's width
    bool lettered = false;
    for (int x = 0; x < 360; ++x) lettered = lettered || pixel(x, 11) != strip;
    EXPECT_TRUE(lettered);
    EXPECT_EQ(pixel(180, 22), white);  // the game's part is left to the game
    line.release();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A save known at launch not to be kept takes its strip from the first frame: the game is drawn
// and touched below it.
TEST_F(SaveNotKept, AtLaunchTheWindowStandsTheWarningAboveTheGame) {
    {
        rt::KeyValueStore store;
        std::filesystem::create_directories(saveDir());
        ASSERT_TRUE(store.open(saveDir() + "/" + host::kStoreFileName));
        store.setIntegerForKey("GOLD", 120);
    }
    ASSERT_EQ(::chmod((saveDir() + "/" + host::kStoreFileName).c_str(), 0444), 0);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            host::WindowBackend window;
            if (!window.open(host::kDefaultWindowWidth, host::kDefaultWindowHeight)) std::_Exit(4);
            GameSession::Settings settings;
            settings.saveDir = saveDir();
            settings.gameClock = true;
            settings.frameWidth = host::kDefaultWindowWidth;
            settings.frameHeight = host::kDefaultWindowHeight;
            auto game = std::make_unique<host_test::TestGame>();
            GameSession session;
            if (!session.start(settings, [&game] { return game.get(); })) std::_Exit(5);
            host::Script script;
            host::Script::parse("wait 0.05\n", &script);
            std::string error;
            window.runScript(session, script, &error);
            const host::GameArea area = window.gameArea();
            const rt::Size frame = rt::Director::getInstance()->getOpenGLView()->getFrameSize();
            const bool stands =
                area.top == host::SaveWarningLine::kStripPoints &&
                area.size.height == host::kDefaultWindowHeight - host::SaveWarningLine::kStripPoints &&
                frame == host::frameInWindow(area.size).size;
            session.finish();
            window.close();
            std::_Exit(stands ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
