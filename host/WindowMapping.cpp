/*
 * Converts points between the window and the design space by way of a placed frame. Both
 * directions recompute that frame from the window size with the same function, so they agree on
 * where the game lies. On the way in, a point is taken relative to the frame's corner, scaled to
 * frame units and handed to the view. On the way out, the view's mapping is inverted numerically,
 * then the same scale and offset are undone.
 */
#include "host/WindowMapping.h"

#include <algorithm>
#include <cmath>

#include "runtime/app/Director.h"

namespace host {

namespace {

constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 1136.0f;

// Frame units per window point, per axis, over the frame's part of the window.
rt::Vec2 frameScale(const rt::View& view, const rt::Rect& frame) {
    const rt::Size units = view.getFrameSize();
    return rt::Vec2(frame.size.width > 0.0f ? units.width / frame.size.width : 1.0f,
                    frame.size.height > 0.0f ? units.height / frame.size.height : 1.0f);
}

}  // namespace

rt::Rect frameInWindow(const rt::Size& windowSize) {
    // The floor of one point keeps the frame's sides above zero: a 0 x 0 window gives a 1 x 1
    // frame.
    const float w = std::max(1.0f, std::round(windowSize.width));
    const float h = std::max(1.0f, std::round(windowSize.height));
    float frameW = w, frameH = h;
    // Compares the aspects by cross-multiplying. A 1000 x 1136 window is too wide, so the frame is
    // 640 wide and starts at x = 180.
    if (w * kDesignHeight <= h * kDesignWidth)
        frameH = std::max(1.0f, std::round(w * kDesignHeight / kDesignWidth));
    else
        frameW = std::max(1.0f, std::round(h * kDesignWidth / kDesignHeight));
    if (h - frameH <= 1.0f && w - frameW <= 1.0f) return rt::Rect(0.0f, 0.0f, w, h);
    return rt::Rect(std::floor((w - frameW) / 2.0f), std::floor((h - frameH) / 2.0f), frameW, frameH);
}

rt::Vec2 windowToDesign(const rt::View& view, const rt::Vec2& windowPoint, const rt::Size& windowSize) {
    const rt::Rect frame = frameInWindow(windowSize);
    const rt::Vec2 scale = frameScale(view, frame);
    return view.frameToDesign(
        rt::Vec2((windowPoint.x - frame.getMinX()) * scale.x, (windowPoint.y - frame.getMinY()) * scale.y));
}

rt::Vec2 designToWindow(const rt::View& view, const rt::Vec2& designPoint, const rt::Size& windowSize) {
    // The view's mapping is affine: read it off three points and invert it. The points span the
    // whole frame, so that float rounding of a one-pixel step does not grow with the distance.
    const rt::Size frameSize = view.getFrameSize();
    const float spanX = frameSize.width > 0.0f ? frameSize.width : 1.0f;
    const float spanY = frameSize.height > 0.0f ? frameSize.height : 1.0f;
    const rt::Vec2 origin = view.frameToDesign(rt::Vec2(0.0f, 0.0f));
    const rt::Vec2 alongX = (view.frameToDesign(rt::Vec2(spanX, 0.0f)) - origin) / spanX;
    const rt::Vec2 alongY = (view.frameToDesign(rt::Vec2(0.0f, spanY)) - origin) / spanY;
    const float determinant = alongX.x * alongY.y - alongY.x * alongX.y;
    // A view that flattens the frame to a line or point has no inverse.
    if (determinant == 0.0f) return rt::Vec2();
    const rt::Vec2 d = designPoint - origin;
    // Cramer's rule, solving d = units.x * alongX + units.y * alongY; this also covers axes that
    // point the opposite way.
    const rt::Vec2 units((d.x * alongY.y - alongY.x * d.y) / determinant,
                         (alongX.x * d.y - d.x * alongX.y) / determinant);
    const rt::Rect frame = frameInWindow(windowSize);
    const rt::Vec2 scale = frameScale(view, frame);
    // The scale is zero when the view's frame has no size; the point then falls on the frame's
    // edge.
    return rt::Vec2(frame.getMinX() + (scale.x != 0.0f ? units.x / scale.x : 0.0f),
                    frame.getMinY() + (scale.y != 0.0f ? units.y / scale.y : 0.0f));
}

rt::Vec2 windowToDesign(const rt::View& view, const rt::Vec2& windowPoint, const GameArea& area) {
    return windowToDesign(view, rt::Vec2(windowPoint.x, windowPoint.y - area.top), area.size);
}

rt::Vec2 designToWindow(const rt::View& view, const rt::Vec2& designPoint, const GameArea& area) {
    return designToWindow(view, designPoint, area.size) + rt::Vec2(0.0f, area.top);
}

}  // namespace host
