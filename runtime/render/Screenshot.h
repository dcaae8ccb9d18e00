// Pictures of the running scene, rendered headless with the software renderer.
#pragma once

#include <string>

struct SDL_Surface;

namespace rt {

// Renders the running scene at the given size (0: the view's frame size, or 640 x 1136 without a
// view) and writes it as a PNG. The same scene gives byte-identical files. False on failure.
bool saveScreenshot(const std::string& pngPath, int widthPixels = 0, int heightPixels = 0);
// The same picture as a new RGBA surface that the caller frees; nullptr on failure.
SDL_Surface* renderScreenshot(int widthPixels = 0, int heightPixels = 0);

}  // namespace rt
