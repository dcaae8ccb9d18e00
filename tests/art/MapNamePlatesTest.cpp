// The map's art and the map's layout agree: wherever the game writes a ground's name, the map and
// every ground picture over that point show the name's plate, and the veil of a ground not open
// yet is cut open there. A moved label or picture that leaves a name on bare ground fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ArtCatalogue.h"
#include "hunting/WorldMap.h"
#include "runtime/render/SurfaceOps.h"

namespace {

using namespace art_test;

constexpr float kMapWidth = 640.0f, kMapHeight = 1136.0f;
const rt::Color4B kPlate{240, 226, 190, 255};

// A point inside the ground's name, whatever its language: a few pixels into the text from the
// label's anchor point.
rt::Vec2 insideName(int index) {
    const world_map::GroundLayout& g = world_map::layout(index);
    const rt::Vec2 at = world_map::labelPosition(index, kMapWidth);
    const float x = g.labelAnchor.x == 0.0f ? at.x + 24.0f : g.labelAnchor.x == 1.0f ? at.x - 24.0f : at.x;
    const float y = g.labelAnchor.y == 1.0f ? at.y - 18.0f : at.y;
    return rt::Vec2(x, y);
}

bool isPlate(const rt::Color4B& c) {
    return c.a == 255 && std::abs(c.r - kPlate.r) < 8 && std::abs(c.g - kPlate.g) < 8 && std::abs(c.b - kPlate.b) < 8;
}

// The pixel of `picture`, standing centred at `centre` on the map, under the map point `at`; false
// when the point lies outside the picture.
bool pixelUnder(SDL_Surface* picture, const rt::Vec2& centre, const rt::Vec2& at, rt::Color4B& out) {
    const int x = static_cast<int>(at.x - (centre.x - picture->w / 2.0f));
    const int y = static_cast<int>((centre.y + picture->h / 2.0f) - at.y);
    if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) return false;
    out = rt::rgbaPixelAt(picture, x, y);
    return true;
}

class MapNamePlates : public ::testing::TestWithParam<int> {};

TEST_P(MapNamePlates, StandUnderTheNameOnTheMapAndOnEveryGroundOverIt) {
    const int name = GetParam();
    const rt::Vec2 at = insideName(name);
    SDL_Surface* map = loadBuilt("hunting/map/map_bg.png");
    if (!map) GTEST_SKIP() << "no built map art";
    EXPECT_TRUE(isPlate(rt::rgbaPixelAt(map, static_cast<int>(at.x), static_cast<int>(kMapHeight - at.y))));
    SDL_FreeSurface(map);

    struct Look {
        const char* pattern;
        bool lit;
        bool veil;
    };
    for (const Look look : {Look{"hunting/map/button_map%d.png", false, false},
                            Look{"hunting/map/button_mapon%d.png", true, false},
                            Look{"hunting/map/button_mapoff%d.png", false, true}}) {
        for (int ground = 0; ground < world_map::kGrounds; ++ground) {
            std::string file(look.pattern);
            file.replace(file.find("%d"), 2, std::to_string(ground + 1));
            SDL_Surface* picture = loadBuilt(file);
            ASSERT_NE(picture, nullptr) << file;
            const rt::Vec2 centre = look.lit ? world_map::litPictureCentre(ground, kMapWidth)
                                             : world_map::pictureCentre(ground, kMapWidth);
            rt::Color4B pixel;
            if (pixelUnder(picture, centre, at, pixel)) {
                if (look.veil) {
                    EXPECT_EQ(pixel.a, 0) << file << " veils the name of ground " << name + 1;
                } else {
                    EXPECT_TRUE(isPlate(pixel)) << file << " covers the name of ground " << name + 1;
                }
            }
            SDL_FreeSurface(picture);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grounds, MapNamePlates, ::testing::Range(0, world_map::kGrounds),
                         [](const auto& info) { return "Ground" + std::to_string(info.param + 1); });

}  // namespace
