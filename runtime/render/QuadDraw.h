// Emits rectangles to a Renderer: textured (a part of a texture stretched over a local rectangle)
// or flat. Local rectangles are in node space, origin bottom-left, y up.
#pragma once

#include "runtime/base/Types.h"

namespace rt {

class Renderer;
class Texture;

// `pixelRect` is the part of the texture, in pixels with the origin at its top-left corner.
void drawTexturedQuad(Renderer& renderer, const Texture* texture, const Rect& pixelRect,
                      const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color,
                      bool flipX = false, bool flipY = false);
void drawFlatQuad(Renderer& renderer, const Rect& localRect, const AffineTransform& nodeToWorld,
                  const Color4B& color);

}  // namespace rt
