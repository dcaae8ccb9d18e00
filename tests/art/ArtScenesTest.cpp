// Screens put together from the drawn pictures as the game places them (the room with the knight
// in several sets of gear, the title, the hunting map, a crafting board): every picture comes
// from the art, none is a placeholder. The frames land in <build>/art-screens/ for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "ArtCatalogue.h"
#include "render/RenderFixture.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Sprite.h"

namespace {

using render_test::RenderFixture;

// The design size in points. Being floats, they keep halves such as W / 2 out of integer division.
constexpr float W = 640, H = 1136;

// One picture and where it goes. The anchor (ax, ay) is the point of the picture that lands on (x,
// y), its centre unless stated; 0.5 and 0 stand it on the middle of its bottom edge. A list of
// these is also the drawing order, the first entry lying at the back.
struct Placed {
    std::string picture;
    float x, y;           // design point, from the bottom left
    float ax = 0.5f, ay = 0.5f;
    bool flipX = false;
};

// The knight as the room stands her: body foot at (w/2 - 25, 50), every part from there.
std::vector<Placed> knight(int sword, int armour, int helmet) {
    const float bx = W / 2 - 25, by = 50;
    auto part = [](const char* pattern, int number) {
        char name[96];
        // Each pattern passed in must hold exactly one %d. snprintf cuts a name longer than the
        // buffer short instead of writing past it.
        std::snprintf(name, sizeof name, pattern, number);
        return std::string(name);
    };
    // Back to front: the back of the helmet lies behind the body, and the arm's armour comes last
    // so that it covers the sword. With bx = 295 and by = 50 the sword stands at (202, 50) and the
    // front of the helmet at (282, 363).
    return {
        {part("main/character/helmet/back_helmet%d.png", helmet), bx + 6, by + 264, 0.5f, 0},
        {"main/character/base_body.png", bx, by, 0.5f, 0},
        {part("main/character/armor/armor%d.png", armour), bx + 11, by, 0.5f, 0},
        {part("main/character/helmet/helmet%d.png", helmet), bx - 13, by + 313, 0.5f, 0},
        {part("main/character/sword/sword%d.png", sword), bx - 93, by, 0.5f, 0},
        {part("main/character/armor/hand_armor%d.png", armour), bx - 108, by + 165, 0.5f, 0},
    };
}

std::vector<Placed> room(int sword, int armour, int helmet) {
    std::vector<Placed> out = {{"main/main_roombg.png", W / 2, H / 2}};
    for (const Placed& p : knight(sword, armour, helmet)) out.push_back(p);
    // Added after the knight, so the menu strip and its buttons lie over her wherever they
    // overlap.
    out.push_back({"option/button_mainmenu_bg.png", W / 2, 0, 0.5f, 0});
    // Five buttons 126 apart, centred at x = 68, 194, 320, 446 and 572. The first uses its "_on"
    // picture, main/botton_mainmenu_on1.png, and the others have no such suffix.
    for (int i = 0; i < 5; ++i)
        out.push_back({"main/botton_mainmenu" + std::string(i == 0 ? "_on" : "") + std::to_string(i + 1) + ".png",
                       W / 2 - 252 + 126 * i, 0, 0.5f, 0});
    out.push_back({"main/bar_main_name.png", 170, 1080});
    out.push_back({"main/bar_main_money.png", 530, 1080});
    return out;
}

// The bout's preview: the knight on the left, mirrored to face right, the rival on the right.
std::vector<Placed> bout() {
    struct Part {
        const char* knight;
        const char* rival;
        float right, up;  // the rival's offset from its body's foot; the knight's is mirrored
    };
    // Listed back to front like the knight in the room, with the same offsets. One row serves both
    // fighters, so a changed offset moves the two alike.
    const Part parts[] = {
        {"main/character/helmet/back_helmet7.png", "main/character/backhair/rival_backhair2.png", 6, 264},
        {"main/character/base_body.png", "main/character/body/rival_body2.png", 0, 0},
        {"main/character/armor/armor12.png", "main/character/armor/armor13.png", 11, 0},
        {"main/character/helmet/helmet7.png", "main/character/hair/rival_hair2.png", -13, 313},
        {"main/character/sword/sword8.png", "main/character/sword/sword16.png", -93, 0},
        {"main/character/armor/hand_armor12.png", "main/character/armor/hand_armor13.png", -108, 165},
    };
    std::vector<Placed> out = {{"tournament/fight/fight2_bg.png", W / 2, H / 2},
                               {"tournament/fight/flag4.png", W / 2, 820},
                               {"tournament/fight/fence.png", W / 2, 330}};
    // The feet stand 182 either side of the middle, at x = 138 and 502. Subtracting `right` for
    // the knight and adding it for the rival mirrors the parts: the swords, at -93, come to 231
    // and 409, both towards the centre. The pictures themselves are mirrored by flipX, set for the
    // knight only.
    for (const Part& p : parts) {
        out.push_back({p.knight, W / 2 - 182 - p.right, 50 + p.up, 0.5f, 0, true});
        out.push_back({p.rival, W / 2 + 182 + p.right, 50 + p.up, 0.5f, 0});
    }
    out.push_back({"tournament/fight/fight_life_bg.png", W / 2, H, 0.5f, 1});
    // Anchored by its right edge at x = 279, while the second bar is anchored by its left edge at
    // 361. Both therefore reach outwards from the middle, whatever their widths.
    out.push_back({"tournament/fight/bar_life1.png", W / 2 - 41, H - 90, 1, 0.5f});
    out.push_back({"tournament/fight/bar_life2.png", W / 2 + 41, H - 90, 0, 0.5f});
    out.push_back({"tournament/fight/logo_icon_bg.png", W / 2, H - 80});
    out.push_back({"tournament/fight/vs.png", W / 2, 640});
    return out;
}

std::vector<Placed> title() {
    return {{"main/title_bg.png", W / 2, H / 2}, {"main/title_en.png", W / 2, H - 128}};
}

std::vector<Placed> map() {
    // x is measured from the middle of the screen and y from the bottom, so the first pair lands
    // at (66, 164).
    const float centres[10][2] = {{-254, 164}, {33, 166}, {273, 164}, {-84, 393}, {264, 334},
                                  {-255, 554}, {238, 621}, {-24, 723}, {-222, 894}, {233, 915}};
    std::vector<Placed> out = {{"hunting/map/map_bg.png", W / 2, H / 2}};
    for (int i = 0; i < 10; ++i) {
        out.push_back({"hunting/map/button_map" + std::to_string(i + 1) + ".png", W / 2 + centres[i][0], centres[i][1]});
        // Grounds 7 to 10 get their "mapoff" picture as well, at the same centre and drawn
        // directly after the normal one, so it lies on top.
        if (i >= 6)
            out.push_back({"hunting/map/button_mapoff" + std::to_string(i + 1) + ".png", W / 2 + centres[i][0],
                           centres[i][1]});
    }
    out.push_back({"hunting/map/button_hunting_mainmenu_bg.png", W / 2, 0, 0.5f, 0});
    return out;
}

std::vector<Placed> sewingBoard() {
    const std::string m = "blacksmith/minigame/";
    // Apart from the two pictures placed at W / 2, everything on this board shares the axis x = W
    // - 179 = 461, from the panel up to the hit effect.
    std::vector<Placed> out = {{m + "fabric_bg_pic.png", W / 2, H / 2},
                               {m + "logo_blacksmith_mini.png", W / 2, 930, 0.5f, 0},
                               {m + "minigame_bg.png", W - 179, 115, 0.5f, 0},
                               {m + "fabric_bg.png", W - 179, 155, 0.5f, 0},
                               {m + "fabric_area1.png", W - 179, 155, 0.5f, 0}};
    // Four pieces standing at y = 360, 510, 660 and 810. The float literal matters: a plain int
    // expression with `i` in it would be a narrowing conversion inside the braces and would not
    // compile.
    for (int i = 0; i < 4; ++i) out.push_back({m + "fabric_area2.png", W - 179, 360.0f + 150 * i, 0.5f, 0});
    out.push_back({m + "selectbar2.png", W - 179, 215, 0.5f, 0});
    out.push_back({m + "minigame_timer.png", W - 179, 105});
    out.push_back({m + "eff_fabrichit2.png", W - 179, 300});
    return out;
}

// One row of the table. `name` becomes both the test's suffix and the screenshot's file name, so
// it must keep to letters, digits and underscores. `pictures` is called when the test runs, not
// when it is registered.
struct ArtScene {
    const char* name;
    std::function<std::vector<Placed>()> pictures;
};

// Runs the render fixture with the picture root set to the build's art folder. That root is shared
// by the whole process, so the old one is saved in SetUp and put back at the very end of TearDown.
class ArtScenes : public RenderFixture, public ::testing::WithParamInterface<ArtScene> {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        savedArt_ = rt::FileUtils::getInstance().getPictureRoot();
        rt::FileUtils::getInstance().setPictureRoot(art_test::builtDir());
    }
    void TearDown() override {
        RenderFixture::TearDown();
        rt::FileUtils::getInstance().setPictureRoot(savedArt_);
    }
    std::string savedArt_;
};

TEST_P(ArtScenes, AreDrawnFromTheArtOnly) {
    // With no art folder set, every picture below would fail for the same reason, so the test
    // stops here with a single message.
    ASSERT_FALSE(rt::FileUtils::getInstance().getPictureRoot().empty()) << "no art folder";
    int z = 0;
    for (const Placed& p : GetParam().pictures()) {
        rt::Sprite* sprite = rt::Sprite::create(p.picture);
        ASSERT_NE(sprite, nullptr) << p.picture;
        // An expectation, so one run names every picture without art; only a null sprite ends the
        // test early.
        EXPECT_FALSE(sprite->getTexture()->isPlaceholder()) << p.picture << " has no art";
        sprite->setAnchorPoint(rt::Vec2(p.ax, p.ay));
        sprite->setPosition(p.x, p.y);
        sprite->setFlippedX(p.flipX);
        // The rising order makes each picture lie over the ones before it, as the lists intend.
        scene->addChild(sprite, z++);
    }
    // A frame has to be drawn with the new sprites before there is anything to save.
    frames(1);
    // Beside the art folder, not in it, so the screenshots do not mix with the pictures under
    // test. An existing folder is fine, and files of the same name are meant to be replaced.
    const std::string folder = art_test::builtDir() + "/../art-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(rt::saveScreenshot(folder + "/" + GetParam().name + ".png"));
}

// Plain functions serve the fixed screens, while the room is wrapped in lambdas that choose sword,
// armour and helmet, in that order: room(17, 16, 14) is sword 17, armour 16 and helmet 14. The
// last argument names each test after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(Table, ArtScenes,
                         ::testing::Values(ArtScene{"title", title},
                                           ArtScene{"room_first_gear", [] { return room(1, 1, 1); }},
                                           ArtScene{"room_plate_and_claymore", [] { return room(17, 16, 14); }},
                                           ArtScene{"room_dragon_set", [] { return room(19, 19, 19); }},
                                           ArtScene{"map", map},
                                           ArtScene{"bout", bout},
                                           ArtScene{"sewing_board", sewingBoard}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
