/*
 * Looks up SDL2_ttf's functions at run time, keeps them in one table and forwards calls through
 * it. `loaded` fills the table on first use, `start` initialises the library, and `running` hands
 * out the table only when both have succeeded. The forwarding functions all ask `running` first,
 * so a call made before `start` returns a neutral value instead of jumping through a null pointer.
 */
#include "runtime/render/TtfLibrary.h"

#include <SDL.h>

#include <string>

#include "runtime/platform/LibraryLoader.h"
#include "runtime/platform/Log.h"

namespace rt::ttf {

namespace {

constexpr const char* kWhat = "Fonts";
constexpr const char* kNoText = "text is not drawn";

// Each pointer type has to match the C declaration of its TTF_ function: symbols are found by name
// alone, so a wrong signature would go unnoticed until the call.
struct Library {
    int (*Init)();
    int (*WasInit)();
    TTF_Font* (*OpenFontIndex)(const char*, int, long);
    void (*CloseFont)(TTF_Font*);
    long (*FontFaces)(const TTF_Font*);
    const char* (*FontFaceFamilyName)(const TTF_Font*);
    const char* (*FontFaceStyleName)(const TTF_Font*);
    int (*FontHeight)(const TTF_Font*);
    int (*FontLineSkip)(const TTF_Font*);
    int (*SizeUTF8)(TTF_Font*, const char*, int*, int*);
    SDL_Surface* (*RenderUTF8_Blended)(TTF_Font*, const char*, SDL_Color);
    void (*SetFontOutline)(TTF_Font*, int);
};

template <typename Function>
bool resolve(void* library, const char* name, Function* out) {
    return library_loader::resolve(library, name, out, kWhat, kNoText);
}

// All or nothing: the && chain stops at the first symbol that is not found, and `loaded` then
// never hands out the half-filled table.
bool load(Library* t) {
    void* library = library_loader::open({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, kWhat, kNoText);
    if (!library) return false;
    return resolve(library, "TTF_Init", &t->Init) && resolve(library, "TTF_WasInit", &t->WasInit) &&
           resolve(library, "TTF_OpenFontIndex", &t->OpenFontIndex) &&
           resolve(library, "TTF_CloseFont", &t->CloseFont) && resolve(library, "TTF_FontFaces", &t->FontFaces) &&
           resolve(library, "TTF_FontFaceFamilyName", &t->FontFaceFamilyName) &&
           resolve(library, "TTF_FontFaceStyleName", &t->FontFaceStyleName) &&
           resolve(library, "TTF_FontHeight", &t->FontHeight) &&
           resolve(library, "TTF_FontLineSkip", &t->FontLineSkip) && resolve(library, "TTF_SizeUTF8", &t->SizeUTF8) &&
           resolve(library, "TTF_RenderUTF8_Blended", &t->RenderUTF8_Blended) &&
           resolve(library, "TTF_SetFontOutline", &t->SetFontOutline);
}

// Static initialisation runs `load` once per process and remembers the result, so a failed load is
// not repeated. `library` has to be declared before `ok`, whose initialiser fills it.
const Library* loaded() {
    static Library library{};
    static const bool ok = load(&library);
    return ok ? &library : nullptr;
}

// The library once started; null before `start` succeeded.
const Library* running() {
    const Library* t = loaded();
    return t && t->WasInit() > 0 ? t : nullptr;
}

}  // namespace

bool start() {
    const Library* t = loaded();
    if (!t) return false;
    // SDL_ttf counts its initialisations, so Init is skipped when the count is already above 0 and
    // repeated starts do not raise it. A failed Init is not remembered; a later call tries again.
    if (t->WasInit() == 0 && t->Init() != 0) {
        warnOnce("Fonts.start", std::string("SDL_ttf could not start: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool started() {
    return running() != nullptr;
}

// Null means either that the library is not running or that SDL_ttf could not open the font;
// `started` tells the two apart.
TTF_Font* OpenFontIndex(const char* file, int pointSize, long index) {
    const Library* t = running();
    return t ? t->OpenFontIndex(file, pointSize, index) : nullptr;
}

void CloseFont(TTF_Font* font) {
    if (const Library* t = running(); t && font) t->CloseFont(font);
}

// 0 without a font or library, so a loop over the faces simply does not run.
long FontFaces(const TTF_Font* font) {
    const Library* t = running();
    return t && font ? t->FontFaces(font) : 0;
}

// The string belongs to the font: copy it if it has to outlast `CloseFont`.
const char* FontFaceFamilyName(const TTF_Font* font) {
    const Library* t = running();
    return t && font ? t->FontFaceFamilyName(font) : nullptr;
}

const char* FontFaceStyleName(const TTF_Font* font) {
    const Library* t = running();
    return t && font ? t->FontFaceStyleName(font) : nullptr;
}

int FontHeight(const TTF_Font* font) {
    const Library* t = running();
    return t && font ? t->FontHeight(font) : 0;
}

int FontLineSkip(const TTF_Font* font) {
    const Library* t = running();
    return t && font ? t->FontLineSkip(font) : 0;
}

// -1 is also SDL_ttf's own error value. When the library is not running, `w` and `h` are left
// untouched, so callers preset them, as `TextLayout::measure` does with 0.
int SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    const Library* t = running();
    return t && font ? t->SizeUTF8(font, text, w, h) : -1;
}

// The caller owns the returned surface and frees it with SDL_FreeSurface.
SDL_Surface* RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color colour) {
    const Library* t = running();
    return t && font ? t->RenderUTF8_Blended(font, text, colour) : nullptr;
}

// The outline stays on the font until changed and affects measuring as well as drawing, so a
// caller sets it back to 0 after use.
void SetFontOutline(TTF_Font* font, int outline) {
    if (const Library* t = running(); t && font) t->SetFontOutline(font, outline);
}

}  // namespace rt::ttf
