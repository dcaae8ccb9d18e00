// Small operations on RGBA pixel surfaces (byte order R, G, B, A; straight alpha) shared by the
// picture loader, the placeholder art and the text renderer.
#pragma once

#include "runtime/base/Types.h"

struct SDL_Surface;

namespace rt {

// A transparent surface of w x h RGBA pixels (at least 1 x 1); nullptr when SDL cannot make one.
SDL_Surface* createRgbaSurface(int width, int height);
// An RGBA copy of any surface; the source is left alone. nullptr on failure.
SDL_Surface* convertToRgba(SDL_Surface* source);
// Fills a rectangle (pixels, origin top-left, clipped to the surface) with a colour, no blending.
void fillRgbaRect(SDL_Surface* surface, int x, int y, int width, int height, const Color4B& color);
// Draws `source` over `target` at (x, y) with straight-alpha "over" compositing, clipped.
// Both must be RGBA surfaces.
void blendRgbaOver(SDL_Surface* target, SDL_Surface* source, int x, int y);
// The pixel at (x, y), origin top-left; transparent black outside the surface.
Color4B rgbaPixelAt(SDL_Surface* surface, int x, int y);

}  // namespace rt
