/*
 * Draws in memory: an SDL surface holds the pixels and a software renderer writes into it. The
 * constructor stops at the first step that fails and leaves the remaining pointers null, which the
 * methods test before using them. SDL may queue draw commands, so the methods that read pixels
 * call finish() before touching the surface.
 */
#include "runtime/render/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/platform/Log.h"
#include "runtime/render/SdlSystem.h"
#include "runtime/render/SurfaceOps.h"
#include "runtime/render/Texture.h"

namespace rt {

namespace {
constexpr int kMaxSide = 8192;
}

SoftwareTarget::SoftwareTarget(int widthPixels, int heightPixels)
    : width_(widthPixels), height_(heightPixels) {
    if (widthPixels < 1 || heightPixels < 1 || widthPixels > kMaxSide || heightPixels > kMaxSide) {
        rt::warn("off-screen picture of %dx%d refused (sides must be 1..8192)", widthPixels, heightPixels);
        return;
    }
    if (!SdlSystem::ensureCore()) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also reached when the surface could not be made, since renderer_ is then still null.
    if (!renderer_) rt::warn("software renderer unavailable: %s", SDL_GetError());
}

SoftwareTarget::~SoftwareTarget() {
    if (renderer_) {
        // The order matters: textures drop their copies while the renderer still exists, and the
        // surface goes last because the renderer draws into it.
        Texture::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareTarget::clear(const Color4B& color) {
    if (!renderer_) return;
    // Lifts any clip left by earlier drawing, so what follows the clear starts unclipped.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SoftwareTarget::finish() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

Color4B SoftwareTarget::pixelAt(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    finish();
    // Rows are pitch bytes apart, which can be more than width * 4, so the row is found in bytes
    // and then indexed in 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color4B c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Surface* SoftwareTarget::copyPixels() {
    if (!surface_) return nullptr;
    finish();
    return convertToRgba(surface_);
}

bool SoftwareTarget::savePng(const std::string& path) {
    if (!surface_ || !SdlSystem::ensureImages()) return false;
    finish();
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        rt::warn("screenshot %s not written: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace rt
