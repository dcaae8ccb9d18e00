#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "host/WindowMapping.h"
#include "runtime/app/Director.h"
#include "runtime/render/SdlRenderer.h"

namespace {

struct WindowCase {
    const char* what;
    rt::Size window;  // points
    float density;    // the view's frame units (pixels) per point
    rt::Rect frame;   // where the frame lies in the window, points
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.what;
}

const WindowCase kWindows[] = {
    {"the default window, filled whole", {360, 640}, 1, {0, 0, 360, 640}},
    {"the design size itself", {640, 1136}, 1, {0, 0, 640, 1136}},
    {"twice the default: a point too tall", {720, 1280}, 1, {0, 1, 720, 1278}},
    {"wider than the phone", {480, 640}, 1, {59, 0, 361, 640}},
    {"landscape", {900, 500}, 1, {309, 0, 282, 500}},
    {"a square-ish desktop", {1280, 1024}, 1, {351, 0, 577, 1024}},
    {"taller than the phone", {360, 800}, 1, {0, 80, 360, 639}},
    {"high density", {360, 640}, 2, {0, 0, 360, 640}},
    {"high density, landscape", {900, 500}, 2, {309, 0, 282, 500}},
};

class WindowMapping : public ::testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        const WindowCase& c = GetParam();
        view.init("test");
        // As the window sets it: the frame's part of the window, in the view's units.
        const rt::Rect frame = host::frameInWindow(c.window);
        view.setFrameSize(frame.size.width * c.density, frame.size.height * c.density);
        view.setDesignResolutionSize(640.0f, 1136.0f, rt::ResolutionPolicy::FIXED_HEIGHT);
    }
    rt::View view;
};

TEST_P(WindowMapping, TheFrameKeepsTheDesignsAspectCentredWithBarsOnTheShortSides) {
    const WindowCase& c = GetParam();
    const rt::Rect frame = host::frameInWindow(c.window);
    EXPECT_EQ(frame, c.frame);
    // The design's aspect within a design unit: the visible width stays the design's 640.
    EXPECT_NEAR(view.getVisibleSize().width, 640.0f, 2.0f);
    EXPECT_NEAR(view.getVisibleSize().height, 1136.0f, 1e-3);
    // Centred: the bars on either side differ by a point at most.
    const float left = frame.getMinX(), right = c.window.width - frame.getMaxX();
    const float top = frame.getMinY(), bottom = c.window.height - frame.getMaxY();
    EXPECT_LE(std::fabs(left - right), 1.0f);
    EXPECT_LE(std::fabs(top - bottom), 1.0f);
}

TEST_P(WindowMapping, TouchesLandWhereTheFrameShowsTheDesign) {
    const WindowCase& c = GetParam();
    const rt::Rect f = c.frame;
    const float visibleWidth = view.getVisibleSize().width;
    const struct {
        rt::Vec2 window;
        rt::Vec2 design;
    } points[] = {
        {{f.getMinX(), f.getMinY()}, {0, 1136}},
        {{f.getMaxX(), f.getMaxY()}, {visibleWidth, 0}},
        {{f.getMidX(), f.getMidY()}, {visibleWidth / 2, 568}},
        {{f.getMinX() + f.size.width * 0.25f, f.getMaxY()}, {visibleWidth * 0.25f, 0}},
    };
    for (const auto& p : points) {
        const rt::Vec2 design = host::windowToDesign(view, p.window, c.window);
        EXPECT_NEAR(design.x, p.design.x, 0.05) << p.window.x << "," << p.window.y;
        EXPECT_NEAR(design.y, p.design.y, 0.05) << p.window.x << "," << p.window.y;
    }
    // A touch on a bar lands beside the design area, where nothing of the game is.
    if (f.getMinX() > 0) EXPECT_LT(host::windowToDesign(view, rt::Vec2(0, f.getMidY()), c.window).x, 0.0f);
    if (f.getMinY() > 0) EXPECT_GT(host::windowToDesign(view, rt::Vec2(f.getMidX(), 0), c.window).y, 1136.0f);
}

// A touch must land where the thing under it was drawn: the window draws the frame into its part
// of the window through the renderer's mapping, and the inverse used to place the input method
// gives the window point again.
TEST_P(WindowMapping, AgreesWithWhereTheWindowDraws) {
    const WindowCase& c = GetParam();
    const rt::Size units = view.getFrameSize();
    rt::SdlRenderer renderer(nullptr, static_cast<int>(units.width), static_cast<int>(units.height), &view);
    const rt::Rect f = c.frame;
    for (const rt::Vec2& point : {rt::Vec2(f.getMinX(), f.getMinY()), rt::Vec2(f.getMinX() + f.size.width * 0.3f, f.getMinY() + f.size.height * 0.7f),
                                  rt::Vec2(f.getMaxX(), f.getMaxY())}) {
        const rt::Vec2 design = host::windowToDesign(view, point, c.window);
        const rt::Vec2 pixel = renderer.designToPixel(design);
        // Within a tenth of a pixel (the renderer reads its mapping off one-pixel steps in floats).
        EXPECT_NEAR(f.getMinX() * c.density + pixel.x, point.x * c.density, 0.1);
        EXPECT_NEAR(f.getMinY() * c.density + pixel.y, point.y * c.density, 0.1);
        const rt::Vec2 back = host::designToWindow(view, design, c.window);
        EXPECT_NEAR(back.x, point.x, 1e-2);
        EXPECT_NEAR(back.y, point.y, 1e-2);
    }
}

// Below the save warning's strip the game is a window of its own: a point that far down lands where
// the same point of the game's part lands, and the way back adds the strip again.
TEST_P(WindowMapping, BelowAStripTheGameIsAWindowOfItsOwn) {
    const rt::Size w = GetParam().window;
    const host::GameArea area{22.0f, rt::Size(w.width, w.height - 22.0f)};
    const rt::Rect frame = host::frameInWindow(area.size);
    view.setFrameSize(frame.size.width * GetParam().density, frame.size.height * GetParam().density);
    for (const rt::Vec2& point : {rt::Vec2(0, 0), rt::Vec2(w.width * 0.3f, area.size.height * 0.7f)}) {
        const rt::Vec2 design = host::windowToDesign(view, point + rt::Vec2(0, area.top), area);
        const rt::Vec2 expected = host::windowToDesign(view, point, area.size);
        EXPECT_NEAR(design.x, expected.x, 1e-3);
        EXPECT_NEAR(design.y, expected.y, 1e-3);
        const rt::Vec2 back = host::designToWindow(view, design, area);
        EXPECT_NEAR(back.y, point.y + area.top, 1e-2);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMapping, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return "w" + std::to_string(static_cast<int>(info.param.window.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.window.height)) + "_d" +
                                    std::to_string(static_cast<int>(info.param.density));
                         });

}  // namespace
