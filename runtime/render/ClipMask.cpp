/*
 * Tests a design point against the mask's row-by-row cells.
 */
#include <cmath>

#include "runtime/render/Renderer.h"

namespace rt {

bool ClipMask::covers(const Vec2& designPoint) const {
    if (!cells) return false;
    const Vec2 m = designToMask.apply(designPoint);
    // Floor, not a cast: -0.5 becomes -1 and is rejected, where a cast would land in cell 0.
    const float fx = std::floor(m.x), fy = std::floor(m.y);
    if (fx < 0.0f || fy < 0.0f || fx >= static_cast<float>(width) || fy >= static_cast<float>(height))
        return false;
    return cells[static_cast<int>(fy) * width + static_cast<int>(fx)] != 0;
}

}  // namespace rt
