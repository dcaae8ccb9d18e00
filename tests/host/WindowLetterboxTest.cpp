// The real window at sizes other than the phone's: the frame drawn at the design's aspect in the
// middle of the window with black bars beside it, and a click landing where the frame shows it.
// Runs on SDL's dummy video driver with the other tests, and under Xvfb as window.letterbox.xvfb.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "SceneApp.h"
#include "host/WindowBackend.h"
#include "host/WindowInput.h"
#include "host/WindowMapping.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/Touch.h"
#include "runtime/scene/Layer.h"
#include "support/Harness.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using host_test::showing;

namespace {

// SDL's video loads and unloads libraries of the system (D-Bus, the display's driver, the loader's
// error texts) that keep allocations of their own, which the leak checker cannot tell from ours:
// a window's test leaves leaks unchecked (memory errors are still caught). The game's own leaks
// are looked for by every other test.
class SystemLibraryAllocations {
  public:
#if defined(__SANITIZE_ADDRESS__)
    SystemLibraryAllocations() { __lsan_disable(); }
    ~SystemLibraryAllocations() { __lsan_enable(); }
#endif
};

struct Pixel {
    uint8_t r, g, b;
};

Pixel pixelAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

bool isBlack(const Pixel& p) {
    return p.r < 8 && p.g < 8 && p.b < 8;
}

bool isWhite(const Pixel& p) {
    return p.r > 247 && p.g > 247 && p.b > 247;
}

class WindowLetterbox : public ::testing::TestWithParam<rt::Size> {};

TEST_P(WindowLetterbox, TheFrameIsCentredBetweenBlackBarsAndAClickLandsOnWhatItShows) {
    host::WindowBackend window;
    const rt::Size wanted = GetParam();
    SystemLibraryAllocations unchecked;
    if (!window.open(static_cast<int>(wanted.width), static_cast<int>(wanted.height))) {
        // Under Xvfb the window must open; elsewhere a machine may have no display at all.
        ASSERT_EQ(std::getenv("TARNWICK_NEEDS_WINDOW"), nullptr) << "no window could be opened";
        GTEST_SKIP() << "no display to open a window on";
    }
    harness::Harness game(showing([](rt::Layer* l) {
        // The design area white; what lies beyond it stays black.
        l->addChild(rt::ColorLayer::create(rt::Color4B(255, 255, 255, 255), 640, 1136));
    }));
    ASSERT_TRUE(game.boot());
    rt::Vec2 touched(-1, -1);
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&touched](rt::Touch* t, rt::Event*) {
        touched = t->getLocation();
        return true;
    };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    host::WindowInput input(game.loop());
    const rt::Size size = window.windowSize();  // a window manager may give another size
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = static_cast<int>(size.width);
    resized.window.data2 = static_cast<int>(size.height);
    input.handle(resized, size);
    window.present();

    SDL_Surface* shown = window.capture();
    ASSERT_NE(shown, nullptr);
    const rt::Rect frame = host::frameInWindow(size);
    const float density = static_cast<float>(shown->w) / size.width;
    const int midY = shown->h / 2, midX = shown->w / 2;
    const int left = static_cast<int>(frame.getMinX() * density), right = static_cast<int>(frame.getMaxX() * density);
    const int top = static_cast<int>(frame.getMinY() * density), bottom = static_cast<int>(frame.getMaxY() * density);
    EXPECT_TRUE(isWhite(pixelAt(shown, midX, midY)));
    EXPECT_TRUE(isWhite(pixelAt(shown, left + 2, midY)));
    EXPECT_TRUE(isWhite(pixelAt(shown, right - 3, midY)));
    EXPECT_TRUE(isWhite(pixelAt(shown, midX, top + 2)));
    EXPECT_TRUE(isWhite(pixelAt(shown, midX, bottom - 3)));
    if (left > 2) EXPECT_TRUE(isBlack(pixelAt(shown, left - 2, midY))) << "the left bar";
    if (shown->w - right > 2) EXPECT_TRUE(isBlack(pixelAt(shown, right + 1, midY))) << "the right bar";
    if (top > 2) EXPECT_TRUE(isBlack(pixelAt(shown, midX, top - 2))) << "the top bar";
    if (shown->h - bottom > 2) EXPECT_TRUE(isBlack(pixelAt(shown, midX, bottom + 1))) << "the bottom bar";
    SDL_FreeSurface(shown);

    // A click a quarter of the way across the frame and at its middle is a touch there in design units.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = static_cast<int>(frame.getMinX() + frame.size.width / 4);
    click.button.y = static_cast<int>(frame.getMidY());
    input.handle(click, size);
    game.frames(1);
    const float visibleWidth = rt::Director::getInstance()->getVisibleSize().width;
    EXPECT_NEAR(touched.x, visibleWidth / 4, 4.0f);
    EXPECT_NEAR(touched.y, 568.0f, 4.0f);
    window.close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowLetterbox,
                         ::testing::Values(rt::Size(900, 500), rt::Size(1280, 1024), rt::Size(360, 800),
                                           rt::Size(360, 640)),
                         [](const ::testing::TestParamInfo<rt::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
