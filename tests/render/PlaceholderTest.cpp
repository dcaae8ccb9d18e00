// Placeholder art: its size from the picture manifest, the manifest's format and what a damaged
// manifest does, and how the panel looks.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "runtime/render/PlaceholderArt.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Sprite.h"
#include "support/CaseName.h"

namespace {

using render_test::RenderFixture;
using rt::PictureManifest;

// Looks pictures up by name and checks the size, colour and log lines that result when there is no
// image file. The size cases read the manifest of the asset folder, while the Manifest tests
// replace its content with their own text through loadFromText. The manifest is a single shared
// object, so that fixture reloads it after each test to keep the text from leaking into the next.
// The log is shared too, and the base fixture empties it before a test starts, which the checks on
// messages rely on.
struct PlaceholderSize {
    const char* picture;
    float width, height;
};

class PlaceholderSizes : public RenderFixture, public ::testing::WithParamInterface<PlaceholderSize> {};

TEST_P(PlaceholderSizes, ComeFromTheShippedManifestOrTheDefault) {
    rt::Sprite* sprite = rt::Sprite::create(GetParam().picture);
    ASSERT_NE(sprite, nullptr);
    // Guards the table itself: a row whose picture exists as a real file would be measuring that
    // file instead.
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), rt::Size(GetParam().width, GetParam().height));
    // The sprite keeps the name it was asked for, even though no such file was loaded.
    EXPECT_EQ(sprite->getPictureName(), GetParam().picture);
}

// The last two rows expect the default of 64 x 64, one inside a folder and one without a folder.
// Test names may hold only letters, digits and underscores, so a path has to be converted first.
INSTANTIATE_TEST_SUITE_P(Table, PlaceholderSizes,
                         ::testing::Values(PlaceholderSize{"main/title_bg.png", 640, 1136},
                                           PlaceholderSize{"main/logo.png", 400, 300},
                                           PlaceholderSize{"test/tall.png", 40, 300},
                                           PlaceholderSize{"test/not_listed.png", 64, 64},
                                           PlaceholderSize{"nowhere.png", 64, 64}),
                         [](const auto& info) { return caseName(info.param.picture); });

class Manifest : public RenderFixture {
  protected:
    void TearDown() override {
        PictureManifest::getInstance().reload();
        RenderFixture::TearDown();
    }
    static PictureManifest& manifest() { return PictureManifest::getInstance(); }
    static bool size(const std::string& picture, int* w, int* h) {
        return manifest().findSize(picture, w, h);
    }
};

struct ManifestLine {
    const char* name;
    const char* line;
    // True if the line takes effect without a log entry, false if it is skipped and logged.
    bool accepted;
};

class ManifestLines : public Manifest, public ::testing::WithParamInterface<ManifestLine> {};

TEST_P(ManifestLines, AreTakenOrSkippedWithTheLineNumber) {
    const ManifestLine& c = GetParam();
    manifest().loadFromText(std::string("# header\n\n") + c.line + "\nlast.png 5 6\n", "pictures.txt");
    int w = 0, h = 0;
    EXPECT_TRUE(size("last.png", &w, &h)) << "a bad line must not stop the rest";
    EXPECT_EQ(rt::LogSink::getInstance().contains("pictures.txt:3:"), !c.accepted);
    // Covers both kinds of line. An accepted picture brings the count to 2 together with last.png;
    // an accepted folder leaves the count at 1 but moves x/ away from the default grey of 128.
    const bool foundSome =
        manifest().pictureCount() == 2 || manifest().folderColor("x/a.png") != rt::Color3B(128, 128, 128);
    EXPECT_EQ(foundSome, c.accepted);
}

// The limits lie between 4096 and 4097 for a side and above 255 for a colour. The number in
// HugeNumber doesn't fit into 64 bits either, so it must be refused rather than wrapped round to
// something that looks valid.
INSTANTIATE_TEST_SUITE_P(
    Table, ManifestLines,
    ::testing::Values(
        ManifestLine{"Picture", "a/b.png 10 20", true},
        ManifestLine{"TrailingComment", "a/b.png 10 20 # the banner", true},
        ManifestLine{"Folder", "folder x/ 1 2 3", true}, ManifestLine{"LargestSide", "a/b.png 4096 1", true},
        ManifestLine{"TooLarge", "a/b.png 4097 10", false}, ManifestLine{"Zero", "a/b.png 0 10", false},
        ManifestLine{"Negative", "a/b.png -5 10", false}, ManifestLine{"Fraction", "a/b.png 10.5 10", false},
        ManifestLine{"Junk", "a/b.png ten 10", false},
        ManifestLine{"HugeNumber", "a/b.png 99999999999999999999 1", false},
        ManifestLine{"MissingHeight", "a/b.png 10", false},
        ManifestLine{"ExtraField", "a/b.png 10 20 30", false},
        ManifestLine{"ColourAbove255", "folder x/ 1 2 256", false},
        ManifestLine{"ColourMissing", "folder x/ 1 2", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manifest, TheLongestFolderPrefixGivesTheColour) {
    manifest().loadFromText("folder main/ 10 10 10\nfolder main/talk/ 20 20 20\nfolder mainx 30 30 30\n",
                            "m");
    EXPECT_EQ(manifest().folderColor("main/talk/bar.png"), rt::Color3B(20, 20, 20));
    EXPECT_EQ(manifest().folderColor("main/logo.png"), rt::Color3B(10, 10, 10));
    // The prefix is compared as plain text: "mainx" has no slash at its end and so matches a file
    // name that merely starts with it.
    EXPECT_EQ(manifest().folderColor("mainxy.png"), rt::Color3B(30, 30, 30));
    EXPECT_EQ(manifest().folderColor("other/a.png"), rt::Color3B(128, 128, 128));
}

TEST_F(Manifest, ALaterLineForTheSamePictureWins) {
    // Both lines are valid, so the second replaces the first instead of being skipped as a
    // duplicate.
    manifest().loadFromText("a.png 10 10\na.png 30 40\n", "m");
    int w = 0, h = 0;
    ASSERT_TRUE(size("a.png", &w, &h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 40);
}

TEST_F(Manifest, APanelHasADarkerFrameAroundItsFolderColourAndIsLoggedOncePerName) {
    manifest().loadFromText("folder ui/ 200 100 50\nui/plate.png 120 80\n", "m");
    rt::Texture* first = rt::Texture::createWithFile("ui/plate.png");
    // Asks for the same name a second time, for the check below that it is logged once.
    rt::Texture::createWithFile("ui/plate.png");
    EXPECT_EQ(first->getPixelsWide(), 120);
    // The frame is 55 per cent of the folder's colour, rounded down: 200 gives 110, 100 gives 55
    // and 50 gives 27.
    EXPECT_EQ(first->pixelAt(0, 0), rt::Color4B(110, 55, 27, 255));    // the frame
    EXPECT_EQ(first->pixelAt(10, 5), rt::Color4B(200, 100, 50, 255));  // the panel, clear of the name
    bool nameWritten = false;
    // Searches a box round the panel's middle, well clear of the frame, for any pixel that isn't
    // the panel's colour. The exact shape of the letters is left open, so a change of font doesn't
    // break the test.
    for (int x = 20; x < 100 && !nameWritten; ++x)
        for (int y = 30; y < 50 && !nameWritten; ++y)
            nameWritten = first->pixelAt(x, y) != rt::Color4B(200, 100, 50, 255);
    EXPECT_TRUE(nameWritten);
    EXPECT_EQ(rt::LogSink::getInstance().count("picture ui/plate.png is missing"), 1u);
}

TEST_F(Manifest, TinyPanelsAreDrawnWithoutAName) {
    SDL_Surface* tiny = rt::PlaceholderArt::makePanel(3, 2, rt::Color3B(0, 0, 0), "name");
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->w, 3);
    EXPECT_EQ(tiny->h, 2);
    // makePanel hands the surface over to the caller, who has to free it.
    SDL_FreeSurface(tiny);
    // Sides outside the range are clamped rather than refused: 0 becomes 1 and 99999 becomes 4096,
    // the largest side the manifest accepts as well.
    SDL_Surface* clamped = rt::PlaceholderArt::makePanel(0, 99999, rt::Color3B(0, 0, 0), "");
    EXPECT_EQ(clamped->w, 1);
    EXPECT_EQ(clamped->h, 4096);
    SDL_FreeSurface(clamped);
}

}  // namespace
