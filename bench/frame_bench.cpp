// The cost of one frame (update and draw) of a busy screen: 300 sprites that keep turning and
// 50 labels, headless without drawing, and drawn by the software renderer at 640 x 1136.
#include <benchmark/benchmark.h>

#include <cstdlib>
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

}  // namespace
