// What the draw pass hands to a backend: textured or flat triangles in design coordinates and a
// stack of clip rectangles. Drawing never changes game state.
#pragma once

#include "runtime/base/Types.h"

namespace rt {

class Texture;

struct Vertex {
    Vec2 position;  // design coordinates, origin bottom-left
    Color4B color;  // multiplied with the texture
    float u = 0.0f;  // texture coordinates 0..1, origin top-left of the picture
    float v = 0.0f;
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
};

}  // namespace rt
