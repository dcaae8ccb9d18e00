// The cost of one frame (update and draw) of a busy screen: 300 sprites that keep turning and
// 50 labels, headless without drawing, and drawn by the software renderer at 640 x 1136; beside
// it the bare baseline, SDL_RenderCopyEx of quads and text textures of the same sizes.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/RotateBy.h"
#include "runtime/app/Director.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/SoftwareTarget.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A running scene of 300 turning sprites over a few pictures and 50 labels in both fonts.
rt::Director* buildBusyScene() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    rt::LogSink::getInstance().setEcho(false);
    rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);
    rt::Director* director = rt::Director::getInstance();
    rt::View* view = rt::View::create("frame bench");
    view->setFrameSize(640.0f, 1136.0f);
    view->setDesignResolutionSize(640.0f, 1136.0f, rt::ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    rt::Scene* scene = rt::Scene::create();
    const char* pictures[] = {"test/square.png", "test/wide.png", "test/tall.png", "test/button.png"};
    for (int i = 0; i < 300; ++i) {
        rt::Sprite* sprite = rt::Sprite::create(pictures[i % 4]);
        sprite->setPosition(
            rt::Vec2(static_cast<float>(20 + (i * 37) % 600), static_cast<float>(20 + (i * 53) % 1100)));
        sprite->setScale(0.5f);
        sprite->runAction(rt::RepeatForever::create(rt::RotateBy::create(2.0f, 360.0f)));
        scene->addChild(sprite, i % 5);
    }
    for (int i = 0; i < 50; ++i) {
        const char* font = i % 2 ? rt::FontRegistry::kCjkFont : rt::FontRegistry::kLatinFont;
        rt::Label* label = rt::Label::createWithTTF(
            i % 2 ? "鍛冶屋 " + std::to_string(i) : "Smithy " + std::to_string(i), font, 24.0f);
        label->enableOutline(rt::Color4B::BLACK, 1);
        label->setPosition(rt::Vec2(320.0f, static_cast<float>(20 + i * 22)));
        scene->addChild(label, 6);
    }
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    return director;
}

void BM_FrameWithoutDrawing(benchmark::State& state) {
    rt::Director* director = buildBusyScene();
    for (auto _ : state) director->mainLoop(kFrame);
    rt::Director::destroyInstance();
}
BENCHMARK(BM_FrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSoftwareRenderer(benchmark::State& state) {
    rt::Director* director = buildBusyScene();
    rt::SoftwareTarget target(640, 1136);
    rt::SdlRenderer renderer(target.getSdlRenderer(), 640, 1136, director->getOpenGLView());
    for (auto _ : state) {
        director->mainLoop(kFrame);
        target.clear(rt::Color4B(0, 0, 0, 255));
        director->drawScene(renderer);
        target.finish();
    }
    rt::Director::destroyInstance();
}
BENCHMARK(BM_FrameWithSoftwareRenderer)->Unit(benchmark::kMillisecond);

// The same frame drawn bare: one texture per sprite picture and per label, of the node's size,
// each copied with SDL_RenderCopyEx at the node's place, scale and turn.
void BM_BareRenderCopyExFrame(benchmark::State& state) {
    rt::Director* director = buildBusyScene();
    rt::SoftwareTarget target(640, 1136);
    SDL_Renderer* renderer = target.getSdlRenderer();
    struct Quad {
        SDL_Texture* texture;
        const rt::Node* node;
    };
    std::vector<Quad> quads;
    std::vector<SDL_Texture*> textures;
    for (const rt::Node* node : director->getRunningScene()->getChildren()) {
        int w = std::max(1, static_cast<int>(node->getContentSize().width));
        int h = std::max(1, static_cast<int>(node->getContentSize().height));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 60, 255));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surface);
        textures.push_back(texture);
        quads.push_back({texture, node});
    }
    for (auto _ : state) {
        director->mainLoop(kFrame);  // the same turning, so the quads move as the sprites do
        target.clear(rt::Color4B(0, 0, 0, 255));
        for (const Quad& q : quads) {
            const rt::Size& size = q.node->getContentSize();
            float scale = q.node->getScale();
            SDL_FRect place{q.node->getPosition().x - size.width * scale / 2,
                            1136.0f - q.node->getPosition().y - size.height * scale / 2, size.width * scale,
                            size.height * scale};
            SDL_RenderCopyExF(renderer, q.texture, nullptr, &place, q.node->getRotation(), nullptr,
                              SDL_FLIP_NONE);
        }
        target.finish();
    }
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    rt::Director::destroyInstance();
}
BENCHMARK(BM_BareRenderCopyExFrame)->Unit(benchmark::kMillisecond);

}  // namespace
