// What the running scene really shows, as a player would see it: which nodes are on screen, which
// of them show a picture or a text, which listener a touch at a point would reach, and a text
// picture of the whole tree. Scripted runs and the test harness both ask here, so that a script's
// "expect" and a test's query agree.
//
// A node is really visible when it is in the running scene, it and every ancestor are visible, it
// is not fully transparent, some of its box lies inside the visible area and inside the window of
// every scroll view and the clip of every clipping node around it, and no opaque full-screen colour
// layer is drawn above it.
#pragma once

#include <string>
#include <vector>

#include "runtime/base/Types.h"

namespace rt {
class EventListener;
class Node;
}  // namespace rt

namespace host {

class ScreenQuery {
  public:
    // Every node of the running scene in drawing order (the last one drawn on top); empty without one.
    static std::vector<rt::Node*> nodesInDrawOrder();

    static bool isReallyVisible(const rt::Node* node);
    // The part of the node's box a player can see, in design coordinates; false when there is none.
    static bool visiblePart(const rt::Node* node, rt::Rect* part);
    // Where a finger lands to touch the node: the centre of its visible part (its box's centre
    // when nothing of it shows).
    static rt::Vec2 touchPoint(const rt::Node* node);

    // The really visible things that show the picture (its asset name): a sprite, or the picture
    // button whose image it is (once, however many of its images show it). In drawing order.
    static std::vector<rt::Node*> findPicture(const std::string& pictureName);
    // The really visible labels and edit boxes whose text is `text` (or, with `partial`, holds it).
    // A text drawn with shadow copies of itself (an outlined label) counts once: the copy on top.
    static std::vector<rt::Node*> findText(const std::string& text, bool partial = false);

    // Every really visible label and edit box that shows a text of more than blanks, in drawing
    // order; a text drawn with shadow copies of itself counts once, as in findText.
    static std::vector<rt::Node*> visibleTexts();
    // The shadow copies drawn under a label (an outlined text made of several labels).
    static std::vector<rt::Node*> shadowCopiesOf(const rt::Node* label);
    // The screen's area in design units, and the part of it a node's drawing is kept to: the
    // screen cut by the window of every list and the clip of every clipping node around it.
    static rt::Rect screenArea();
    static rt::Rect clipArea(const rt::Node* node);

    // The picture or text a node shows itself; empty when it shows none.
    static std::string pictureOf(const rt::Node* node);
    static std::string textOf(const rt::Node* node);

    struct Hit {
        rt::EventListener* listener = nullptr;  // null: no listener would take the touch
        rt::Node* node = nullptr;               // the listener's node, or the menu item the touch would press
    };
    // The first touch listener that would claim a touch at `point`, judged from what its node
    // shows without asking it: a menu by its visible, enabled items, a scroll view by its window,
    // any other listener by its node's visible part. Only scene-graph listeners are judged.
    static Hit hitTest(const rt::Vec2& point);

    // What is on screen, for a failed expectation: the visible texts and pictures, one line.
    static std::string describe();
    // The running scene as an indented tree, one node a line: kind, tag, name, picture or text,
    // box on screen (whole design units) and whether it is really visible. The same scene gives
    // the same text.
    static std::string dump();
};

}  // namespace host
