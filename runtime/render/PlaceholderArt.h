// Placeholder art for pictures missing from the asset folder: a flat panel in the colour of the
// picture's folder, a darker frame and the file's base name, sized from the picture manifest.
// The stand-in widgets draw their labelled panels with the same look.
#pragma once

#include <string>

#include "runtime/base/Types.h"

struct SDL_Surface;

namespace rt {

class PlaceholderArt {
  public:
    // Side of the placeholder of a picture that the manifest does not list.
    static constexpr int kDefaultSide = 64;

    // The placeholder's size: the manifest's entry, else 64 x 64.
    static void sizeFor(const std::string& picture, int* width, int* height);
    // A new RGBA surface standing in for a picture; logs once per picture name, saying what was
    // wrong with it ("is missing", "cannot be read ...").
    static SDL_Surface* makeForPicture(const std::string& picture, const std::string& problem = "is missing");
    // A new RGBA panel: fill, darker frame, and the caption ("\n" separates lines) centred on it,
    // shrunk to fit. Sides are clamped to 1..4096.
    static SDL_Surface* makePanel(int width, int height, const Color3B& fill, const std::string& caption);
};

}  // namespace rt
