/*
 * Reads the list of pictures and finds, for each path in it, the SVG it is drawn from and the PNG
 * the build made. readManifest supplies the paths, sourceOf and builtOf turn them into file names,
 * and readSourceHeader and loadBuilt open those files. Failures come back as values: an empty
 * list, a header with `read` false, or a null surface, which alphaAt accepts.
 */
#include "ArtCatalogue.h"

#include <SDL_image.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "runtime/render/SdlSystem.h"
#include "runtime/render/SurfaceOps.h"

#ifndef TARNWICK_ART_SOURCES
#define TARNWICK_ART_SOURCES "assets/art"
#endif
#ifndef TARNWICK_ART_BUILT
#define TARNWICK_ART_BUILT "art"
#endif

namespace art_test {

std::vector<ListedPicture> readManifest(const std::string& file) {
    std::vector<ListedPicture> out;
    std::set<std::string> seen;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        ListedPicture p;
        // Blank lines, the "folder" heading and lines lacking two numbers are skipped.
        if (!(words >> p.path) || p.path == "folder" || !(words >> p.width >> p.height)) continue;
        if (seen.insert(p.path).second) out.push_back(p);
    }
    return out;
}

std::string sourceDir() { return TARNWICK_ART_SOURCES; }
std::string builtDir() { return TARNWICK_ART_BUILT; }

std::string sourceOf(const std::string& picture) {
    // Swaps the last four characters, so the path must end in an extension such as ".png".
    return sourceDir() + "/" + picture.substr(0, picture.size() - 4) + ".svg";
}
std::string builtOf(const std::string& picture) { return builtDir() + "/" + picture; }

SourceHeader readSourceHeader(const std::string& svgFile) {
    SourceHeader h;
    std::ifstream in(svgFile);
    std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t start = head.find("<svg");
    if (start == std::string::npos) return h;
    const std::string root = head.substr(start, head.find('>', start) - start);
    std::smatch m;
    // The leading space keeps "stroke-width" from matching as "width".
    static const std::regex width(R"( width="(\d+)\")"), height(R"( height="(\d+)\")"),
        anchor(R"( data-anchor="(-?[\d.]+) (-?[\d.]+)\")");
    if (!std::regex_search(root, m, width)) return h;
    h.width = std::stoi(m[1]);
    if (!std::regex_search(root, m, height)) return h;
    h.height = std::stoi(m[1]);
    // Set only once both sizes are found; the anchor stays optional.
    h.read = true;
    if (std::regex_search(root, m, anchor)) {
        h.hasAnchor = true;
        h.anchorX = std::stod(m[1]);
        h.anchorY = std::stod(m[2]);
    }
    return h;
}

SDL_Surface* loadBuilt(const std::string& picture) {
    rt::SdlSystem::ensureImages();
    SDL_Surface* decoded = IMG_Load(builtOf(picture).c_str());
    if (!decoded) return nullptr;
    SDL_Surface* rgba = rt::convertToRgba(decoded);
    // The converted copy is what the caller gets and frees.
    SDL_FreeSurface(decoded);
    return rgba;
}

int alphaAt(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    return rt::rgbaPixelAt(surface, x, y).a;
}

}  // namespace art_test
