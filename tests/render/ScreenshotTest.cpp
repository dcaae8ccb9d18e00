// Headless screenshots: their size, known pixels, and byte-identical files for the same scene.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"

namespace {

using render_test::RenderFixture;
using render_test::ScratchFolder;

// The red layer supplies known pixels for the size tests, while the title and the outlined label
// put a picture and rendered text into the scene whose files are compared byte for byte.
class Screenshots : public RenderFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because the lines below add their nodes to the fixture's
        // scene.
        RenderFixture::SetUp();
        rt::ColorLayer* corner = rt::ColorLayer::create(rt::Color4B(255, 0, 0, 255), 64, 32);
        scene->addChild(corner);  // the bottom-left corner
        rt::Sprite* title = rt::Sprite::create("main/title_en.png");
        title->setPosition(rt::Vec2(320, 800));
        scene->addChild(title);
        rt::Label* label = rt::Label::createWithTTF("鍛冶屋 Smithy", rt::FontRegistry::kCjkFont, 30.0f);
        label->enableOutline(rt::Color4B::BLACK, 1);
        label->setPosition(rt::Vec2(320, 400));
        scene->addChild(label);
    }
    // Reads a written file back as RGBA so that rgbaPixelAt can check it. The loaded surface is
    // freed once it has been converted. The returned one belongs to the caller, who must free it.
    static SDL_Surface* load(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        SDL_Surface* rgba = rt::convertToRgba(raw);
        SDL_FreeSurface(raw);
        return rgba;
    }
    ScratchFolder folder_;
};

struct ShotSize {
    const char* name;
    // The first row asks for 0 x 0 and gets the view's frame size, 640 x 1136.
    int askedW, askedH;
    int width, height;
    int cornerW, cornerH;  // the 64 x 32 red corner, in pixels
};

class ScreenshotSizes : public Screenshots, public ::testing::WithParamInterface<ShotSize> {};

TEST_P(ScreenshotSizes, ScaleTheVisibleAreaToThePicture) {
    const ShotSize& c = GetParam();
    const std::string path = folder_.file("shot.png");
    ASSERT_TRUE(rt::saveScreenshot(path, c.askedW, c.askedH));
    SDL_Surface* shot = load(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, c.width);
    EXPECT_EQ(shot->h, c.height);
    const rt::Color4B red(255, 0, 0, 255), black(0, 0, 0, 255);
    // Surface rows count down from the top while the scene's y runs up, so the scene's bottom edge
    // is row height - 1.
    EXPECT_EQ(rt::rgbaPixelAt(shot, 0, c.height - 1), red);
    // The corner's far end is its top-right pixel. At half size that is (31, 552), since the red
    // covers columns 0 to 31 and rows 552 to 567.
    EXPECT_EQ(rt::rgbaPixelAt(shot, c.cornerW - 1, c.height - c.cornerH), red);
    // The black checks stay one pixel clear of the edge. At half size column 32 and row 551 are
    // skipped, and (33, 567) and (0, 550) are read.
    EXPECT_EQ(rt::rgbaPixelAt(shot, c.cornerW + 1, c.height - 1), black);
    EXPECT_EQ(rt::rgbaPixelAt(shot, 0, c.height - c.cornerH - 2), black);
    EXPECT_EQ(rt::rgbaPixelAt(shot, c.width - 1, 0), black);
    SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenshotSizes,
                         ::testing::Values(ShotSize{"ViewsFrameSize", 0, 0, 640, 1136, 64, 32},
                                           ShotSize{"HalfSize", 320, 568, 320, 568, 32, 16},
                                           ShotSize{"DoubleSize", 1280, 2272, 1280, 2272, 128, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screenshots, TheSameSceneGivesByteIdenticalFiles) {
    const std::string first = folder_.file("first.png"), second = folder_.file("second.png");
    ASSERT_TRUE(rt::saveScreenshot(first));
    // Nothing in the scene moves, so a difference after these frames would mean that time or frame
    // count had leaked into the picture or its file.
    frames(3);
    ASSERT_TRUE(rt::saveScreenshot(second));
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytesA((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
    const std::string bytesB((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
    // Two files that could not be opened would give two equal empty strings, so the size has to be
    // checked as well.
    EXPECT_GT(bytesA.size(), 1000u);
    EXPECT_EQ(bytesA, bytesB);
}

TEST_F(Screenshots, AWiderWindowShowsMoreDesignWidth) {
    director->getOpenGLView()->setFrameSize(1280.0f, 1136.0f);  // fixed height: 1280 design units wide
    SDL_Surface* shot = rt::renderScreenshot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    // One design unit is still one pixel in the wider window, so the corner stays 64 wide: column
    // 63 is red and column 65 black.
    EXPECT_EQ(rt::rgbaPixelAt(shot, 63, 1135), rt::Color4B(255, 0, 0, 255));
    EXPECT_EQ(rt::rgbaPixelAt(shot, 65, 1135), rt::Color4B(0, 0, 0, 255));
    SDL_FreeSurface(shot);
}

TEST_F(Screenshots, FlatColoursBlendByTheirOpacity) {
    rt::ColorLayer* white = rt::ColorLayer::create(rt::Color4B(255, 255, 255, 255), 100, 100);
    white->setPosition(rt::Vec2(400, 100));
    scene->addChild(white);
    // Added after the white square and laid exactly over it, so the veil is blended on top: 255 *
    // (1 - 128 / 255) = 127 in each colour channel.
    rt::ColorLayer* veil = rt::ColorLayer::create(rt::Color4B(0, 0, 0, 128), 100, 100);
    veil->setPosition(rt::Vec2(400, 100));
    scene->addChild(veil);
    SDL_Surface* shot = rt::renderScreenshot();
    EXPECT_TRUE(render_test::sameColor(designPixel(shot, 450, 150), rt::Color4B(127, 127, 127, 255)));
    SDL_FreeSurface(shot);
}

TEST_F(Screenshots, AnUnwritablePathOrSizeFailsWithALogLine) {
    EXPECT_FALSE(rt::saveScreenshot(folder_.file("no/such/folder/shot.png")));
    EXPECT_FALSE(rt::saveScreenshot(folder_.file("huge.png"), 100000, 10));
    // Both texts are looked for after the two calls, so these checks do not tie a text to one
    // particular call.
    EXPECT_TRUE(rt::LogSink::getInstance().contains("not written"));
    EXPECT_TRUE(rt::LogSink::getInstance().contains("refused"));
}

}  // namespace
