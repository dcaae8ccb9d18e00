/*
 * Checks that an inverted affine transform undoes the original and that a rectangle contains its
 * own edges.
 */
#include <gtest/gtest.h>

#include "runtime/base/Types.h"

using rt::AffineTransform;
using rt::Rect;
using rt::Vec2;

TEST(AffineTransform, InverseUndoesTransform) {
    // Zeros in the first and fourth places make the axes swap.
    AffineTransform t{0.0f, -2.0f, 3.0f, 0.0f, 10.0f, 20.0f};
    Vec2 p{4.0f, 5.0f};
    Vec2 back = t.inverted().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
}

TEST(Rect, EdgesCountAsInside) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
}
