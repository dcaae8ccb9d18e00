// Which of SDL's video drivers a window may be opened with. Left to itself, SDL falls back to its
// offscreen driver when the display does not answer, and the game would play in a window nobody
// sees; so the window asks only for the drivers of the display the environment names.
#pragma once

#include <functional>
#include <string>

namespace host {

// What a window run without a display is told.
constexpr const char* kNoDisplayMessage =
    "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "use --headless to play without a window";

struct VideoDrivers {
    // The comma-separated list to ask SDL for; empty when there is nothing to open a window on.
    std::string drivers;
    // True when the player chose them (SDL_VIDEODRIVER): taken as they stand, an offscreen or
    // dummy driver included.
    bool chosen = false;
    // What the window would be shown on, for a message: "DISPLAY :0", "WAYLAND_DISPLAY wayland-0".
    std::string display;
};

// `environment` reads one variable; empty when it is not set.
VideoDrivers videoDriversFor(const std::function<std::string(const std::string&)>& environment);

}  // namespace host
