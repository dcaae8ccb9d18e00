// What the draw pass hands to a backend: textured or flat triangles in design coordinates and a
// stack of clips, rectangles or picture masks. Drawing never changes game state.
#pragma once

#include <cstdint>

#include "runtime/base/Types.h"

namespace rt {

class Texture;

struct Vertex {
    Vec2 position;  // design coordinates, origin bottom-left
    Color4B color;  // multiplied with the texture
    float u = 0.0f;  // texture coordinates 0..1, origin top-left of the picture
    float v = 0.0f;
};

// A clip shaped by a picture's pixels: drawing shows only where the mask is set. The mask is a
// grid of bytes (non-zero: let through) that `designToMask` maps design coordinates onto, cell
// (x, y) covering [x, x + 1) x [y, y + 1); `bounds` is the design box around the set cells.
struct ClipMask {
    Rect bounds;
    const unsigned char* cells = nullptr;
    int width = 0;
    int height = 0;
    AffineTransform designToMask;
    // Names the cells' content: two masks of one serial have the same cells (0: unnamed).
    uint64_t serial = 0;

    // Whether the design point lies on a set cell.
    bool covers(const Vec2& designPoint) const;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // `texture` may be null for flat colour. Indices name vertices, three per triangle.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Clips later drawing to an axis-aligned rectangle in design coordinates; nested clips intersect.
    virtual void pushClipRect(const Rect& designRect) = 0;
    virtual void popClipRect() = 0;
    // Clips later drawing to the mask's set cells, within any clip already pushed. A backend that
    // cannot shape by pixels clips to the mask's bounds.
    virtual void pushClipMask(const ClipMask& mask) { pushClipRect(mask.bounds); }
    virtual void popClipMask() { popClipRect(); }
};

}  // namespace rt
