/*
 * Answers where the ten grounds lie, which one a finger hits and which are open, from one constant
 * table and the arguments alone. X values are stored as offsets from the middle of the screen and
 * get w / 2 added at each query, so one table serves different widths; y values are used as they
 * are. Geometry queries reach the table through layout, which guards the index. A touch runs from
 * firstHit through hits to hitRects.
 */
#include "hunting/WorldMap.h"

#include "runtime/platform/Log.h"

namespace world_map {
namespace {

// Row i belongs to ground i + 1. Rectangles of neighbouring grounds may overlap, so the row order
// decides which ground firstHit reports.
const GroundLayout kLayouts[kGrounds] = {
    {-254, 164, -266, 183, {0.0f, 0.5f}, 2, {{-475, 90, 392, 69}, {-475, 159, 360, 125}, {}}},
    {33, 166, -26, 262, {0.5f, 0.5f}, 2, {{-83, 90, 258, 69}, {-115, 149, 210, 160}, {}}},
    {273, 164, 274, 223, {1.0f, 0.5f}, 2, {{175, 90, 300, 69}, {95, 159, 174, 115}, {}}},
    {-84, 393, 0, 434, {0.5f, 1.0f}, 2, {{-309, 248, 197, 168}, {-115, 309, 252, 203}, {}}},
    {264, 334, 199, 398, {0.5f, 1.0f}, 2, {{137, 274, 131, 174}, {275, 159, 200, 352}, {}}},
    {-255, 554, -269, 550, {0.0f, 0.5f}, 2, {{-475, 284, 166, 458}, {-309, 416, 194, 185}, {}}},
    {238, 621, 195, 566, {0.5f, 1.0f}, 2, {{137, 448, 131, 63}, {98, 511, 377, 251}, {}}},
    {-24, 723, -9, 679, {0.5f, 1.0f}, 3, {{-12, 762, 110, 194}, {-141, 694, 239, 68}, {-115, 511, 213, 180}}},
    {-222, 894, -148, 885, {0.5f, 1.0f}, 3, {{-475, 742, 166, 394}, {-309, 694, 168, 442}, {-141, 761, 129, 375}}},
    {233, 915, 154, 894, {0.5f, 1.0f}, 2, {{-12, 955, 487, 181}, {98, 762, 377, 193}, {}}},
};

bool validIndex(int index) {
    if (index >= 0 && index < kGrounds) return true;
    rt::warnOnce("worldmap:index", "world map: ground index " + std::to_string(index) + " is outside 0..9");
    return false;
}

}  // namespace

const GroundLayout& layout(int index) {
    // The reference points into the constant table, so it stays valid after the call.
    return kLayouts[validIndex(index) ? index : 0];
}

int sanitisedHuntMax(int huntMax) {
    // The upper bound is 9, not 10, because the first ground is open without being counted.
    if (huntMax >= 0 && huntMax <= kGrounds - 1) return huntMax;
    rt::warnOnce("worldmap:huntmax",
                 "stored HuntMax " + std::to_string(huntMax) + " is outside 0..9; only ground 1 is open");
    return 0;
}

// With huntMax 3, indexes 0 to 3 are open, 4 is next and 5 to 9 are locked. With 9, the whole map
// is open and no ground is next.
GroundState groundState(int index, int huntMax) {
    const int opened = sanitisedHuntMax(huntMax);
    if (index <= opened) return kOpen;
    if (index == opened + 1) return kNext;
    return kLocked;
}

rt::Vec2 pictureCentre(int index, float w) {
    const GroundLayout& g = layout(index);
    return rt::Vec2(w / 2.0f + g.pictureX, g.pictureY);
}

rt::Vec2 litPictureCentre(int index, float w) {
    rt::Vec2 centre = pictureCentre(index, w);
    // At width 640 the centre moves from x 353 to 352.
    if (index == 1) centre.x -= 1.0f;
    return centre;
}

rt::Vec2 labelPosition(int index, float w) {
    const GroundLayout& g = layout(index);
    return rt::Vec2(w / 2.0f + g.labelX, g.labelY);
}

std::vector<rt::Rect> hitRects(int index, float w) {
    const GroundLayout& g = layout(index);
    std::vector<rt::Rect> out;
    // Stops at rectCount because an unused zero entry, once shifted, would become a rectangle at
    // (w / 2, 0).
    for (int r = 0; r < g.rectCount; ++r) {
        rt::Rect rect = g.rects[r];
        // Shifts a copy, leaving the table unchanged. At width 960, ground 1's first rectangle
        // runs from x 5 to 397.
        rect.origin.x += w / 2.0f;
        out.push_back(rect);
    }
    return out;
}

bool hits(int index, float w, const rt::Vec2& location) {
    for (const rt::Rect& rect : hitRects(index, w))
        if (rect.containsPoint(location)) return true;
    return false;
}

// The point 100 left of the middle at height 155 lies in rectangles of both ground 1 and ground 2;
// the lower index wins, so the result is 0.
int firstHit(float w, const rt::Vec2& location) {
    for (int i = 0; i < kGrounds; ++i)
        if (hits(i, w, location)) return i;
    return -1;
}

}  // namespace world_map
