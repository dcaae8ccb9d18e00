// The world map's fixed geometry and the rules that need no scene: where each of the ten grounds
// sits, where a finger hits it, and whether it is open, next or locked for a number of grounds
// opened beyond the first ("HuntMax").
#pragma once

#include <vector>

#include "runtime/base/Types.h"

namespace world_map {

constexpr int kGrounds = 10;

enum GroundState { kOpen = 1, kNext = 2, kLocked = 3 };

// Colours of a ground's name label.
constexpr rt::Color3B kNameColour{158, 148, 138};
constexpr rt::Color3B kLitNameColour{255, 255, 255};

struct GroundLayout {
    float pictureX;  // offset from w/2
    float pictureY;
    float labelX;  // offset from w/2
    float labelY;
    rt::Vec2 labelAnchor;
    // Lower-left corners as offsets from w/2, with width and height; unused entries are zero.
    int rectCount;
    rt::Rect rects[3];
};

// Ground index 0..9 (ground number index + 1); an index outside is refused with ground 1's layout.
const GroundLayout& layout(int index);

// The state of ground index 0..9. A stored HuntMax outside 0..9 counts as none opened beyond the
// first (the store may come from a cloud restore).
GroundState groundState(int index, int huntMax);
int sanitisedHuntMax(int huntMax);

// A ground's picture centre and hit rectangles in screen space, for a visible width w.
rt::Vec2 pictureCentre(int index, float w);
rt::Vec2 labelPosition(int index, float w);
std::vector<rt::Rect> hitRects(int index, float w);
bool hits(int index, float w, const rt::Vec2& location);
// Ground index 0..9 of the first ground (in the order 1 to 10) whose rectangles hold the location,
// whatever its state; -1 when none does.
int firstHit(float w, const rt::Vec2& location);

// Ground 2 is drawn one unit further left while it is lit.
rt::Vec2 litPictureCentre(int index, float w);

}  // namespace world_map
