// A plain quad copied as a rectangle lands where its two triangles would: same place, turn,
// flips and tint, up to the edge pixels the two ways round differently.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "runtime/render/QuadCopy.h"

namespace {

// Draws one textured quad twice, each time into a surface of its own: first as two triangles with
// SDL_RenderGeometry, then through rt::copyQuadAsRectangle. The two surfaces are then compared
// pixel by pixel, with the triangles as the reference. Corners and texture come from two helpers
// that both tests share, so the order of the four vertices has to stay the same throughout. The
// last test feeds in quads that no turned rectangle with one tint can show and expects the
// function to return false.
struct QuadCase {
    const char* name;
    float angle;  // degrees, clockwise on the screen
    bool flipX, flipY;
    SDL_Color colour;
};

// Bottom-left, bottom-right, top-left, top-right of a 60 x 40 rectangle around (100, 90).
void corners(const QuadCase& c, SDL_Vertex out[4]) {
    const float radians = c.angle * static_cast<float>(M_PI) / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Offsets from the centre with y pointing down, as on the screen, so +20 is the bottom edge.
    const float local[4][2] = {{-30, 20}, {30, 20}, {-30, -20}, {30, -20}};
    const float u[4] = {0, 1, 0, 1}, v[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // As y points down, this rotation turns clockwise. At 90 degrees the bottom right offset
        // (30, 20) becomes (-20, 30), so that corner lands at (80, 120).
        out[i].position = SDL_FPoint{100 + local[i][0] * cs - local[i][1] * sn, 90 + local[i][0] * sn + local[i][1] * cs};
        // A flip changes only the texture coordinates and leaves the corners where they are. That
        // sets it apart from a mirrored quad, whose corners themselves change places.
        out[i].tex_coord = SDL_FPoint{c.flipX ? 1 - u[i] : u[i], c.flipY ? 1 - v[i] : v[i]};
        out[i].color = c.colour;
    }
}

// A picture whose four quarters differ, so a wrong turn or flip shows.
SDL_Texture* quarters(SDL_Renderer* renderer) {
    // Half the quad's size in each direction, so drawing also scales the picture by two.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 colours[4] = {SDL_MapRGB(s->format, 255, 0, 0), SDL_MapRGB(s->format, 0, 255, 0),
                               SDL_MapRGB(s->format, 0, 0, 255), SDL_MapRGB(s->format, 255, 255, 255)};
    for (int q = 0; q < 4; ++q) {
        // q counts by rows: red top left, green top right, blue bottom left, white bottom right.
        SDL_Rect r{(q % 2) * 15, (q / 2) * 10, 15, 10};
        SDL_FillRect(s, &r, colours[q]);
    }
    // The texture belongs to this renderer, so it can't be shared between the two passes; the
    // caller destroys it before the renderer.
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

class QuadCopyTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(QuadCopyTest, DrawsWhatTheTrianglesDraw) {
    SDL_Surface* targets[2];
    // Taken by reference, both to store the new surface in the array and to tell the two passes
    // apart by address below.
    for (SDL_Surface*& t : targets) {
        t = SDL_CreateRGBSurfaceWithFormat(0, 200, 180, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(t);
        SDL_Texture* texture = quarters(renderer);
        // Needed for the tint's alpha of 200 to have an effect.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_Vertex v[4];
        corners(GetParam(), v);
        if (&t == &targets[0]) {
            // The triangles share the diagonal from bottom right to top left.
            const int indices[6] = {0, 1, 2, 2, 1, 3};
            SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
        } else {
            ASSERT_TRUE(rt::copyQuadAsRectangle(renderer, texture, v));
        }
        // SDL may queue drawing commands; presenting carries them out, so the surface holds the
        // picture before the renderer goes away.
        SDL_RenderPresent(renderer);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
    }
    int differing = 0, painted = 0;
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Rows are stepped by pitch, which may be larger than the width times 4.
            const Uint8* a = static_cast<Uint8*>(targets[0]->pixels) + y * targets[0]->pitch + x * 4;
            const Uint8* b = static_cast<Uint8*>(targets[1]->pixels) + y * targets[1]->pitch + x * 4;
            // Counted on the triangles' surface only. The first three bytes are the colour
            // channels on a little-endian machine; alpha isn't compared.
            if (a[0] || a[1] || a[2]) ++painted;
            if (std::abs(a[0] - b[0]) > 64 || std::abs(a[1] - b[1]) > 64 || std::abs(a[2] - b[2]) > 64) ++differing;
        }
    }
    // Two empty surfaces would agree perfectly, so enough has to be painted first. The quad covers
    // 60 x 40 = 2400 pixels, but the tint without blue turns the blue quarter black, which leaves
    // about 1800.
    EXPECT_GT(painted, 1500);
    // Edge pixels round differently between the two ways (a few per cent of a turned quad); a wrong
    // turn, flip or tint differs over a third or more.
    EXPECT_LT(differing, painted / 8) << differing << " of " << painted << " pixels differ";
    for (SDL_Surface* t : targets) SDL_FreeSurface(t);
}

// The angles include a negative one beyond a right angle, and one flip is combined with a turn, so
// that mixing up the order or the sign shows.
INSTANTIATE_TEST_SUITE_P(Quads, QuadCopyTest,
                         ::testing::Values(QuadCase{"Plain", 0, false, false, {255, 255, 255, 255}},
                                           QuadCase{"Turned", 30, false, false, {255, 255, 255, 255}},
                                           QuadCase{"TurnedBack", -100, false, false, {255, 255, 255, 255}},
                                           QuadCase{"FlippedAcross", 0, true, false, {255, 255, 255, 255}},
                                           QuadCase{"FlippedUpright", 45, false, true, {255, 255, 255, 255}},
                                           QuadCase{"Tinted", 10, false, false, {255, 128, 0, 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuadCopy, LeavesAMirroredOrSkewedQuadToTheTriangles) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = quarters(renderer);
    SDL_Vertex v[4];
    corners(QuadCase{"", 0, false, false, {255, 255, 255, 255}}, v);
    // Only the positions change places, while the texture coordinates stay. This reverses the
    // direction in which the corners run, which no rotation can do.
    std::swap(v[0].position, v[1].position);  // mirrored left to right
    std::swap(v[2].position, v[3].position);
    EXPECT_FALSE(rt::copyQuadAsRectangle(renderer, texture, v));
    // Builds the quad afresh, so that each refusal has one cause only.
    corners(QuadCase{"", 0, false, false, {255, 255, 255, 255}}, v);
    // Moves the top right corner alone: the top edge is now 68 long and the bottom one 60, so the
    // shape is no longer a rectangle.
    v[3].position.x += 8;  // skewed
    EXPECT_FALSE(rt::copyQuadAsRectangle(renderer, texture, v));
    corners(QuadCase{"", 0, false, false, {255, 255, 255, 255}}, v);
    // A rectangle copy has one colour for the whole picture, so a corner that differs rules it
    // out.
    v[3].color.r = 0;  // a gradient
    EXPECT_FALSE(rt::copyQuadAsRectangle(renderer, texture, v));
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
