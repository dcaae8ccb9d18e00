// The window's geometry as the game sees it. The game's frame keeps the design's aspect (640 x
// 1136) at any window size: it is scaled to fit the window and centred, with black bars on the
// short sides. Window points (origin top-left) map to and from the design space the view shows
// through that frame; touches use one direction, the text-input caret the other, and the window
// draws through the same placement.
#pragma once

#include "runtime/base/Types.h"

namespace rt {
class View;
}

namespace host {

// Where the frame lies in a window of `windowSize` (whole points, origin top-left): the largest
// rectangle of the design's aspect that fits, centred. A window within a point of that aspect is
// filled whole (the view's fixed-height policy takes up the difference of under a design unit).
rt::Rect frameInWindow(const rt::Size& windowSize);

// Where a point of a window of `windowSize` points lands in design units (origin bottom-left); a
// point on a bar lands outside the visible design area. The view's frame may be sized in other
// units than the window (pixels on a high-density screen).
rt::Vec2 windowToDesign(const rt::View& view, const rt::Vec2& windowPoint, const rt::Size& windowSize);

// Where a design point shows in the window, in window points.
rt::Vec2 designToWindow(const rt::View& view, const rt::Vec2& designPoint, const rt::Size& windowSize);

// The part of the window the game is drawn in and touched through, in window points: all of it, or
// all below a strip at the top (the save warning's).
struct GameArea {
    float top = 0.0f;
    rt::Size size;
};
rt::Vec2 windowToDesign(const rt::View& view, const rt::Vec2& windowPoint, const GameArea& area);
rt::Vec2 designToWindow(const rt::View& view, const rt::Vec2& designPoint, const GameArea& area);

}  // namespace host
