// Brings up the parts of SDL that drawing needs (core, fonts, pictures), once per process and only
// when first asked, so that nothing needs a display: tests and headless runs draw into surfaces.
#pragma once

namespace rt {

class SdlSystem {
  public:
    // SDL itself with no subsystem (enough for surfaces and the software renderer).
    static bool ensureCore();
    // SDL_ttf; logs once and answers false when it cannot start.
    static bool ensureFonts();
    // SDL_image with PNG and JPEG support.
    static bool ensureImages();
};

}  // namespace rt
