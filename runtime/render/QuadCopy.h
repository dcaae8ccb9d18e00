// A textured quad that is a plain rectangle (turned or not, one colour for all four corners, an
// axis-aligned part of its picture on whole pixels) drawn with SDL_RenderCopyExF, which the
// software renderer copies far faster than the two triangles of SDL_RenderGeometry.
#pragma once

#include <SDL.h>

namespace rt {

// `corners` are bottom-left, bottom-right, top-left, top-right in target pixels (y down), drawn
// as the triangles {0, 1, 2, 2, 1, 3}. False, drawing nothing, when the quad is not such a
// rectangle: the caller then draws its triangles.
bool copyQuadAsRectangle(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex corners[4]);

}  // namespace rt
