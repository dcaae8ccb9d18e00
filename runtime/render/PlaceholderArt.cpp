#include "runtime/render/PlaceholderArt.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/platform/Log.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/render/PictureManifest.h"
#include "runtime/render/SurfaceOps.h"
#include "runtime/render/TextLayout.h"

namespace rt {

namespace {

std::string baseName(const std::string& path) {
    // Either kind of slash ends a folder; a path that ends in one gives an empty name and so a
    // panel without a caption.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps 55 percent of a channel, so 200 becomes 110; the product is computed as int and does not
// overflow the byte.
uint8_t darker(uint8_t c) {
    return static_cast<uint8_t>(c * 55 / 100);
}

}  // namespace

void PlaceholderArt::sizeFor(const std::string& picture, int* width, int* height) {
    if (!PictureManifest::getInstance().findSize(picture, width, height)) {
        *width = kDefaultSide;
        *height = kDefaultSide;
    }
}

SDL_Surface* PlaceholderArt::makeForPicture(const std::string& picture, const std::string& problem) {
    int w = 0, h = 0;
    const bool listed = PictureManifest::getInstance().findSize(picture, &w, &h);
    if (!listed) w = h = kDefaultSide;
    // The key holds the picture alone, so a second, different problem with the same picture is not
    // logged.
    warnOnce("placeholder:" + picture, "picture " + picture + " " + problem + ": drawn as a " +
                                           std::to_string(w) + "x" + std::to_string(h) + " placeholder" +
                                           (listed ? "" : " (not in pictures.txt)"));
    int alpha = 0;
    if (PictureManifest::getInstance().findShade(picture, &alpha)) {
        // A dim stands in as what it is: black the screen beneath shows through.
        SDL_Surface* shade = createRgbaSurface(std::clamp(w, 1, PictureManifest::kMaxSide),
                                               std::clamp(h, 1, PictureManifest::kMaxSide));
        if (shade)
            fillRgbaRect(shade, 0, 0, shade->w, shade->h, Color4B(0, 0, 0, static_cast<uint8_t>(alpha)));
        return shade;
    }
    return makePanel(w, h, PictureManifest::getInstance().folderColor(picture), baseName(picture));
}

SDL_Surface* PlaceholderArt::makePanel(int width, int height, const Color3B& fill,
                                       const std::string& caption) {
    width = std::clamp(width, 1, PictureManifest::kMaxSide);
    height = std::clamp(height, 1, PictureManifest::kMaxSide);
    SDL_Surface* panel = createRgbaSurface(width, height);
    if (!panel) return nullptr;

    const Color4B frameColor(darker(fill.r), darker(fill.g), darker(fill.b), 255);
    fillRgbaRect(panel, 0, 0, width, height, frameColor);
    // One 32nd of the shorter side, from 1 to 4 pixels: a 64 x 64 panel gets 2, a 640 x 1136 one
    // gets 4 instead of 20.
    const int frame = std::clamp(std::min(width, height) / 32, 1, 4);
    fillRgbaRect(panel, frame, frame, width - 2 * frame, height - 2 * frame, Color4B(fill, 255));

    // A 64 x 64 panel with its frame of 2 leaves 56 x 58 pixels for the caption.
    const int roomWidth = width - 2 * frame - 4;
    const int roomHeight = height - 2 * frame - 2;
    if (caption.empty() || roomWidth < 8 || roomHeight < 6) return panel;

    const int lineCount = 1 + static_cast<int>(std::count(caption.begin(), caption.end(), '\n'));
    // Weighted brightness of the fill, 0..255: the neutral grey gives 128, which is not above 140,
    // so its caption is white.
    const int luminance = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000;
    TextStyle style;
    style.fontFile = FontRegistry::kLatinFont;
    style.color = luminance > 140 ? Color4B(30, 30, 30, 255) : Color4B(255, 255, 255, 255);
    style.hAlignment = TextHAlignment::CENTER;
    // Start from a size that fits the height, then shrink until the widest line fits.
    int size = std::clamp(roomHeight * 3 / (4 * lineCount), 6, 24);
    style.fontSize = static_cast<float>(size);
    TextLayout layout(caption, style);
    // With 58 pixels of height, one line starts at 24 (43 before clamping) and two lines at 21. At
    // size 6 the loop stops, so a caption that is still too wide is drawn anyway and x can be
    // negative.
    while (size > 6 && (layout.size().width > roomWidth || layout.size().height > roomHeight)) {
        style.fontSize = static_cast<float>(--size);
        layout = TextLayout(caption, style);
    }
    if (SDL_Surface* text = layout.render()) {
        const int x = (width - text->w) / 2;
        const int y = (height - text->h) / 2;
        blendRgbaOver(panel, text, x, y);
        SDL_FreeSurface(text);
    }
    return panel;
}

}  // namespace rt
