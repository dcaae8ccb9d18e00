// Sprites: swapping the picture (the content size follows it), parts of pictures, and mirroring
// as it shows on screen.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Sprite.h"

namespace {

using render_test::RenderFixture;
using render_test::ScratchFolder;
using rt::Sprite;

struct Swap {
    const char* name;
    // A function rather than a finished sprite, because the table is built before a test's set-up
    // has run. The sprite is made inside the test body.
    std::function<Sprite*()> make;
    rt::Size size;
    const char* picture;
};

class SpriteSwaps : public RenderFixture, public ::testing::WithParamInterface<Swap> {};

TEST_P(SpriteSwaps, LeaveTheSizeOfThePictureShownAndKeepPositionAndAnchor) {
    Sprite* sprite = GetParam().make();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), GetParam().size);
    EXPECT_EQ(sprite->getPictureName(), GetParam().picture);
}

// Gives a sprite a position and an anchor point of its own, so that the row using it can see
// whether both outlive a change of picture.
Sprite* placed(Sprite* s) {
    s->setPosition(rt::Vec2(100, 200));
    s->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    return s;
}

// Each row ends with the size and name of the last picture set. Sprites made without a picture, or
// with an empty file name, exist all the same, with size 0 x 0 and no name.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteSwaps,
    ::testing::Values(
        Swap{"FromFile", [] { return Sprite::create("test/wide.png"); }, {200, 50}, "test/wide.png"},
        Swap{"Empty", [] { return Sprite::create(); }, {0, 0}, ""},
        Swap{"EmptyThenFile",
             [] {
                 Sprite* s = Sprite::create();
                 s->setTexture("test/tall.png");
                 return s;
             },
             {40, 300},
             "test/tall.png"},
        Swap{"FileToFile",
             [] {
                 Sprite* s = placed(Sprite::create("test/wide.png"));
                 s->setTexture("test/square.png");
                 // An expectation inside the lambda still reports to the running test, as the
                 // lambda is called from its body.
                 EXPECT_EQ(s->getPosition(), rt::Vec2(100, 200));
                 EXPECT_EQ(s->getAnchorPoint(), rt::Vec2(0.5f, 0.0f));
                 return s;
             },
             {100, 100},
             "test/square.png"},
        Swap{"FileToTextureObject",
             [] {
                 Sprite* s = Sprite::create("test/wide.png");
                 // The name follows the texture object just as it follows a file name: the sprite
                 // then reports the file that the texture was created from.
                 s->setTexture(rt::Texture::createWithFile("test/button.png"));
                 return s;
             },
             {120, 60},
             "test/button.png"},
        Swap{"BetweenTwoTextureObjects",
             [] {
                 rt::Texture* normal = rt::Texture::createWithFile("test/button.png");
                 rt::Texture* pressed = rt::Texture::createWithFile("test/button_pushed.png");
                 Sprite* s = Sprite::createWithTexture(normal);
                 s->setTexture(pressed);
                 // Going back to the first texture must take effect too, so the row expects
                 // button.png and not button_pushed.png.
                 s->setTexture(normal);
                 return s;
             },
             {120, 60},
             "test/button.png"},
        Swap{"PartOfAPicture",
             [] { return Sprite::create("test/wide.png", rt::Rect(10, 5, 30, 20)); },
             {30, 20},
             "test/wide.png"},
        Swap{"RectThenWholePictureAgain",
             [] {
                 Sprite* s = Sprite::create("test/wide.png", rt::Rect(10, 5, 30, 20));
                 // The earlier rectangle must not outlast its picture. Were it kept, the size
                 // would stay 30 x 20 instead of becoming the full 100 x 100.
                 s->setTexture("test/square.png");
                 return s;
             },
             {100, 100},
             "test/square.png"},
        Swap{"EmptyName", [] { return Sprite::create(""); }, {0, 0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A 20 x 10 picture: red on the left, blue on the right, green in the top-left quarter.
class SpriteOnScreen : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        folder_.writePng("pic/sides.png", 20, 10, kRed, kBlue, kGreen);
        // From here on asset names are looked up in the scratch folder, so "pic/sides.png" means
        // the picture just written.
        useAssetRoot(folder_.path());
    }
    static constexpr rt::Color4B kRed{255, 0, 0, 255};
    static constexpr rt::Color4B kBlue{0, 0, 255, 255};
    static constexpr rt::Color4B kGreen{0, 255, 0, 255};
    ScratchFolder folder_;
};

struct Flip {
    const char* name;
    bool x, y;
    // The colours expected on screen at three sample points, after mirroring. With both flips the
    // green quarter moves to the bottom right, which is not sampled, and the top right shows the
    // red from the bottom left.
    rt::Color4B topLeft, bottomLeft, topRight;
};

class SpriteFlips : public SpriteOnScreen, public ::testing::WithParamInterface<Flip> {};

// Mirroring must swap the colours inside the sprite's area and leave the area alone.
TEST_P(SpriteFlips, MirrorThePictureInPlace) {
    const Flip& c = GetParam();
    Sprite* sprite = Sprite::create("pic/sides.png");
    sprite->setScale(10.0f);  // 200 x 100 on screen, centred at (320, 568)
    sprite->setPosition(rt::Vec2(320, 568));
    sprite->setFlippedX(c.x);
    sprite->setFlippedY(c.y);
    scene->addChild(sprite);
    SDL_Surface* frame = render();
    // Design coordinates run upwards, so y = 600 lies in the upper half of the sprite, whose
    // centre is 568, and y = 530 in the lower half. Likewise x = 240 is left of the centre at 320
    // and x = 400 right of it.
    EXPECT_EQ(designPixel(frame, 240, 600), c.topLeft);
    EXPECT_EQ(designPixel(frame, 240, 530), c.bottomLeft);
    EXPECT_EQ(designPixel(frame, 400, 600), c.topRight);
    EXPECT_EQ(designPixel(frame, 100, 568), rt::Color4B(0, 0, 0, 255));  // outside: untouched
    // The default anchor is the centre, so the box starts at 320 - 100 = 220 and 568 - 50 = 518,
    // whichever way the picture is flipped.
    EXPECT_EQ(sprite->getBoundingBox(), rt::Rect(220, 518, 200, 100));
    SDL_FreeSurface(frame);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpriteFlips,
    ::testing::Values(Flip{"None", false, false, {0, 255, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}},
                      Flip{"X", true, false, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}},
                      Flip{"Y", false, true, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                      Flip{"Both", true, true, {0, 0, 255, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteOnScreen, ColourMultipliesThePictureAndOpacityBlendsItOverWhatLiesBelow) {
    // The white ground goes in first so that it lies below the sprite and gives the blending
    // something to show through.
    scene->addChild(rt::ColorLayer::create(rt::Color4B(255, 255, 255, 255)));
    scene->addChild(rt::Sprite::create());  // a sprite without a picture draws nothing
    Sprite* sprite = Sprite::create("pic/sides.png");
    sprite->setScale(10.0f);
    sprite->setPosition(rt::Vec2(320, 568));
    // The tint multiplies channel by channel: the green quarter stays (0, 255, 0), while the red
    // part loses its only channel and becomes black.
    sprite->setColor(rt::Color3B(0, 255, 0));
    sprite->setOpacity(128);
    scene->addChild(sprite);
    SDL_Surface* frame = render();
    // At opacity 128 the white ground adds 255 * 127 / 255 = 127 to each channel. Over the tinted
    // green that gives (127, 255, 127), and over the black that the red has become, (127, 127,
    // 127).
    EXPECT_TRUE(render_test::sameColor(designPixel(frame, 240, 600), rt::Color4B(127, 255, 127, 255)));
    EXPECT_TRUE(render_test::sameColor(designPixel(frame, 240, 530), rt::Color4B(127, 127, 127, 255)));
    // The sprite covers x = 220 to 420, so this point shows the bare white ground and also that
    // the empty sprite painted nothing.
    EXPECT_EQ(designPixel(frame, 100, 568), rt::Color4B(255, 255, 255, 255));
    SDL_FreeSurface(frame);
}

}  // namespace
