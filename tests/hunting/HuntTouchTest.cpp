// The map's touch states: lighting grounds under the finger, opening a ground's popup, the monster
// popup and back, the buttons' refusals, the back key in each state and the stale drop icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ImageLabel.h"
#include "content/StageTables.h"
#include "hunting/HuntFixture.h"
#include "runtime/input/Touch.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Sprite.h"

namespace hunt_test {
namespace {

// Drives the map with taps, drags, the back key and direct calls to its touch handlers, then reads
// the touch state, the lit grounds and the open popups. States stack up: the bare map leads to a
// stage popup, that to a monster popup, and an item window can lie over either, with the back key
// undoing one layer at a time. Indexes count from 0, while getSelectedStage counts from 1. The
// cases set HuntMax to open more grounds and Hunt1Clear to show more monsters of ground 1.
class HuntTouchTest : public HuntFixture {
  protected:
    bool lit(int index) const {
        // A lit ground is known by its texture: the picture must use the very texture kept in slot
        // index + 10, so ground index 1 is lit when it shows slot 11.
        return map->getGroundPicture(index)->getTexture() == TextureLoading::get_instance()->getTexture(index + 10);
    }
    rt::Color3B nameColour(int index) const { return map->getGroundName(index)->getMainLabel()->getColor(); }
};

TEST_F(HuntTouchTest, AFingerLightsTheGroundItIsOnAndReleasingOpensItsPopup) {
    openMapReady([](rt::KeyValueStore& kv) { kv.setIntegerForKey("HuntMax", 1); });
    // Pressed on ground 1, dragged to ground 2, released there: ground 2's popup.
    game->drag(groundPoint(0), groundPoint(1), 0.3);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
    // The release point decides, not the point first pressed: index 1 is stage 2.
    EXPECT_EQ(map->getSelectedStage(), 2);
    EXPECT_FALSE(lit(0));
    // A lit second ground is drawn off its usual centre, so its position shows that it was unlit
    // properly, not just given its old texture.
    EXPECT_EQ(map->getGroundPicture(1)->getPosition(), world_map::pictureCentre(1, width));
    game->advance(0.6);
    EXPECT_TRUE(shows(g_StageData.text(1, 1, state->language)));
    EXPECT_TRUE(shows("00:00:56"));
    EXPECT_TRUE(shows("Send Off"));
}

TEST_F(HuntTouchTest, WhereTwoOpenGroundsMeetTheFirstLightsAndOpens) {
    openMapReady([](rt::KeyValueStore& kv) { kv.setIntegerForKey("HuntMax", 1); });
    // With a width of 640 this is the point (205, 200), which lies on both open grounds.
    const rt::Vec2 overlap(width / 2 - 115, 200);
    // The drag is one unit long, so the finger moves without leaving the overlap.
    game->drag(overlap, overlap + rt::Vec2(0, 1), 0.1);
    EXPECT_EQ(map->getSelectedStage(), 1);
    // Both were lit on the way; neither stays lit behind the popup.
    EXPECT_FALSE(lit(0));
    EXPECT_FALSE(lit(1));
    EXPECT_EQ(map->getGroundPicture(1)->getPosition(), world_map::pictureCentre(1, width));
}

TEST_F(HuntTouchTest, MovingLightsEveryOpenGroundUnderTheFingerAndTheSecondShiftsLeft) {
    openMapReady([](rt::KeyValueStore& kv) { kv.setIntegerForKey("HuntMax", 1); });
    // The handlers are called directly here, because a whole tap or drag would end before the
    // lights between its events could be read.
    rt::Touch touch(1, rt::Vec2(width / 2 - 115, 200));
    map->onTouchBegan(&touch, nullptr);
    EXPECT_TRUE(lit(0));
    // The first press lights one ground, even in the overlap. It takes a move to light both.
    EXPECT_FALSE(lit(1));
    EXPECT_EQ(nameColour(0), world_map::kLitNameColour);
    touch.moveTo(rt::Vec2(width / 2 - 115, 201));
    map->onTouchMoved(&touch, nullptr);
    EXPECT_TRUE(lit(0));
    EXPECT_TRUE(lit(1));
    EXPECT_EQ(map->getGroundPicture(1)->getPosition(), world_map::litPictureCentre(1, width));
    // At a width of 640 this is x = 720, off the screen and away from every ground.
    touch.moveTo(rt::Vec2(width / 2 + 400, 1100));
    map->onTouchMoved(&touch, nullptr);
    EXPECT_FALSE(lit(0));
    EXPECT_FALSE(lit(1));
    EXPECT_EQ(nameColour(0), world_map::kNameColour);
    EXPECT_EQ(map->getGroundPicture(1)->getPosition(), world_map::pictureCentre(1, width));

    // A touch the runtime cancels leaves nothing lit or pressed.
    rt::Touch again(2, rt::Vec2(width / 2 - 115, 200));
    map->onTouchBegan(&again, nullptr);
    // Moved without a change of place, which is enough to light the second ground as well, so the
    // cancel has two lights and one shift to undo.
    map->onTouchMoved(&again, nullptr);
    map->onTouchCancelled(&again, nullptr);
    EXPECT_FALSE(lit(0));
    EXPECT_FALSE(lit(1));
    EXPECT_EQ(map->getGroundPicture(1)->getPosition(), world_map::pictureCentre(1, width));
}

TEST_F(HuntTouchTest, AGroundNotOpenOpensNothing) {
    openMapReady();
    // On a new save index 1 is the next ground to come and index 5 is a veiled one, so both kinds
    // of closed ground are tried.
    tapGround(1);
    tapGround(5);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    EXPECT_EQ(map->getStage(), nullptr);
}

TEST_F(HuntTouchTest, TheMainMenuButtonReleasedOffItStaysAndIsBackToItsSize) {
    openMapReady();
    rt::Sprite* button = map->getMainMenuButton();
    // The press lands on the button and the release far above it, so it must not count as a tap.
    game->drag(button->getPosition() + rt::Vec2(0, 20), rt::Vec2(width / 2, 600), 0.2);
    EXPECT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
}

TEST_F(HuntTouchTest, CloseAndTheBackKeyCloseTheStagePopup) {
    openMapReady();
    tapGround(0);
    ASSERT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
    game->advance(0.6);
    // The menu button fades away while the popup is up and has to be back at full strength after
    // closing.
    EXPECT_EQ(map->getMainMenuButton()->getOpacity(), 0);
    ASSERT_TRUE(tapNode(map->getCloseButton()));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    game->advance(0.6);
    EXPECT_FALSE(shows("Send Off"));
    EXPECT_EQ(map->getMainMenuButton()->getOpacity(), 255);

    tapGround(0);
    game->advance(0.6);
    game->back();
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
}

TEST_F(HuntTouchTest, AStageShowsOneMonsterMoreForEachClear) {
    struct Case {
        int clears;
        size_t monsters;
        size_t locks;
    };
    // Four monsters belong to the stage. The frames shown are clears + 1, at most 4, and the rest
    // are locks: 2 clears give 3 frames and 1 lock, and 7 clears still give 4 and 0.
    for (const Case c : {Case{0, 1, 3}, Case{2, 3, 1}, Case{3, 4, 0}, Case{7, 4, 0}}) {
        openMapReady([&](rt::KeyValueStore& kv) { kv.setIntegerForKey("Hunt1Clear", c.clears); });
        tapGround(0);
        EXPECT_EQ(map->getMonsterFrames().size(), c.monsters) << c.clears;
        EXPECT_EQ(game->findByPicture("info/monster_lock.png").size(), c.locks) << c.clears;
        TearDown();
    }
}

TEST_F(HuntTouchTest, AMonsterFrameOpensItsPopupAndCloseReturnsToTheStage) {
    openMapReady([](rt::KeyValueStore& kv) { kv.setIntegerForKey("Hunt1Clear", 3); });
    tapGround(0);
    game->advance(0.6);
    ASSERT_TRUE(tapNode(map->getMonsterFrames()[2].get()));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMonsterPopup);
    game->advance(0.3);
    // Column 15 of the stage's row names the monster of the third frame. Its number counts from 1,
    // hence the - 1 for the row in the monster table.
    const int monster = g_StageData.number(0, 15);
    EXPECT_TRUE(shows(g_MonsterData.text(monster - 1, 0, state->language)));
    EXPECT_TRUE(shows("Kill"));
    // While the monster popup is open the stage popup's Send Off beneath does nothing.
    game->tap(map->getSendOffButton()->getBoundingBox().origin + rt::Vec2(5, 5));
    // A tap that got through would have started a hunt and changed the state.
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMonsterPopup);
    ASSERT_TRUE(tapNode(map->getInfoCloseButton()));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
    game->advance(0.3);
    EXPECT_FALSE(shows("Kill"));
    // The back key does the same.
    ASSERT_TRUE(tapNode(map->getMonsterFrames()[0].get()));
    game->back();
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
}

TEST_F(HuntTouchTest, ADropIconOpensItsItemAndTheBackKeyClosesThatFirst) {
    openMapReady([](rt::KeyValueStore& kv) { kv.setIntegerForKey("Hunt1Clear", 3); });
    tapGround(0);
    game->advance(0.6);
    const int item = g_StageItemData.number(0, 0);
    ASSERT_GT(item, 0);
    std::vector<rt::Sprite*> icons = game->findByPicture("item/material/item" + std::to_string(item) + ".png");
    ASSERT_FALSE(icons.empty());
    ItemInfoManager* items = ItemInfoManager::getInstane();
    ASSERT_TRUE(tapNode(icons[0]));
    EXPECT_TRUE(items->isOpen());
    // The item window hangs on the info layer, which also holds the monster popup's icons, so it
    // can show above either popup.
    EXPECT_EQ(items->parent.get(), map->getInfoLayer());
    // The first press takes away the item window alone; the stage popup under it stays open.
    game->back();
    EXPECT_FALSE(items->isOpen());
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);

    // Beneath the monster popup the stage popup's icons open nothing.
    ASSERT_TRUE(tapNode(map->getMonsterFrames()[0].get()));
    game->advance(0.3);
    game->tap(icons[0]->getPosition() + rt::Vec2(0, 5));
    EXPECT_FALSE(items->isOpen());
    // Its own drop icons do, above it.
    const int drop = map->getStage()->monsterDrop[0];
    ASSERT_GT(drop, 0);
    rt::Sprite* monsterDrop = nullptr;
    for (rt::Sprite* s : game->findByPicture("item/material/item" + std::to_string(drop) + ".png"))
        if (s->getParent() == map->getInfoLayer()) monsterDrop = s;
    ASSERT_NE(monsterDrop, nullptr);
    ASSERT_TRUE(tapNode(monsterDrop));
    EXPECT_TRUE(items->isOpen());
    // From here each press undoes one layer: the item, then the monster popup, then the stage
    // popup. The waits let the popups fade out.
    game->back();
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMonsterPopup);
    game->back();
    game->advance(0.3);
    game->back();
    game->advance(0.6);
    // The faded icons of a closed popup open nothing either.
    ASSERT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    // Called directly with an icon kept from the closed popup, so that the handler itself has to
    // refuse it, whatever the sprite's own touch handling does.
    map->HuntDropTouchBegan(nullptr, icons[0]);
    EXPECT_FALSE(items->isOpen());
}

TEST_F(HuntTouchTest, DropIconsLaidOutFiveToARow) {
    const float w = 640.0f;
    struct Case {
        int slot;
        rt::Vec2 at;
    };
    // Icons stand 108 apart around the middle and rows 103 apart. Slot 6 is row 1, column 1, so x
    // = 320 - 108 = 212 and y = 243 - 103 = 140. Slots 4 and 5 check the change of row.
    const Case cases[] = {{0, {w / 2 - 216, 243}}, {4, {w / 2 + 216, 243}}, {5, {w / 2 - 216, 140}},
                          {6, {w / 2 - 108, 140}}, {9, {w / 2 + 216, 140}}};
    for (const Case& c : cases) EXPECT_EQ(HuntScene::stageDropPosition(c.slot, w), c.at) << c.slot;
}

TEST_F(HuntTouchTest, TheFadedIconsOfAClosedPopupLeaveTheGroundBeneathThemFree) {
    openMapReady();
    tapGround(0);
    game->advance(0.6);
    ASSERT_TRUE(tapNode(map->getCloseButton()));
    game->advance(0.6);
    // The first drop icon stands over ground 1, transparent.
    const rt::Vec2 underIcon = HuntScene::stageDropPosition(0, width) + rt::Vec2(0, 10);
    // Makes sure the point really lies on ground 1; otherwise the tap below would prove nothing
    // about the icon.
    ASSERT_EQ(world_map::firstHit(width, underIcon), 0);
    game->tap(underIcon);
    // The popup opens again, so the transparent icon didn't swallow the tap.
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
}

}  // namespace
}  // namespace hunt_test
