// The pictures the manifest names, their SVG sources and the PNGs the build draws from them.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace art_test {

struct ListedPicture {
    std::string path;  // "main/title_bg.png"
    int width = 0, height = 0;
};

// Every picture line of the manifest file, in order, each path once.
std::vector<ListedPicture> readManifest(const std::string& file);

std::string sourceDir();
std::string builtDir();
std::string sourceOf(const std::string& picture);  // its .svg under the art sources
std::string builtOf(const std::string& picture);   // its .png in the build's art folder

// The width, height and optional anchor ("data-anchor") stated on a source's root element.
struct SourceHeader {
    bool read = false;
    int width = 0, height = 0;
    bool hasAnchor = false;
    double anchorX = 0, anchorY = 0;
};
SourceHeader readSourceHeader(const std::string& svgFile);

// The built picture decoded as RGBA (the caller frees it), or nullptr.
SDL_Surface* loadBuilt(const std::string& picture);
// The alpha of a pixel, 0 outside the picture.
int alphaAt(SDL_Surface* surface, int x, int y);

}  // namespace art_test
