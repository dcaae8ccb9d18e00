/*
 * Turns the environment's display variables into a driver list for SDL and a text for messages; a
 * driver the player named wins over both displays.
 */
#include "host/VideoDrivers.h"

namespace host {

VideoDrivers videoDriversFor(const std::function<std::string(const std::string&)>& environment) {
    VideoDrivers result;
    const std::string chosen = environment("SDL_VIDEODRIVER");
    if (!chosen.empty()) {
        result.drivers = chosen;
        result.chosen = true;
        result.display = "SDL_VIDEODRIVER " + chosen;
        return result;
    }
    // X11 first, as SDL itself prefers it where both are there.
    const auto add = [&result](const std::string& driver, const std::string& name, const std::string& value) {
        // DISPLAY ":0" and WAYLAND_DISPLAY "wayland-0" together give "x11,wayland" and "DISPLAY :0
        // or WAYLAND_DISPLAY wayland-0"; neither leaves both strings empty.
        if (value.empty()) return;
        result.drivers += (result.drivers.empty() ? "" : ",") + driver;
        result.display += (result.display.empty() ? "" : " or ") + name + " " + value;
    };
    add("x11", "DISPLAY", environment("DISPLAY"));
    add("wayland", "WAYLAND_DISPLAY", environment("WAYLAND_DISPLAY"));
    return result;
}

}  // namespace host
