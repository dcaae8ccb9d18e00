/*
 * Implements the rectangle and affine arithmetic behind the value types and defines their shared
 * constants. Rectangle operations work on minimum and maximum edges and convert back to origin and
 * size. Results are returned as new values, leaving the operands unchanged.
 */
#include "runtime/base/Types.h"

#include <algorithm>
#include <cmath>

namespace rt {

// These are constant-initialized, so static initializers in other source files can read them.
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

// Touching edges count: rectangles spanning x 0 to 10 and 10 to 15 intersect, though
// `intersection` gives them zero size.
bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

Rect Rect::intersection(const Rect& r) const {
    float x0 = std::max(getMinX(), r.getMinX());
    float y0 = std::max(getMinY(), r.getMinY());
    float x1 = std::min(getMaxX(), r.getMaxX());
    float y1 = std::min(getMaxY(), r.getMaxY());
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0.0f, 0.0f);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Empty rectangles are not skipped; a default one stretches the result to include the point (0,
// 0).
Rect Rect::unionWith(const Rect& r) const {
    float x0 = std::min(getMinX(), r.getMinX());
    float y0 = std::min(getMinY(), r.getMinY());
    float x1 = std::max(getMaxX(), r.getMaxX());
    float y1 = std::max(getMaxY(), r.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::after(const AffineTransform& f) const {
    // this ∘ first: apply f, then this.
    AffineTransform t;
    t.a = a * f.a + c * f.b;
    t.b = b * f.a + d * f.b;
    t.c = a * f.c + c * f.d;
    t.d = b * f.c + d * f.d;
    // The translation of `f` passes through this matrix: scaling by 2 after moving by 3 along x
    // gives a `tx` of 6.
    t.tx = a * f.tx + c * f.ty + tx;
    t.ty = b * f.tx + d * f.ty + ty;
    return t;
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; callers get the identity and no error
    // signal.
    if (det == 0.0f) return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform t;
    t.a = d * inv;
    t.b = -b * inv;
    t.c = -c * inv;
    t.d = a * inv;
    // The inverse offset is the original one, negated and put through the inverted matrix.
    t.tx = (c * ty - d * tx) * inv;
    t.ty = (b * tx - a * ty) * inv;
    return t;
}

// All four corners are needed because rotation can make any of them extreme. A quarter turn (a=0,
// b=1, c=-1, d=0) takes the box (0, 0, 2, 1) to (-1, 0, 1, 2).
Rect AffineTransform::applyToRect(const Rect& r) const {
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace rt
