// The game as the benchmarks launch it: headless on a throwaway save, English, the game clock from
// a fixed instant, at the design size; and the tidying that lets the next run start as a new
// process would.
#pragma once

#include "host/GameManagers.h"
#include "host/GameSession.h"
#include "jni/PlatformEntry.h"
#include "runtime/app/Application.h"
#include "runtime/platform/Log.h"

namespace bench {

inline host::GameSession::Settings gameSettings() {
    host::GameSession::Settings s;
    s.assetRoot = TARNWICK_ASSETS;
    s.language = "en";
    s.gameClock = true;
    s.clockStart = 1798675200;
    s.frameWidth = 640;
    s.frameHeight = 1136;
    return s;  // an empty save folder: a throwaway one, removed at the end
}

inline rt::Application* makeGame() {
    tarnwickPlatformEntry();
    return rt::Application::getInstance();
}

// Everything one run leaves behind.
inline void tidyGame() {
    delete rt::Application::getInstance();
    host::releaseGameManagers();
    rt::LogSink::getInstance().clear();
}

}  // namespace bench
