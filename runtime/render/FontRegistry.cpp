/*
 * Turns a font name into an open font in two remembered steps: the name is resolved to a file and
 * face, then that face is opened at a pixel size. Resolving tries the asset folder first, then the
 * installed CJK or Latin candidates, and keeps a file only after a trial open or a match on its
 * face names.
 */
#include "runtime/render/FontRegistry.h"


#include <algorithm>
#include <cstring>

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/render/SdlSystem.h"
#include "runtime/render/TtfLibrary.h"

namespace rt {

namespace {

// Debian ships the mono CJK faces in their own collection on some releases and inside the sans
// collection on others; the face is picked by name, not by its place in the file.
const char* const kCjkCollections[] = {
    "/usr/share/fonts/opentype/noto/NotoSansMonoCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};
const char* const kCjkFamily = "Noto Sans Mono CJK JP";
// Liberation Serif first: it is as narrow as the game's own Latin face, so dialogue lines written
// for the game's boxes fit them; DejaVu Serif runs about a quarter wider.
const char* const kLatinFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The size 16 serves only the trial; the handle is closed at once, and getFont opens the face
// again at the size asked for.
bool fileOpens(const std::string& path, long index) {
    TTF_Font* f = ttf::OpenFontIndex(path.c_str(), 16, index);
    if (!f) return false;
    ttf::CloseFont(f);
    return true;
}

}  // namespace

FontRegistry& FontRegistry::getInstance() {
    static FontRegistry registry;
    return registry;
}

FontRegistry::~FontRegistry() {
    closeAll();
}

// Pointers handed out by getFont are dead after this, so callers must ask again. What resolve has
// remembered stays.
void FontRegistry::closeAll() {
    // A null entry stands for a face that failed to open.
    for (auto& entry : fonts_)
        if (entry.second) ttf::CloseFont(entry.second);
    fonts_.clear();
}

FontRegistry::Source FontRegistry::resolve(const std::string& fontFile) {
    // Remembered per asset folder: pointing the assets elsewhere looks the fonts up afresh.
    const std::string key = FileUtils::getInstance().getAssetRoot() + '\n' + fontFile;
    auto it = sources_.find(key);
    if (it != sources_.end()) return it->second;
    Source s = resolveUncached(fontFile);
    // Fallbacks are remembered like direct hits, so the warnings of a search are not repeated for
    // the same folder and name.
    sources_[key] = s;
    return s;
}

FontRegistry::Source FontRegistry::resolveUncached(const std::string& fontFile) {
    if (!SdlSystem::ensureFonts()) return {};
    FileUtils& files = FileUtils::getInstance();
    if (!fontFile.empty() && files.isFileExist(fontFile)) {
        std::string path = files.fullPathForFilename(fontFile);
        if (fileOpens(path, 0)) return {path, 0, true};
        rt::warn("font %s cannot be read: using an installed font instead", fontFile.c_str());
    }
    // An asset file that exists but does not open also arrives here, so a broken CJK file still
    // gets a CJK face before the Latin one is tried.
    if (fontFile == kCjkFont || fontFile == kKoreanFont) {
        Source s = systemCjk();
        if (s.found) return s;
        rt::warn("font %s: no installed %s face found, using the Latin font", fontFile.c_str(), kCjkFamily);
    } else if (fontFile != kLatinFont) {
        rt::warn("font %s is not one the game ships: using the Latin font", fontFile.c_str());
    }
    Source latin = systemLatin();
    if (!latin.found) warnOnce("no-latin-font", "no installed Latin font found: text is not drawn");
    return latin;
}

FontRegistry::Source FontRegistry::systemCjk() {
    for (const char* path : kCjkCollections) {
        // Face 0 is opened just to learn how many faces the collection holds.
        TTF_Font* first = ttf::OpenFontIndex(path, 16, 0);
        if (!first) continue;
        const long faces = ttf::FontFaces(first);
        ttf::CloseFont(first);
        for (long i = 0; i < faces; ++i) {
            TTF_Font* f = ttf::OpenFontIndex(path, 16, i);
            if (!f) continue;
            const char* family = ttf::FontFaceFamilyName(f);
            const char* style = ttf::FontFaceStyleName(f);
            // Compared before the close below, because both strings belong to the open font.
            const bool match =
                family && style && std::strcmp(family, kCjkFamily) == 0 && std::strcmp(style, "Regular") == 0;
            ttf::CloseFont(f);
            if (match) return {path, i, true};
        }
    }
    return {};
}

FontRegistry::Source FontRegistry::systemLatin() {
    for (const char* path : kLatinFiles)
        if (fileOpens(path, 0)) return {path, 0, true};
    return {};
}

TTF_Font* FontRegistry::getFont(const std::string& fontFile, int pixelSize) {
    Source s = resolve(fontFile);
    if (!s.found) return nullptr;
    // Clamped before the key is built, so requests for 600 and 900 share the one font at 512.
    const int size = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(s.path, s.faceIndex, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = ttf::OpenFontIndex(s.path.c_str(), size, s.faceIndex);
    if (!font) rt::warn("font %s at size %d cannot be opened: %s", s.path.c_str(), size, SDL_GetError());
    // A failed open is stored as null too: later calls return it without another try or warning
    // until closeAll.
    fonts_[key] = font;
    return font;
}

}  // namespace rt
