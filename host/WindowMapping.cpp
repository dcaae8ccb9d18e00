#include "host/WindowMapping.h"

#include "runtime/app/Director.h"

namespace host {

namespace {

// Frame units per window point, per axis.
rt::Vec2 frameScale(const rt::View& view, const rt::Size& windowSize) {
    const rt::Size frame = view.getFrameSize();
    return rt::Vec2(windowSize.width > 0.0f ? frame.width / windowSize.width : 1.0f,
                    windowSize.height > 0.0f ? frame.height / windowSize.height : 1.0f);
}

}  // namespace

rt::Vec2 windowToDesign(const rt::View& view, const rt::Vec2& windowPoint, const rt::Size& windowSize) {
    const rt::Vec2 scale = frameScale(view, windowSize);
    return view.frameToDesign(rt::Vec2(windowPoint.x * scale.x, windowPoint.y * scale.y));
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
    if (determinant == 0.0f) return rt::Vec2();
    const rt::Vec2 d = designPoint - origin;
    const rt::Vec2 frame((d.x * alongY.y - alongY.x * d.y) / determinant,
                         (alongX.x * d.y - d.x * alongX.y) / determinant);
    const rt::Vec2 scale = frameScale(view, windowSize);
    return rt::Vec2(scale.x != 0.0f ? frame.x / scale.x : 0.0f, scale.y != 0.0f ? frame.y / scale.y : 0.0f);
}

rt::Vec2 windowToDesign(const rt::View& view, const rt::Vec2& windowPoint, const GameArea& area) {
    return windowToDesign(view, rt::Vec2(windowPoint.x, windowPoint.y - area.top), area.size);
}

rt::Vec2 designToWindow(const rt::View& view, const rt::Vec2& designPoint, const GameArea& area) {
    return designToWindow(view, designPoint, area.size) + rt::Vec2(0.0f, area.top);
}

}  // namespace host
