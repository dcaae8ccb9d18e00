// One run of the game on the desktop, whatever shows it: the save folder and its store, the asset
// root, the language, the random seed, the clock, the host activity's stand-in, the view and the
// frame loop. The window, the headless runner and the script runner all step the game through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/FrameLoop.h"

namespace rt {
class Application;
}

namespace host {

class DesktopHostActivity;

class GameSession {
  public:
    struct Settings {
        // The store's folder, made when missing. Empty: a throwaway folder, removed at the end.
        std::string saveDir;
        std::string assetRoot;
        std::string language;  // a LANG-style code; empty: the device language from the environment
        uint64_t seed = 1;
        // The game clock: rt::Clock fixed at `clockStart` and moved on with every frame, so that a
        // run is reproducible. Otherwise the wall clock.
        bool gameClock = false;
        int64_t clockStart = 0;
        // The zone local time is read in (see TimeZone.h); empty: left as the process has it.
        std::string timeZone;
        // The view's frame in pixels (the window's size, or the picture size of a headless run).
        int frameWidth = 360;
        int frameHeight = 640;
        // Values stored before the game loads its save (a script's presets): key, value, and
        // whether the value is a text (else a whole number).
        struct Preset {
            std::string key;
            std::string value;
            bool isText = false;
        };
        std::vector<Preset> presets;
    };

    // Makes the game's application (the platform entry), which must then be
    // rt::Application::getInstance(). Not owned by the session.
    using ApplicationFactory = std::function<rt::Application*()>;

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Sets everything up, creates the application, launches it and runs the first frame (in which
    // the first scene enters). False (logged) when it did not launch; finish() still tidies up.
    bool start(const Settings& settings, const ApplicationFactory& makeApplication);

    // One frame of `seconds`: the host's callbacks due at this boundary, the game clock, then the
    // director. False once the game has ended or a stop signal was caught (see StopSignals.h).
    bool stepFrame(double seconds);
    // Steps frames of `frameSeconds` for `seconds` (rounded to whole frames); false once the game ended.
    bool play(double seconds, double frameSeconds);

    // Shuts the game down, flushes and closes the store, removes the host's methods and a
    // throwaway save folder. Called by the destructor too.
    void finish();

    rt::FrameLoop& loop() { return *loop_; }
    DesktopHostActivity& hostActivity() { return *host_; }
    // Empty when no folder could be had (the save then lives in memory).
    const std::string& saveDir() const { return saveDir_; }
    // True when the save folder is a throwaway one, removed by finish().
    bool usesThrowawaySave() const { return throwawaySave_; }
    std::string storePath() const;
    bool usesGameClock() const { return gameClock_; }
    // True when the store lives in a file of a folder that stays and takes what is written: what
    // the run changes is kept.
    bool keepsSave() const;
    // When a save folder was asked for and what the run changes is not kept: why, in a few words
    // ("no save could be opened in DIR", "the save in DIR cannot be written"). Otherwise empty.
    std::string notKeptReason() const;

  private:
    bool prepareSaveDir(const std::string& wanted);

    std::unique_ptr<rt::FrameLoop> loop_;
    std::unique_ptr<DesktopHostActivity> host_;
    std::string saveDir_;
    bool throwawaySave_ = false;
    bool gameClock_ = false;
    bool keepsSave_ = false;
    bool meantToKeep_ = false;
    std::string wantedSaveDir_;
    bool started_ = false;
};

}  // namespace host
