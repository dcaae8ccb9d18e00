// Clipping: what a clipping node lets through, checked on the pixels of a rendered frame.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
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
