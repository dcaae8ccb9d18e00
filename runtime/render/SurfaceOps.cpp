/*
 * Creates, converts, fills, blends and reads surfaces with four bytes per pixel in the order red,
 * green, blue, alpha. The blend and the pixel reader index those bytes without looking at the
 * surface's format, so they need surfaces such as createRgbaSurface and convertToRgba return.
 */
#include "runtime/render/SurfaceOps.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace rt {

namespace {
uint8_t* pixelRow(SDL_Surface* s, int y) {
    return static_cast<uint8_t*>(s->pixels) + y * s->pitch;
}
}  // namespace

SDL_Surface* createRgbaSurface(int width, int height) {
    // Sides below 1 are raised to 1, so an empty request still yields a surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // A new surface's pixels are already zero: transparent black.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

SDL_Surface* convertToRgba(SDL_Surface* source) {
    if (!source) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    // With blending off, a later SDL blit from this surface copies its pixels, alpha included,
    // instead of mixing them.
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

void fillRgbaRect(SDL_Surface* surface, int x, int y, int width, int height, const Color4B& color) {
    if (!surface) return;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(surface->w, x + width), y1 = std::min(surface->h, y + height);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
    SDL_FillRect(surface, &area, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
}

void blendRgbaOver(SDL_Surface* target, SDL_Surface* source, int x, int y) {
    if (!target || !source) return;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(target->w, x + source->w), y1 = std::min(target->h, y + source->h);
    for (int row = y0; row < y1; ++row) {
        // When the source starts off the target its hidden part is skipped: with x = -3, x0 is 0
        // and reading starts at source column 3.
        uint8_t* d = pixelRow(target, row) + x0 * 4;
        const uint8_t* s = pixelRow(source, row - y) + (x0 - x) * 4;
        for (int col = x0; col < x1; ++col, d += 4, s += 4) {
            const unsigned sa = s[3];
            if (sa == 0) continue;
            if (sa == 255 || d[3] == 0) {
                std::memcpy(d, s, 4);
                continue;
            }
            // out = src + dst * (1 - srcA), with colours weighted by their alpha.
            const unsigned da = d[3] * (255 - sa) / 255;
            // sa is at least 1 here, so oa cannot be 0, and oa / 2 below rounds to nearest. Colour
            // 200 with alpha 128 over an opaque 100: da = 127, oa = 255, result (25600 + 12700 +
            // 127) / 255 = 150.
            const unsigned oa = sa + da;
            for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * sa + d[k] * da + oa / 2) / oa);
            d[3] = static_cast<uint8_t>(oa);
        }
    }
}

Color4B rgbaPixelAt(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color4B(0, 0, 0, 0);
    const uint8_t* p = pixelRow(surface, y) + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace rt
