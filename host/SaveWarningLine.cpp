/*
 * Paints a coloured strip with one centred line of text, once update has latched the warning on.
 * stripPoints gives the height to set aside and draw fills it, keeping the rendered text as a
 * texture between frames. That texture belongs to one renderer and one strip size, and release
 * drops it when either changes.
 */
#include "host/SaveWarningLine.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/render/FontRegistry.h"
#include "runtime/render/TtfLibrary.h"

namespace host {

namespace {

constexpr int kMargin = 6;  // pixels beside the text

// The text at the largest size up to the strip's that fits across `widthPixels`.
SDL_Surface* fittedText(int widthPixels, int heightPixels) {
    // Starts at two thirds of the strip's height but not below 8, and steps down by one: a strip
    // of 22 pixels starts at size 14.
    for (int size = std::max(heightPixels * 2 / 3, 8); size >= 8; --size) {
        TTF_Font* font = rt::FontRegistry::getInstance().getFont(rt::FontRegistry::kLatinFont, size);
        if (!font) return nullptr;
        SDL_Surface* text =
            rt::ttf::RenderUTF8_Blended(font, SaveWarningLine::kText, SDL_Color{255, 255, 255, 255});
        // At size 8 the text is returned even when it is too wide, and draw then clips it. The
        // caller frees the surface.
        if (!text || text->w + 2 * kMargin <= widthPixels || size == 8) return text;
        SDL_FreeSurface(text);
    }
    return nullptr;
}

}  // namespace

float SaveWarningLine::stripPoints(float windowPoints) const {
    // The strip takes at most a quarter of the window, so below 88 points it shrinks: a window of
    // 60 gives 15.
    return shown_ ? std::min(kStripPoints, windowPoints / 4.0f) : 0.0f;
}

void SaveWarningLine::draw(SDL_Renderer* renderer, int heightPixels) {
    if (!renderer || !shown_ || heightPixels <= 0) return;
    int width = 0;
    SDL_GetRendererOutputSize(renderer, &width, nullptr);
    const SDL_Rect strip{0, 0, width, heightPixels};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 90, 20, 20, 255);
    SDL_RenderFillRect(renderer, &strip);
    // The new size is recorded before the text is made, so a failed attempt is not repeated every
    // frame but only after a change. release must come first, since it resets these same fields.
    if (renderer != madeFor_ || width != stripWidth_ || heightPixels != stripHeight_) {
        release();
        madeFor_ = renderer;
        stripWidth_ = width;
        stripHeight_ = heightPixels;
        if (SDL_Surface* surface = fittedText(width, heightPixels)) {
            text_ = SDL_CreateTextureFromSurface(renderer, surface);
            textWidth_ = surface->w;
            textHeight_ = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    if (!text_) return;
    // Text wider than the strip gets a negative x and loses both ends equally.
    const SDL_Rect text{(width - textWidth_) / 2, (heightPixels - textHeight_) / 2, textWidth_, textHeight_};
    SDL_RenderSetClipRect(renderer, &strip);
    SDL_RenderCopy(renderer, text_, nullptr, &text);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SaveWarningLine::release() {
    if (text_) SDL_DestroyTexture(text_);
    text_ = nullptr;
    madeFor_ = nullptr;
    // With the size zeroed and madeFor_ cleared, the next draw makes the text again.
    stripWidth_ = stripHeight_ = 0;
}

}  // namespace host
