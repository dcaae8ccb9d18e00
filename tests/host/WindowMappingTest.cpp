#include <gtest/gtest.h>

#include <ostream>

#include "host/WindowMapping.h"
#include "runtime/app/Director.h"
#include "runtime/render/SdlRenderer.h"

namespace {

struct WindowCase {
    const char* what;
    rt::Size window;  // points
    rt::Size frame;   // the view's frame (pixels; twice the points on a high-density screen)
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.what;
}

const WindowCase kWindows[] = {
    {"the default window", {360, 640}, {360, 640}},  {"the design size itself", {640, 1136}, {640, 1136}},
    {"twice the default", {720, 1280}, {720, 1280}}, {"wider than the phone", {480, 640}, {480, 640}},
    {"landscape", {1000, 500}, {1000, 500}},         {"high density", {360, 640}, {720, 1280}},
};

// The fixed-height policy: the design height fills the window, the width follows its aspect.
rt::Vec2 expectedDesign(const rt::Vec2& point, const rt::Size& window) {
    const float unitsPerPoint = 1136.0f / window.height;
    return rt::Vec2(point.x * unitsPerPoint, 1136.0f - point.y * unitsPerPoint);
}

class WindowMapping : public ::testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        view.init("test");
        view.setFrameSize(GetParam().frame.width, GetParam().frame.height);
        view.setDesignResolutionSize(640.0f, 1136.0f, rt::ResolutionPolicy::FIXED_HEIGHT);
    }
    rt::View view;
};

TEST_P(WindowMapping, WindowPointsLandInDesignUnitsWithTheOriginBottomLeft) {
    const rt::Size w = GetParam().window;
    const rt::Vec2 points[] = {
        {0, 0}, {w.width, w.height}, {w.width / 2, w.height / 2}, {0, w.height}, {w.width * 0.25f, 10}};
    for (const rt::Vec2& point : points) {
        const rt::Vec2 design = host::windowToDesign(view, point, w);
        const rt::Vec2 expected = expectedDesign(point, w);
        EXPECT_NEAR(design.x, expected.x, 1e-3) << point.x << "," << point.y;
        EXPECT_NEAR(design.y, expected.y, 1e-3) << point.x << "," << point.y;
    }
    // The right edge of the window is the right edge of the visible design width.
    EXPECT_NEAR(host::windowToDesign(view, rt::Vec2(w.width, 0), w).x, view.getVisibleSize().width, 1e-2);
}

// A touch must land where the thing under it was drawn: going back through the renderer's own
// mapping gives the window point again, and so does the inverse used to place the input method.
TEST_P(WindowMapping, AgreesWithWhereTheRendererDraws) {
    const rt::Size w = GetParam().window;
    const rt::Size f = GetParam().frame;
    rt::SdlRenderer renderer(nullptr, static_cast<int>(f.width), static_cast<int>(f.height), &view);
    for (const rt::Vec2& point :
         {rt::Vec2(0, 0), rt::Vec2(w.width * 0.3f, w.height * 0.7f), rt::Vec2(w.width, w.height)}) {
        const rt::Vec2 design = host::windowToDesign(view, point, w);
        const rt::Vec2 pixel = renderer.designToPixel(design);
        // Within a tenth of a pixel (the renderer reads its mapping off one-pixel steps in floats).
        EXPECT_NEAR(pixel.x, point.x * f.width / w.width, 0.1);
        EXPECT_NEAR(pixel.y, point.y * f.height / w.height, 0.1);
        const rt::Vec2 back = host::designToWindow(view, design, w);
        EXPECT_NEAR(back.x, point.x, 1e-2);
        EXPECT_NEAR(back.y, point.y, 1e-2);
    }
}

// Below the save warning's strip the game is a window of its own: a point that far down lands where
// the same point of the game's part lands, and the way back adds the strip again.
TEST_P(WindowMapping, BelowAStripTheGameIsAWindowOfItsOwn) {
    const rt::Size w = GetParam().window;
    const host::GameArea area{22.0f, rt::Size(w.width, w.height - 22.0f)};
    view.setFrameSize(GetParam().frame.width, GetParam().frame.height * area.size.height / w.height);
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
                                    std::to_string(static_cast<int>(info.param.window.height)) + "_f" +
                                    std::to_string(static_cast<int>(info.param.frame.width));
                         });

}  // namespace
