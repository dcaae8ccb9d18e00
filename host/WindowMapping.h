// The window's geometry as the game sees it: window points (origin top-left) to and from the
// design space the view shows. Touches use one direction, the text-input caret the other; both
// follow the same mapping the renderer draws with.
#pragma once

#include "runtime/base/Types.h"

namespace rt {
class View;
}

namespace host {

// Where a point of a window of `windowSize` points lands in design units (origin bottom-left).
// The view's frame may be sized in other units than the window (pixels on a high-density screen).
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
