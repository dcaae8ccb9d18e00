/*
 * Each function keeps its answer in a static local, so the first call does the work and later
 * calls get the same answer, a failure included.
 */
#include "runtime/render/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/platform/Log.h"
#include "runtime/render/TtfLibrary.h"

namespace rt {

bool SdlSystem::ensureCore() {
    static const bool ready = [] {
        if (SDL_Init(0) != 0) {
            rt::warn("SDL could not start: %s", SDL_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

bool SdlSystem::ensureFonts() {
    static const bool ready = [] {
        if (!ensureCore()) return false;
        return ttf::start();  // loads the font library on this first need
    }();
    return ready;
}

bool SdlSystem::ensureImages() {
    static const bool ready = [] {
        if (!ensureCore()) return false;
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats that are ready; a missing JPEG loader is let through, and
        // only missing PNG counts as failure.
        if ((IMG_Init(wanted) & IMG_INIT_PNG) == 0) {
            rt::warn("SDL_image could not start: %s", IMG_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace rt
