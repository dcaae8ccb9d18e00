#include "host/SaveWarningLine.h"

#include <SDL.h>

#include "runtime/render/FontRegistry.h"
#include "runtime/render/TtfLibrary.h"

namespace host {

void SaveWarningLine::draw(SDL_Renderer* renderer, bool applies, double now) {
    if (shownFrom_ < 0.0 && applies) shownFrom_ = now;
    if (!renderer || !isShowing(now)) return;
    TTF_Font* font = rt::FontRegistry::getInstance().getFont(rt::FontRegistry::kLatinFont, 16);
    if (!font) return;
    SDL_Surface* surface = rt::ttf::RenderUTF8_Blended(font, kText, SDL_Color{255, 255, 255, 255});
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    int width = 0;
    SDL_GetRendererOutputSize(renderer, &width, nullptr);
    const SDL_Rect band{0, 0, width, surface->h + 12};
    const SDL_Rect text{(width - surface->w) / 2, 6, surface->w, surface->h};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 200);
    SDL_RenderFillRect(renderer, &band);
    if (texture) SDL_RenderCopy(renderer, texture, nullptr, &text);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}

}  // namespace host
