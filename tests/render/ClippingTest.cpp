// Clipping: what a clipping node lets through, checked on the pixels of a rendered frame.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "runtime/render/MaskLayerStore.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/SoftwareTarget.h"
#include "runtime/render/SurfaceOps.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/ClippingNode.h"
#include "runtime/ui/Sprite.h"

namespace {

using render_test::RenderFixture;
using rt::ClippingNode;

const rt::Color4B kWhite(255, 255, 255, 255);
const rt::Color4B kBlack(0, 0, 0, 255);

class Clipping : public RenderFixture {
  protected:
    // A full-screen white layer: wherever the clip lets it through, the frame turns white.
    static rt::ColorLayer* flash() { return rt::ColorLayer::create(kWhite); }

    // Checks that the frame is white inside `white` (a little in from its edges) and black just
    // outside each edge.
    void expectWhiteExactly(const rt::Rect& white) {
        SDL_Surface* frame = render();
        const float in = 3.0f, out = 3.0f;
        for (float x : {white.getMinX() + in, white.getMidX(), white.getMaxX() - in})
            for (float y : {white.getMinY() + in, white.getMidY(), white.getMaxY() - in})
                EXPECT_EQ(designPixel(frame, x, y), kWhite) << x << "," << y;
        EXPECT_EQ(designPixel(frame, white.getMinX() - out, white.getMidY()), kBlack);
        EXPECT_EQ(designPixel(frame, white.getMaxX() + out, white.getMidY()), kBlack);
        EXPECT_EQ(designPixel(frame, white.getMidX(), white.getMinY() - out), kBlack);
        EXPECT_EQ(designPixel(frame, white.getMidX(), white.getMaxY() + out), kBlack);
        SDL_FreeSurface(frame);
    }
};

struct ClipCase {
    const char* name;
    // Builds the clipping set-up in the scene and returns the rectangle that must come out white.
    std::function<rt::Rect(rt::Scene*)> build;
};

class ClipCases : public Clipping, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipCases, CutEverythingOutsideTheStencil) {
    expectWhiteExactly(GetParam().build(scene));
}

rt::Sprite* stencilAt(float x, float y) {
    rt::Sprite* s = rt::Sprite::create("test/square.png");  // 100 x 100
    s->setPosition(rt::Vec2(x, y));
    return s;
}

INSTANTIATE_TEST_SUITE_P(Table, ClipCases,
                         ::testing::Values(ClipCase{"StencilOnly",
                                                    [](rt::Scene* scene) {
                                                        ClippingNode* clip =
                                                            ClippingNode::create(stencilAt(320, 568));
                                                        clip->addChild(rt::ColorLayer::create(kWhite));
                                                        scene->addChild(clip);
                                                        return rt::Rect(270, 518, 100, 100);
                                                    }},
                                           ClipCase{"StencilIsAlsoAChild",
                                                    [](rt::Scene* scene) {
                                                        // The fighter's parts: the picture is the stencil and
                                                        // a child, a flash above it.
                                                        rt::Sprite* part = stencilAt(200, 300);
                                                        part->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
                                                        part->setScale(0.75f);
                                                        part->setFlippedX(true);
                                                        ClippingNode* clip = ClippingNode::create(part);
                                                        clip->setAlphaThreshold(0.05f);
                                                        clip->addChild(part, 1);
                                                        clip->addChild(rt::ColorLayer::create(kWhite), 2);
                                                        scene->addChild(clip);
                                                        return rt::Rect(162.5f, 300, 75, 75);
                                                    }},
                                           ClipCase{"MovedClippingNodeCarriesItsStencil",
                                                    [](rt::Scene* scene) {
                                                        ClippingNode* clip =
                                                            ClippingNode::create(stencilAt(100, 100));
                                                        clip->addChild(rt::ColorLayer::create(kWhite));
                                                        clip->setPosition(rt::Vec2(200, 400));
                                                        scene->addChild(clip);
                                                        return rt::Rect(250, 450, 100, 100);
                                                    }},
                                           ClipCase{"NestedClipsIntersect",
                                                    [](rt::Scene* scene) {
                                                        ClippingNode* outer =
                                                            ClippingNode::create(stencilAt(320, 568));
                                                        ClippingNode* inner =
                                                            ClippingNode::create(stencilAt(370, 618));
                                                        inner->addChild(rt::ColorLayer::create(kWhite));
                                                        outer->addChild(inner);
                                                        scene->addChild(outer);
                                                        return rt::Rect(320, 568, 50, 50);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clipping, SiblingsDrawnAfterAClipAreNotCut) {
    ClippingNode* clip = ClippingNode::create(stencilAt(320, 568));
    scene->addChild(clip);
    rt::ColorLayer* after = rt::ColorLayer::create(rt::Color4B(255, 0, 0, 255), 50, 50);
    after->setPosition(rt::Vec2(10, 10));
    scene->addChild(after);
    SDL_Surface* frame = render();
    EXPECT_EQ(designPixel(frame, 30, 30), rt::Color4B(255, 0, 0, 255));
    SDL_FreeSurface(frame);
}

TEST_F(Clipping, WithoutAStencilOrInvertedTheChildrenDrawUncut) {
    ClippingNode* bare = ClippingNode::create();
    bare->addChild(rt::ColorLayer::create(kWhite, 100, 100));
    scene->addChild(bare);
    ClippingNode* inverted = ClippingNode::create(stencilAt(500, 900));
    inverted->setInverted(true);
    rt::ColorLayer* layer = rt::ColorLayer::create(kWhite, 100, 100);
    layer->setPosition(rt::Vec2(300, 100));
    inverted->addChild(layer);
    scene->addChild(inverted);
    SDL_Surface* frame = render();
    EXPECT_EQ(designPixel(frame, 50, 50), kWhite);
    EXPECT_EQ(designPixel(frame, 350, 150), kWhite);
    EXPECT_TRUE(inverted->isInverted());
    EXPECT_EQ(rt::LogSink::getInstance().count("inverted clipping node"), 1u);
    SDL_FreeSurface(frame);
}

TEST_F(Clipping, AnEmptyStencilLetsNothingThrough) {
    ClippingNode* clip = ClippingNode::create(rt::Sprite::create());
    clip->addChild(rt::ColorLayer::create(kWhite));
    scene->addChild(clip);
    SDL_Surface* frame = render();
    EXPECT_EQ(designPixel(frame, 320, 568), kBlack);
    EXPECT_EQ(designPixel(frame, 1, 1), kBlack);
    SDL_FreeSurface(frame);
}

}  // namespace

namespace {

// A 40 x 40 picture made on the spot: opaque white except the corner squares of `corner` pixels,
// whose alpha is `cornerAlpha` (the top-left one `topLeftAlpha`, so that mirroring shows).
rt::Sprite* cornerPicture(int corner, uint8_t cornerAlpha, uint8_t topLeftAlpha) {
    SDL_Surface* s = rt::createRgbaSurface(40, 40);
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool nearX = x < corner || x >= 40 - corner, nearY = y < corner || y >= 40 - corner;
            uint8_t alpha = nearX && nearY ? cornerAlpha : 255;
            if (x < corner && y < corner) alpha = topLeftAlpha;
            const Uint32 value = SDL_MapRGBA(s->format, 255, 255, 255, alpha);
            reinterpret_cast<Uint32*>(pixels + y * s->pitch)[x] = value;
        }
    rt::Texture* texture = rt::Texture::createWithSurface(s, "");
    return rt::Sprite::createWithTexture(texture);
}

// The picture as its own stencil and a child, a white flash over it: the fighters' parts.
ClippingNode* flashedPart(rt::Scene* scene, rt::Sprite* part, const rt::Vec2& at, float scale,
                          bool mirrored) {
    part->setPosition(at);
    part->setScale(scale);
    part->setFlippedX(mirrored);
    part->setColor(rt::Color3B(0, 0, 255));  // the part itself blue, the flash white
    ClippingNode* clip = ClippingNode::create(part);
    clip->setAlphaThreshold(0.05f);
    clip->addChild(part, 1);
    clip->addChild(rt::ColorLayer::create(kWhite), 2);
    scene->addChild(clip);
    return clip;
}

struct CornerCase {
    const char* name;
    uint8_t cornerAlpha;
    uint8_t topLeftAlpha;
    bool mirrored;
    // Expected at the top-left and top-right corners (design units from the picture's centre).
    bool topLeftCut;
    bool topRightCut;
};

class PictureClip : public Clipping, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(PictureClip, FlashCoversOnlyThePicturesOpaquePixels) {
    const CornerCase& c = GetParam();
    const rt::Vec2 centre(320, 568);
    ClippingNode* clip =
        flashedPart(scene, cornerPicture(10, c.cornerAlpha, c.topLeftAlpha), centre, 2.0f, c.mirrored);
    // A picture with nothing at or below the threshold keeps the rectangle.
    EXPECT_EQ(clip->clipsByPixels(), c.topLeftCut || c.topRightCut);
    SDL_Surface* frame = render();
    // At scale 2 a corner square is 20 design units; look 8 in from each corner.
    auto at = [&](float dx, float dy) { return designPixel(frame, centre.x + dx, centre.y + dy); };
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(-39, 0), kWhite);  // an edge's middle is opaque
    EXPECT_EQ(at(-32, 32), c.topLeftCut ? kBlack : kWhite);
    EXPECT_EQ(at(32, 32), c.topRightCut ? kBlack : kWhite);
    EXPECT_EQ(at(32, -32), c.cornerAlpha <= 12 ? kBlack : kWhite);
    EXPECT_EQ(at(0, 45), kBlack);  // outside the picture altogether
    SDL_FreeSurface(frame);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureClip,
    ::testing::Values(CornerCase{"TransparentCornersAreCut", 0, 0, false, true, true},
                      // 0.05 of 255 is 12.75: alpha 12 is cut, alpha 13 lets the flash through.
                      CornerCase{"AtTheThresholdIsCut", 12, 12, false, true, true},
                      CornerCase{"JustAboveTheThresholdShows", 13, 13, false, false, false},
                      CornerCase{"OnlyTheTopLeftCornerCut", 255, 0, false, true, false},
                      CornerCase{"MirroredPictureMirrorsItsShape", 255, 0, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clipping, OpaquePictureOrNoAlphaTestKeepsTheRectangle) {
    ClippingNode* opaque = flashedPart(scene, cornerPicture(10, 255, 255), rt::Vec2(200, 300), 1.0f, false);
    EXPECT_FALSE(opaque->clipsByPixels());
    ClippingNode* noTest = flashedPart(scene, cornerPicture(10, 0, 0), rt::Vec2(400, 300), 1.0f, false);
    noTest->setAlphaThreshold(1.0f);
    EXPECT_FALSE(noTest->clipsByPixels());
    SDL_Surface* frame = render();
    EXPECT_EQ(designPixel(frame, 400 - 17, 300 + 17), kWhite);  // a corner, yet inside the box
    EXPECT_EQ(designPixel(frame, 200 - 17, 300 + 17), kWhite);
    SDL_FreeSurface(frame);
}

TEST_F(Clipping, PictureClipInsideARectangleClipIntersects) {
    ClippingNode* outer = ClippingNode::create(stencilAt(270, 568));  // 220..320 wide
    rt::Sprite* part = cornerPicture(10, 0, 0);
    part->setPosition(rt::Vec2(320, 568));
    ClippingNode* inner = ClippingNode::create(part);
    inner->setAlphaThreshold(0.05f);
    inner->addChild(rt::ColorLayer::create(kWhite));
    outer->addChild(inner);
    scene->addChild(outer);
    SDL_Surface* frame = render();
    EXPECT_EQ(designPixel(frame, 310, 568), kWhite);
    EXPECT_EQ(designPixel(frame, 330, 568), kBlack);  // the outer box ends at 320
    EXPECT_EQ(designPixel(frame, 304, 584), kBlack);  // the picture's corner
    SDL_FreeSurface(frame);
}

}  // namespace

namespace {

// The window draws through the same renderer at its own size; half the design size here.
TEST_F(Clipping, PictureClipFollowsTheTargetsScale) {
    flashedPart(scene, cornerPicture(10, 0, 0), rt::Vec2(320, 568), 2.0f, false);
    SDL_Surface* frame = rt::renderScreenshot(320, 568);
    ASSERT_NE(frame, nullptr);
    auto pixel = [&](float x, float y) {
        rt::Color4B c;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(frame->pixels) +
                                                    static_cast<int>(568 - 1 - y / 2) *
                                                        frame->pitch)[static_cast<int>(x / 2)],
                    frame->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    EXPECT_EQ(pixel(320, 568), kWhite);
    EXPECT_EQ(pixel(288, 600), kBlack);
    EXPECT_EQ(pixel(282, 568), kWhite);
    SDL_FreeSurface(frame);
}

}  // namespace

namespace {

// The window's road: a window's own renderer (the dummy video driver gives it a software one),
// drawn into through the same renderer class as the window backend uses, read back.
TEST_F(Clipping, PictureClipInAWindowsRenderer) {
    ASSERT_TRUE(rt::SdlSystem::ensureCore());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("clip", 0, 0, 320, 568, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!sdl) {
        if (window) SDL_DestroyWindow(window);
        GTEST_SKIP() << "no window renderer: " << SDL_GetError();
    }
    flashedPart(scene, cornerPicture(10, 0, 0), rt::Vec2(320, 568), 2.0f, false);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    {
        rt::SdlRenderer renderer(sdl, 320, 568, nullptr);
        director->drawScene(renderer);
    }
    std::vector<Uint32> pixels(320 * 568);
    ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 320 * 4), 0);
    // Design (x, y) lands on pixel (x / 2, 567 - y / 2).
    auto at = [&](float x, float y) {
        const Uint32 p =
            pixels[static_cast<size_t>(567 - static_cast<int>(y / 2)) * 320 + static_cast<size_t>(x / 2)];
        return rt::Color4B((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, 255);
    };
    EXPECT_EQ(at(320, 568), kWhite);
    EXPECT_EQ(at(288, 600), kBlack);  // a transparent corner
    EXPECT_EQ(at(282, 568), kWhite);
    rt::Texture::forgetRenderer(sdl);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}

}  // namespace

namespace {

// A target kept from frame to frame, as the window's is: a mask clip that draws what it drew the
// frame before lays the result it kept, and that must be the very pixels a fresh target draws.
class KeptMaskLayers : public Clipping {
  protected:
    // The running scene drawn into `target`, read back.
    SDL_Surface* drawInto(rt::SoftwareTarget& target) {
        target.clear(rt::Color4B(0, 0, 0, 255));
        {
            rt::SdlRenderer renderer(target.getSdlRenderer(), 640, 1136, director->getOpenGLView());
            director->drawScene(renderer);
        }
        return target.copyPixels();
    }
    static bool samePixels(SDL_Surface* a, SDL_Surface* b) {
        if (!a || !b || a->w != b->w || a->h != b->h) return false;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                            static_cast<const uint8_t*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
                return false;
        return true;
    }
};

TEST_F(KeptMaskLayers, EveryFrameMatchesAFreshTarget) {
    rt::Sprite* part = cornerPicture(10, 0, 0);
    ClippingNode* clip = flashedPart(scene, part, rt::Vec2(320.3f, 568.6f), 1.75f, true);
    rt::Node* flashLayer = clip->getChildren().back();
    rt::SoftwareTarget kept(640, 1136);
    ASSERT_TRUE(kept.isValid());
    // Each step changes what the clip draws (or nothing), then two frames are drawn into the
    // kept target: the first draws the clip, the second can lay what the first kept.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the flash out", [&] { flashLayer->setOpacity(0); }},
        {"unchanged", [] {}},
        {"the flash half on", [&] { flashLayer->setOpacity(128); }},
        {"the flash stronger", [&] { flashLayer->setOpacity(200); }},
        {"the part tinted", [&] { part->setColor(rt::Color3B(255, 40, 40)); }},
        {"moved by a fraction", [&] { part->setPositionX(321.1f); }},
        {"another picture", [&] { part->setTexture(cornerPicture(6, 0, 255)->getTexture()); }},
        {"the flash out again", [&] { flashLayer->setOpacity(0); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        SDL_Surface* fresh = render();
        for (int frame = 0; frame < 2; ++frame) {
            SDL_Surface* drawn = drawInto(kept);
            EXPECT_TRUE(samePixels(drawn, fresh)) << name << ", frame " << frame;
            SDL_FreeSurface(drawn);
            // One clip, one result kept: the one of the frame before is let go.
            EXPECT_EQ(rt::MaskLayerStore::of(kept.getSdlRenderer()).keptResults(), 1u) << name;
        }
        SDL_FreeSurface(fresh);
    }
}

}  // namespace
