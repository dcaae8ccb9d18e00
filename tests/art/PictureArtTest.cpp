// The game's art: every source is drawn at its manifest size, every source has its picture in
// the build, no source lacks a manifest line, and how much of the manifest is drawn.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "ArtCatalogue.h"

namespace {

namespace fs = std::filesystem;
using namespace art_test;

// Checks the art from both ends. Three of the tests walk the manifest and pass over a picture with
// no source, so art still to be drawn does not fail them; the last walks the source folder and
// catches a source that no manifest line names. They share no state: each reads the manifest
// afresh through this helper, so they can run in any order.
std::vector<ListedPicture> manifest() { return readManifest(std::string(TARNWICK_ASSETS) + "/pictures.txt"); }

TEST(PictureArt, SourcesStateTheManifestSize) {
    int drawn = 0;
    const auto pictures = manifest();
    for (const ListedPicture& p : pictures) {
        if (!fs::exists(sourceOf(p.path))) continue;
        ++drawn;
        SourceHeader h = readSourceHeader(sourceOf(p.path));
        // Stops the test here, since the sizes below mean nothing when the header was not read; a
        // wrong size is only noted and the walk goes on.
        ASSERT_TRUE(h.read) << p.path << ": its source has no width and height";
        EXPECT_EQ(h.width, p.width) << p.path;
        EXPECT_EQ(h.height, p.height) << p.path;
    }
    std::printf("art: %d of %zu pictures have a source\n", drawn, pictures.size());
    // A wrong source folder would skip every picture and pass without this count.
    EXPECT_GT(drawn, 0) << "no art sources under " << sourceDir();
}

TEST(PictureArt, EverySourceIsRasterisedAtItsSizeAndShowsSomething) {
    for (const ListedPicture& p : manifest()) {
        if (!fs::exists(sourceOf(p.path))) continue;
        SDL_Surface* png = loadBuilt(p.path);
        ASSERT_NE(png, nullptr) << p.path << " was not drawn into " << builtDir();
        EXPECT_EQ(png->w, p.width) << p.path;
        EXPECT_EQ(png->h, p.height) << p.path;
        bool visible = false;
        // Samples every second pixel of every second row and stops at the first with alpha above
        // 0. A 5 x 5 picture is looked at in columns and rows 0, 2 and 4, so at most 9 pixels.
        for (int y = 0; y < png->h && !visible; y += 2)
            for (int x = 0; x < png->w && !visible; x += 2) visible = alphaAt(png, x, y) > 0;
        EXPECT_TRUE(visible) << p.path << " is empty";
        SDL_FreeSurface(png);
    }
}

// The game reads the QOI beside each drawn picture: it must hold the PNG's very pixels.
TEST(PictureArt, EveryPictureHasItsFastFormWithTheSamePixels) {
    for (const ListedPicture& p : manifest()) {
        if (!fs::exists(sourceOf(p.path))) continue;
        const std::string png = builtOf(p.path);
        const std::string qoi = png.substr(0, png.size() - 4) + ".qoi";
        SDL_Surface* fromPng = loadBuilt(p.path);
        SDL_Surface* decoded = IMG_Load(qoi.c_str());
        // RGBA32 fixes the byte order at four bytes a pixel, whatever format the decoder chose,
        // which the byte comparison below relies on.
        SDL_Surface* fromQoi = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        ASSERT_NE(fromQoi, nullptr) << qoi << " was not written or cannot be read";
        ASSERT_NE(fromPng, nullptr) << png;
        ASSERT_EQ(fromQoi->w, fromPng->w) << qoi;
        ASSERT_EQ(fromQoi->h, fromPng->h) << qoi;
        bool same = true;
        // Goes row by row because a pitch can be wider than the pixels: padding bytes may differ
        // between two equal pictures.
        for (int y = 0; y < fromPng->h && same; ++y)
            same = std::memcmp(static_cast<const char*>(fromPng->pixels) + y * fromPng->pitch,
                               static_cast<const char*>(fromQoi->pixels) + y * fromQoi->pitch,
                               static_cast<size_t>(fromPng->w) * 4) == 0;
        EXPECT_TRUE(same) << qoi << " differs from " << png;
        SDL_FreeSurface(fromPng);
        SDL_FreeSurface(fromQoi);
        SDL_FreeSurface(decoded);
    }
}

TEST(PictureArt, EverySourceDrawsAPictureTheManifestNames) {
    std::map<std::string, bool> listed;
    for (const ListedPicture& p : manifest()) listed[p.path] = true;
    ASSERT_TRUE(fs::is_directory(sourceDir()));
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir())) {
        if (entry.path().extension() != ".svg") continue;
        std::string rel = fs::relative(entry.path(), sourceDir()).string();
        // Swaps the four characters of the extension, so "main/a.svg" is looked up as
        // "main/a.png".
        rel = rel.substr(0, rel.size() - 4) + ".png";
        EXPECT_TRUE(listed.count(rel)) << rel << " has a source but no line in the manifest";
    }
}

}  // namespace
