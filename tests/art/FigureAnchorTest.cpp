// The layered figures: whatever is worn, the parts of one slot cover the same point of the body,
// the part draws at that point and every body under it does too.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

#include "ArtCatalogue.h"

namespace {

namespace fs = std::filesystem;
using namespace art_test;

constexpr int kBodyWidth = 220, kBodyHeight = 400;

// Where the game stands each slot's pictures (anchor at their bottom centre), from the body's foot.
struct Slot {
    const char* name;
    const char* pictures;  // a pattern of the manifest paths that fill the slot
    int right, up;
};

const Slot kSlots[] = {
    {"BackHair", R"(main/character/(base_backhair|backhair/rival_backhair\d+|helmet/back_helmet\d+)\.png)", 6, 264},
    {"Hair", R"(main/character/(base_hair|hair/rival_hair\d+|helmet/helmet\d+)\.png)", -13, 313},
    {"Sword", R"(main/character/(base_sword|sword/sword\d+)\.png)", -93, 0},
    {"Armour", R"(main/character/(base_armor|armor/armor\d+)\.png)", 11, 0},
    {"HandArmour", R"(main/character/(base_hand_armor|armor/hand_armor\d+)\.png)", -108, 165},
};
const char* kBodies = R"(main/character/(base_body|body/rival_body\d+)\.png)";

class FigureSlots : public ::testing::TestWithParam<Slot> {};

TEST_P(FigureSlots, ShareOneBodyPointThatPartAndBodyBothCover) {
    const Slot& slot = GetParam();
    const auto pictures = readManifest(std::string(TARNWICK_ASSETS) + "/pictures.txt");
    const std::regex inSlot(slot.pictures), body(kBodies);
    bool first = true;
    double bodyX = 0, bodyY = 0;
    std::string firstName;
    int parts = 0;
    for (const ListedPicture& p : pictures) {
        if (!std::regex_match(p.path, inSlot) || !fs::exists(sourceOf(p.path))) continue;
        SourceHeader h = readSourceHeader(sourceOf(p.path));
        ASSERT_TRUE(h.hasAnchor) << p.path << " names no anchor";
        // The part's anchor in the body's pixels (y down from the body's top).
        const double x = kBodyWidth / 2.0 + slot.right - p.width / 2.0 + h.anchorX;
        const double y = kBodyHeight - slot.up - p.height + h.anchorY;
        if (first) {
            bodyX = x, bodyY = y, firstName = p.path, first = false;
        } else {
            EXPECT_NEAR(x, bodyX, 0.5) << p.path << " and " << firstName << " cover different body points";
            EXPECT_NEAR(y, bodyY, 0.5) << p.path << " and " << firstName << " cover different body points";
        }
        SDL_Surface* png = loadBuilt(p.path);
        ASSERT_NE(png, nullptr) << p.path;
        EXPECT_GT(alphaAt(png, static_cast<int>(h.anchorX), static_cast<int>(h.anchorY)), 0)
            << p.path << " draws nothing at its anchor";
        SDL_FreeSurface(png);
        ++parts;
    }
    if (parts == 0) GTEST_SKIP() << "no art for this slot";
    for (const ListedPicture& p : pictures) {
        if (!std::regex_match(p.path, body) || !fs::exists(sourceOf(p.path))) continue;
        SDL_Surface* png = loadBuilt(p.path);
        ASSERT_NE(png, nullptr) << p.path;
        EXPECT_GT(alphaAt(png, static_cast<int>(bodyX), static_cast<int>(bodyY)), 0)
            << p.path << " shows nothing where the " << slot.name << " slot meets it";
        SDL_FreeSurface(png);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FigureSlots, ::testing::ValuesIn(kSlots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
