// A textured quad that is a plain rectangle (turned or not, one colour for all four corners, an
// axis-aligned part of its picture on whole pixels) drawn with SDL_RenderCopyExF, which the
// software renderer copies far faster than the two triangles of SDL_RenderGeometry.
#pragma once

#include <SDL.h>

namespace rt {

// The arguments of the SDL_RenderCopyExF that draws a quad, its colour set as the texture's mod.
struct RectangleCopy {
    SDL_Rect source;
    SDL_FRect place;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color color;
};

// `corners` are bottom-left, bottom-right, top-left, top-right in target pixels (y down), drawn
// as the triangles {0, 1, 2, 2, 1, 3}, of a texture of the given size. False when the quad is not
// such a rectangle.
bool quadAsRectangle(int textureWidth, int textureHeight, const SDL_Vertex corners[4], RectangleCopy* copy);

// Draws the quad as a rectangle when it is one; false, drawing nothing, when it is not: the
// caller then draws its triangles.
bool copyQuadAsRectangle(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex corners[4]);

}  // namespace rt
