// An off-screen picture to draw into with SDL's software renderer: needs no display, so tests,
// benchmarks and headless runs can render frames and read their pixels.
#pragma once

#include <string>

#include "runtime/base/Types.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace rt {

class SoftwareTarget {
  public:
    SoftwareTarget(int widthPixels, int heightPixels);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // False when SDL could not make the surface or the renderer (sides must be 1..8192).
    bool isValid() const { return renderer_ != nullptr; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    SDL_Renderer* getSdlRenderer() const { return renderer_; }

    void clear(const Color4B& color);
    // Completes pending drawing; the pixel readers and savePng call it themselves.
    void finish();
    // The pixel at (x, y), origin top-left; transparent black outside.
    Color4B pixelAt(int x, int y);
    // The drawn pixels as a new RGBA surface (the caller frees it); nullptr when invalid.
    SDL_Surface* copyPixels();
    bool savePng(const std::string& path);

  private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace rt
