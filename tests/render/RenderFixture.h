// Shared pieces of the drawing tests: a headless director showing one running scene on a
// 640 x 1136 view, the real asset folder (or a temporary one with pictures made on the spot),
// touches delivered straight to the event dispatcher, and pixel reads of a rendered frame.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/render/PictureManifest.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/SdlSystem.h"
#include "runtime/render/SpriteFrameCache.h"
#include "runtime/render/SurfaceOps.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Scene.h"

namespace render_test {

constexpr float kFrame = 1.0f / 60.0f;

// A folder that is removed with its contents at the end of the test.
class ScratchFolder {
  public:
    ScratchFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("render-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::path p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A PNG of w x h pixels: the left half `left`, the right half `right` (top-left quarter
    // `topLeft` when given), so that tests can tell sides and flips apart.
    void writePng(const std::string& name, int w, int h, rt::Color4B left, rt::Color4B right) const {
        writePng(name, w, h, left, right, left);
    }
    void writePng(const std::string& name, int w, int h, rt::Color4B left, rt::Color4B right,
                  rt::Color4B topLeft) const {
        rt::SdlSystem::ensureImages();
        SDL_Surface* s = rt::createRgbaSurface(w, h);
        rt::fillRgbaRect(s, 0, 0, w / 2, h, left);
        rt::fillRgbaRect(s, w / 2, 0, w - w / 2, h, right);
        rt::fillRgbaRect(s, 0, 0, w / 2, h / 2, topLeft);
        std::filesystem::path p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        IMG_SavePNG(s, p.string().c_str());
        SDL_FreeSurface(s);
    }

  private:
    std::filesystem::path path_;
};

class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        savedRoot_ = rt::FileUtils::getInstance().getAssetRoot();
        useAssetRoot(TARNWICK_ASSETS);
        director = rt::Director::getInstance();
        rt::View* view = rt::View::create("render tests");
        view->setFrameSize(640.0f, 1136.0f);
        view->setDesignResolutionSize(640.0f, 1136.0f, rt::ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        scene = rt::Scene::create();
        director->runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        rt::Director::destroyInstance();
        rt::SpriteFrameCache::getInstance().removeSpriteFrames();
        rt::TextureCache::getInstance().removeAllTextures();
        useAssetRoot(savedRoot_);
    }

    // Points the asset folder (and the picture manifest read from it) somewhere else.
    static void useAssetRoot(const std::string& root) {
        rt::FileUtils::getInstance().setAssetRoot(root);
        rt::PictureManifest::getInstance().reload();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(kFrame);
    }

    rt::EventDispatcher* dispatcher() const { return director->getEventDispatcher(); }
    void touchBegan(float x, float y, int id = 1) { dispatcher()->dispatchTouchBegan(id, rt::Vec2(x, y)); }
    void touchMoved(float x, float y, int id = 1) { dispatcher()->dispatchTouchMoved(id, rt::Vec2(x, y)); }
    void touchEnded(float x, float y, int id = 1) { dispatcher()->dispatchTouchEnded(id, rt::Vec2(x, y)); }
    void tap(float x, float y, int id = 1) {
        touchBegan(x, y, id);
        touchEnded(x, y, id);
    }

    // The running scene rendered at the view's size (the caller frees it).
    SDL_Surface* render() { return rt::renderScreenshot(); }
    // A pixel of a rendered frame at a design point (origin bottom-left).
    static rt::Color4B designPixel(SDL_Surface* frame, float x, float y) {
        return rt::rgbaPixelAt(frame, static_cast<int>(x), frame->h - 1 - static_cast<int>(y));
    }

    rt::Director* director = nullptr;
    rt::Scene* scene = nullptr;

  private:
    std::string savedRoot_;
};

inline bool sameColor(const rt::Color4B& a, const rt::Color4B& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace render_test
