// A dim listed as a shade stands in as plain black at its opacity, so the screen beneath it shows
// through; a shade line without a valid opacity is skipped like any bad line.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "runtime/platform/Log.h"
#include "runtime/render/PictureManifest.h"
#include "runtime/render/Texture.h"

namespace {

using render_test::RenderFixture;
using rt::PictureManifest;

class PlaceholderShade : public RenderFixture {
  protected:
    void TearDown() override {
        PictureManifest::getInstance().reload();
        RenderFixture::TearDown();
    }
};

TEST_F(PlaceholderShade, IsPlainBlackAtItsOpacityWithoutFrameOrName) {
    PictureManifest::getInstance().loadFromText("folder ui/ 200 100 50\nui/dim.png 64 48 shade 150\n", "m");
    int alpha = 0;
    ASSERT_TRUE(PictureManifest::getInstance().findShade("ui/dim.png", &alpha));
    EXPECT_EQ(alpha, 150);
    rt::Texture* dim = rt::Texture::createWithFile("ui/dim.png");
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getPixelsWide(), 64);
    EXPECT_EQ(dim->getPixelsHigh(), 48);
    for (int x : {0, 31, 63})
        for (int y : {0, 24, 47}) EXPECT_EQ(dim->pixelAt(x, y), rt::Color4B(0, 0, 0, 150));
}

TEST_F(PlaceholderShade, LinesWithoutAValidOpacityAreSkipped) {
    const char* bad[] = {"ui/dim.png 64 48 shade", "ui/dim.png 64 48 shade 256", "ui/dim.png 64 48 shade x",
                         "ui/dim.png 64 48 tint 10"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        rt::LogSink::getInstance().clear();
        PictureManifest::getInstance().loadFromText(std::string(line) + "\n", "m");
        int w = 0, h = 0, alpha = 0;
        EXPECT_FALSE(PictureManifest::getInstance().findSize("ui/dim.png", &w, &h));
        EXPECT_FALSE(PictureManifest::getInstance().findShade("ui/dim.png", &alpha));
        EXPECT_TRUE(rt::LogSink::getInstance().contains("m:1:"));
    }
}

}  // namespace
