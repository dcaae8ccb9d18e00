// SDL2_ttf, opened at run time on the first text that needs a font. A run that draws no text (a
// headless launch to the logo, most tests) never loads it nor the font libraries it pulls in.
// Each call stands for the TTF_ call of the same name; without the library they do nothing and
// answer null or 0 (the failure is logged once), so text is simply not drawn.
#pragma once

#include <SDL_ttf.h>

namespace rt::ttf {

// Loads the library and starts it (TTF_Init). False, logged once, when either fails.
bool start();
// Whether the library is loaded and started.
bool started();

TTF_Font* OpenFontIndex(const char* file, int pointSize, long index);
void CloseFont(TTF_Font* font);
long FontFaces(const TTF_Font* font);
const char* FontFaceFamilyName(const TTF_Font* font);
const char* FontFaceStyleName(const TTF_Font* font);
int FontHeight(const TTF_Font* font);
int FontLineSkip(const TTF_Font* font);
int SizeUTF8(TTF_Font* font, const char* text, int* w, int* h);
SDL_Surface* RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color colour);
void SetFontOutline(TTF_Font* font, int outline);

}  // namespace rt::ttf
