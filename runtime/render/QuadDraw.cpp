/*
 * Turns a local rectangle into four world-space vertices and sends them to the renderer as a
 * single call of two triangles. Textured quads first convert their pixel rectangle to 0..1
 * coordinates, flat ones pass no texture, and quads that would show nothing are dropped before
 * either step.
 */
#include "runtime/render/QuadDraw.h"

#include <utility>

#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"

namespace rt {

namespace {

// Both triangles share the diagonal from corner 1 to corner 2. SdlRenderer looks for exactly this
// sequence before it tries its faster rectangle copy, so another order would lose that path.
const int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

void emitQuad(Renderer& renderer, const Texture* texture, const Rect& localRect,
              const AffineTransform& toWorld, const Color4B& color, float u0, float v0, float u1, float v1) {
    // Corners: bottom-left, bottom-right, top-left, top-right; v grows downwards in the picture.
    Vertex v[4];
    // Each corner is transformed on its own, so a turn or a skew of the node survives.
    v[0].position = toWorld.apply({localRect.getMinX(), localRect.getMinY()});
    v[1].position = toWorld.apply({localRect.getMaxX(), localRect.getMinY()});
    v[2].position = toWorld.apply({localRect.getMinX(), localRect.getMaxY()});
    v[3].position = toWorld.apply({localRect.getMaxX(), localRect.getMaxY()});
    v[0].u = u0, v[0].v = v1;
    v[1].u = u1, v[1].v = v1;
    v[2].u = u0, v[2].v = v0;
    v[3].u = u1, v[3].v = v0;
    for (Vertex& vertex : v) vertex.color = color;
    renderer.drawTriangles(texture, v, 4, kQuadIndices, 6);
}

}  // namespace

void drawTexturedQuad(Renderer& renderer, const Texture* texture, const Rect& pixelRect,
                      const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color,
                      bool flipX, bool flipY) {
    // The size checks also keep the divisions below from dividing by zero.
    if (!texture || texture->getPixelsWide() == 0 || texture->getPixelsHigh() == 0 || color.a == 0) return;
    if (localRect.size.width <= 0.0f || localRect.size.height <= 0.0f) return;
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    // Pixels 32..64 of a texture 128 wide give u from 0.25 to 0.5; flipX swaps them to run from
    // 0.5 to 0.25, and the corners stay where they are.
    float u0 = pixelRect.getMinX() / w, u1 = pixelRect.getMaxX() / w;
    float v0 = pixelRect.getMinY() / h, v1 = pixelRect.getMaxY() / h;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    emitQuad(renderer, texture, localRect, nodeToWorld, color, u0, v0, u1, v1);
}

void drawFlatQuad(Renderer& renderer, const Rect& localRect, const AffineTransform& nodeToWorld,
                  const Color4B& color) {
    if (color.a == 0 || localRect.size.width <= 0.0f || localRect.size.height <= 0.0f) return;
    emitQuad(renderer, nullptr, localRect, nodeToWorld, color, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace rt
