/*
 * Recognises quads that SDL can draw as one rectangle copy and works out that copy's arguments.
 * The corners are checked first for one colour, an upright picture part and a true rectangle, then
 * rewritten as a source, an unturned place, an angle and flips. Drawing happens only after every
 * check has passed, so a refusal leaves the target as it was.
 */
#include "runtime/render/QuadCopy.h"

#include <cmath>

namespace rt {

namespace {

// Absorbs the float rounding left by the transforms that placed the corners.
constexpr float kTolerance = 0.01f;  // pixels

bool near(float a, float b) {
    return std::fabs(a - b) <= kTolerance;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A texture coordinate as a whole pixel of a side of `size` pixels.
bool wholePixel(float coordinate, int size, int* pixel) {
    // On a side of 64 pixels, 0.25 gives 16 and passes, while 0.3 gives 19.2, which is 0.2 away
    // from 19 and is refused.
    float p = coordinate * static_cast<float>(size);
    *pixel = static_cast<int>(std::lround(p));
    return near(p, static_cast<float>(*pixel));
}

}  // namespace

bool quadAsRectangle(int textureWidth, int textureHeight, const SDL_Vertex corners[4], RectangleCopy* copy) {
    const SDL_Vertex &bl = corners[0], &br = corners[1], &tl = corners[2], &tr = corners[3];
    if (!sameColour(bl.color, br.color) || !sameColour(bl.color, tl.color) || !sameColour(bl.color, tr.color))
        return false;
    // The picture's part must be axis-aligned: left and right columns, top and bottom rows.
    if (bl.tex_coord.x != tl.tex_coord.x || br.tex_coord.x != tr.tex_coord.x ||
        bl.tex_coord.y != br.tex_coord.y || tl.tex_coord.y != tr.tex_coord.y)
        return false;
    // The corners must make a rectangle, not mirrored: `along` the bottom edge, `up` the left one,
    // perpendicular, with the top-right corner where both lead.
    const float ax = br.position.x - bl.position.x, ay = br.position.y - bl.position.y;
    const float ux = tl.position.x - bl.position.x, uy = tl.position.y - bl.position.y;
    const float width = std::hypot(ax, ay), height = std::hypot(ux, uy);
    if (width < 1.0f || height < 1.0f) return false;
    // The dot product is zero for a right angle. The limit grows with the sides: at 100 x 100 it
    // is 2, a cosine of 0.0002.
    if (std::fabs(ax * ux + ay * uy) > kTolerance * (width + height)) return false;
    if (!near(tr.position.x, bl.position.x + ax + ux) || !near(tr.position.y, bl.position.y + ay + uy)) return false;
    // An upright 10 x 20 quad has along (10, 0) and up (0, -20), giving -200; a mirrored one gives
    // +200 and is refused.
    if (ax * uy - ay * ux >= 0.0f) return false;  // in y-down pixels a turned rectangle keeps this sign

    int left, right, top, bottom;
    if (!wholePixel(tl.tex_coord.x, textureWidth, &left) || !wholePixel(tr.tex_coord.x, textureWidth, &right) ||
        !wholePixel(tl.tex_coord.y, textureHeight, &top) || !wholePixel(bl.tex_coord.y, textureHeight, &bottom))
        return false;
    int flip = SDL_FLIP_NONE;
    // SDL needs a source of positive size, so columns running from 32 to 16 become 16..32 with a
    // horizontal flip.
    if (left > right) std::swap(left, right), flip |= SDL_FLIP_HORIZONTAL;
    if (top > bottom) std::swap(top, bottom), flip |= SDL_FLIP_VERTICAL;
    if (right == left || bottom == top) return false;

    const SDL_Rect source{left, top, right - left, bottom - top};
    // SDL turns the place about its centre, so the unturned rectangle is laid around the quad's
    // own centre. With bottom-left (0, 0), along (0, 10) and up (20, 0), the centre is (10, 5),
    // the place is 10 x 20 at (5, -5) and the angle is 90.
    const float centreX = (bl.position.x + tr.position.x) / 2.0f, centreY = (bl.position.y + tr.position.y) / 2.0f;
    const SDL_FRect place{centreX - width / 2.0f, centreY - height / 2.0f, width, height};
    const double angle = std::atan2(ay, ax) * 180.0 / M_PI;
    *copy = RectangleCopy{source, place, angle, static_cast<SDL_RendererFlip>(flip), bl.color};
    return true;
}

bool copyQuadAsRectangle(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex corners[4]) {
    int textureWidth = 0, textureHeight = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return false;
    RectangleCopy c;
    if (!quadAsRectangle(textureWidth, textureHeight, corners, &c)) return false;
    SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(texture, c.color.a);
    SDL_RenderCopyExF(renderer, texture, &c.source, &c.place, c.angle, nullptr, c.flip);
    // The mods stay on the texture, so they are reset lest a later draw of it be tinted.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

}  // namespace rt
