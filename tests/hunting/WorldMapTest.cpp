// The map's rules without a scene: which grounds are open, next or locked, and which ground a
// finger at a point hits.
#include <gtest/gtest.h>

#include <vector>

#include "hunting/WorldMap.h"

namespace {

using world_map::GroundState;

std::vector<int> states(int huntMax) {
    std::vector<int> out;
    for (int i = 0; i < world_map::kGrounds; ++i) out.push_back(world_map::groundState(i, huntMax));
    return out;
}

TEST(WorldMapTest, GroundStatesFollowTheOpenedCount) {
    struct Case {
        int huntMax;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}},
        {3, {1, 1, 1, 1, 2, 3, 3, 3, 3, 3}},
        {8, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {9, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // A damaged or edited store counts as nothing opened beyond the first ground.
        {-1, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}},
        {10, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}},
        {1000000, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(states(c.huntMax), c.expected) << "HuntMax " << c.huntMax;
}

TEST(WorldMapTest, TheFirstGroundInOrderTakesATouch) {
    const float w = 640.0f;
    struct Case {
        rt::Vec2 at;
        int ground;  // index, -1 none
    };
    const Case cases[] = {
        {{w / 2 - 254, 164}, 0},
        {{w / 2 + 33, 200}, 1},
        {{w / 2 + 273, 120}, 2},
        {{w / 2 - 84, 393}, 3},
        {{w / 2 + 400, 300}, 4},
        {{w / 2 - 400, 600}, 5},
        {{w / 2 + 238, 621}, 6},
        {{w / 2 + 40, 900}, 7},
        {{w / 2 - 300, 1000}, 8},
        {{w / 2 + 233, 1050}, 9},
        // Where grounds 1 and 2 meet, ground 1 is tested first.
        {{w / 2 - 115, 200}, 0},
        // Grounds 4 and 8 share the edge at y 511: 4 comes first.
        {{w / 2 - 50, 511}, 3},
        // Grounds 8 and 10 overlap above y 955 at x from w/2 - 12: 8 wins.
        {{w / 2 + 50, 956}, 7},
        // Below the grounds, and off the map to the left.
        {{w / 2, 40}, -1},
        {{w / 2 - 500, 600}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(world_map::firstHit(w, c.at), c.ground) << c.at.x << "," << c.at.y;
}

TEST(WorldMapTest, EveryGroundOwnsAPlaceAndTheSecondIsLitOneUnitLeft) {
    const float w = 720.0f;
    for (int i = 0; i < world_map::kGrounds; ++i) {
        bool owned = false;
        for (const rt::Rect& r : world_map::hitRects(i, w))
            owned = owned || world_map::firstHit(w, rt::Vec2(r.getMidX(), r.getMidY())) == i;
        EXPECT_TRUE(owned) << "ground " << i + 1;
        const rt::Vec2 centre = world_map::pictureCentre(i, w);
        const rt::Vec2 lit = world_map::litPictureCentre(i, w);
        EXPECT_EQ(lit.x, centre.x - (i == 1 ? 1.0f : 0.0f));
        EXPECT_EQ(lit.y, centre.y);
    }
    EXPECT_EQ(world_map::hitRects(7, w).size(), 3u);
    EXPECT_EQ(world_map::hitRects(8, w).size(), 3u);
    EXPECT_EQ(world_map::hitRects(0, w)[0].origin.x, w / 2 - 475);
}

}  // namespace
