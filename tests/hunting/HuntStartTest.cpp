// The map's start: ground looks by the opened count, the locked moment, a hunt found running, the
// unlock effect's timeline, and the ways back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "application/ImageLabel.h"
#include "hub/MainScene.h"
#include "hunting/HuntFixture.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/Sprite.h"

namespace hunt_test {
namespace {

using HuntStartTest = HuntFixture;

// Opens the map on different saves and checks what stands on it at given moments after the start.
// Most cases seed the save or the loaded state, call openMap to stop after the first frame or
// openMapReady to pass the start delay, then step the clock. Overlays are found by picture name,
// where grounds are numbered from 1, while the map's getters count from 0, so offPicture(2)
// belongs to getGroundState(1). A case that opens the map more than once calls TearDown itself in
// between.
std::string offPicture(int ground) {
    return "hunting/map/button_mapoff" + std::to_string(ground) + ".png";
}

TEST_F(HuntStartTest, ANewGameOpensOneGroundShowsTheNextAndVeilsTheRest) {
    openMap();
    EXPECT_TRUE(rt::LogSink::getInstance().contains("HUNTSCENE"));
    EXPECT_EQ(map->getGroundState(0), world_map::kOpen);
    EXPECT_TRUE(game->findByPicture(offPicture(1)).empty());
    std::vector<rt::Sprite*> next = game->findByPicture(offPicture(2));
    ASSERT_EQ(next.size(), 1u);
    // The next ground wears its off picture at full strength and low order. The ones after it get
    // a black, partly transparent copy on a higher order.
    EXPECT_EQ(next[0]->getLocalZOrder(), 2);
    EXPECT_EQ(next[0]->getOpacity(), 255);
    for (int ground = 3; ground <= 10; ++ground) {
        std::vector<rt::Sprite*> locked = game->findByPicture(offPicture(ground));
        ASSERT_EQ(locked.size(), 1u) << ground;
        EXPECT_EQ(locked[0]->getLocalZOrder(), 4);
        EXPECT_EQ(locked[0]->getOpacity(), 200);
        EXPECT_EQ(locked[0]->getColor(), rt::Color3B(0, 0, 0));
        // The loop counts grounds from 1 and getGroundPicture from 0. Each overlay must lie
        // exactly on the ground it covers.
        EXPECT_EQ(locked[0]->getPosition(), map->getGroundPicture(ground - 1)->getPosition());
    }
    EXPECT_EQ(game->soundsPlayed().back(), "sound/worldmap.mp3");
    EXPECT_FALSE(shows("Village Campsite"));  // still black
    game->advance(0.5);
    EXPECT_TRUE(shows("Village Campsite"));
    EXPECT_TRUE(shows("Back to Smithy"));
}

TEST_F(HuntStartTest, AllGroundsOpenLeaveNoOverlay) {
    // HuntMax holds the index of the last open ground, counted from 0, so 9 opens all ten.
    openMap([](rt::KeyValueStore& kv) { kv.setIntegerForKey("HuntMax", 9); });
    for (int ground = 1; ground <= 10; ++ground) {
        EXPECT_EQ(map->getGroundState(ground - 1), world_map::kOpen);
        EXPECT_TRUE(game->findByPicture(offPicture(ground)).empty());
    }
}

TEST_F(HuntStartTest, TouchesOpenHalfASecondAfterTheStart) {
    openMap();
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchLocked);
    // The two steps stand on either side of the half second: 0.45 is still locked, 0.55 is open.
    game->advance(0.45);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchLocked);
    game->advance(0.1);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
}

TEST_F(HuntStartTest, AHuntStillRunningShowsTheRecallAndOneEndingNowDoesNot) {
    struct Case {
        int secondsLeft;
        int touchState;
        bool recall;
    };
    // The second case is the boundary: a hunt whose end time equals the present second counts as
    // over and gets no recall panel.
    for (const Case c : {Case{40, HuntScene::kTouchHunting, true}, Case{0, HuntScene::kTouchMap, false}}) {
        openMapReady([&](rt::KeyValueStore& kv) {
            kv.setIntegerForKey("HuntType", 2);
            // 16 seconds gone and 40 left make 56, the length the stage popup shows for ground 2.
            kv.setStringForKey("HuntStartTime", std::to_string(game->now() - 16));
            kv.setStringForKey("HuntEndTime", std::to_string(game->now() + c.secondsLeft));
        });
        EXPECT_EQ(map->getTouchState(), c.touchState) << c.secondsLeft;
        EXPECT_EQ(map->getRecallPanel() != nullptr, c.recall);
        // The ground of the last trip stays selected even when the hunt is over.
        EXPECT_EQ(map->getSelectedStage(), 2);
        if (c.recall) { EXPECT_TRUE(shows("Hunting Now")); }
        // Each round boots the game again, so the one before is taken down here. Gtest calls
        // TearDown once more after the last round.
        TearDown();
    }
}

TEST_F(HuntStartTest, AStoredGroundOutsideTheMapCountsAsNone) {
    openMap([](rt::KeyValueStore& kv) { kv.setIntegerForKey("HuntType", 77); });
    // 77 lies beyond the ten grounds, so it is read as 0, no ground, and can't be used as an
    // index.
    EXPECT_EQ(map->getSelectedStage(), 0);
}

TEST_F(HuntStartTest, TheUnlockEffectRevealsTheNewGroundAndLocksTouchesForItsLength) {
    // The unlock index counts from 0 like HuntMax, so 3 is the fourth ground and its pictures
    // carry the number 4. It is set in beforeMap because openMap loads the state anew.
    beforeMap = [](DataManager& dm) { dm.pendingStageUnlock = 3; };
    openMap([](rt::KeyValueStore& kv) { kv.setIntegerForKey("HuntMax", 3); });
    // The request is used up as the map starts, so the effect doesn't play again at the next
    // opening.
    EXPECT_EQ(state->pendingStageUnlock, 0);
    const rt::Vec2 newGround = map->getGroundPicture(3)->getPosition();
    // The order is needed to tell the effect's sprites from the map's own, which can show the same
    // picture. It gives null when none matches.
    auto at = [&](const std::string& picture, int z) {
        for (rt::Sprite* s : game->findByPicture(picture))
            if (s->getLocalZOrder() == z) return s;
        return static_cast<rt::Sprite*>(nullptr);
    };
    rt::Sprite* oldLook = at(offPicture(4), 5);
    rt::Sprite* glow = at("hunting/map/button_mapon4.png", 6);
    rt::Sprite* veil = at(offPicture(5), 5);
    ASSERT_TRUE(oldLook && glow && veil);
    EXPECT_EQ(oldLook->getPosition(), newGround);
    EXPECT_EQ(veil->getPosition(), map->getGroundPicture(4)->getPosition());
    EXPECT_EQ(glow->getOpacity(), 0);

    game->advance(0.9);  // 0.9 s: the glow is fading in
    EXPECT_GT(glow->getOpacity(), 0);
    EXPECT_TRUE(game->findAll<rt::SkeletonAnimation>().empty());
    game->advance(0.2);  // 1.1 s: the old look is gone, the animation plays
    // Looked up afresh, because the sprite behind oldLook has been removed by now. The glow stays
    // on the map and is merely faded, so its pointer can be used to the end.
    EXPECT_EQ(at(offPicture(4), 5), nullptr);
    std::vector<rt::SkeletonAnimation*> spines = game->findAll<rt::SkeletonAnimation>();
    ASSERT_EQ(spines.size(), 1u);
    EXPECT_EQ(spines[0]->getSkeletonFile(), "spine/worldunlock.json");
    EXPECT_EQ(spines[0]->getCurrent(0)->animation, "worldunlock");
    EXPECT_FALSE(spines[0]->getCurrent(0)->loop);
    EXPECT_EQ(glow->getOpacity(), 255);
    game->advance(1.2);  // 2.3 s: animation and veil gone, glow out
    EXPECT_TRUE(game->findAll<rt::SkeletonAnimation>().empty());
    EXPECT_EQ(at(offPicture(5), 5), nullptr);
    EXPECT_EQ(glow->getOpacity(), 0);
    // At 2.3 seconds the touches are still shut, far past the usual half second; they open by
    // 2.55.
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchLocked);
    game->advance(0.25);
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
}

TEST_F(HuntStartTest, OpeningTheLastGroundHasNoVeilToLift) {
    beforeMap = [](DataManager& dm) { dm.pendingStageUnlock = 9; };
    openMap([](rt::KeyValueStore& kv) { kv.setIntegerForKey("HuntMax", 9); });
    // Sprites on order 5 belong to the effect: the new ground's old look and the veil of the
    // ground after it. Ground 10 has no ground after it.
    int veils = 0;
    for (int ground = 1; ground <= 10; ++ground)
        for (rt::Sprite* s : game->findByPicture(offPicture(ground))) veils += s->getLocalZOrder() == 5 ? 1 : 0;
    EXPECT_EQ(veils, 1);  // the old look of ground 10 only
}

TEST_F(HuntStartTest, TheBackKeyLeavesOnlyInTheLockedMoment) {
    openMap();
    game->advance(0.6);
    // The start delay is over here, so the key is ignored. In the second half it is pressed before
    // the delay ends.
    game->back();
    game->frames(2);
    EXPECT_EQ(game->runningLayer<HuntScene>(), map);  // the bare map stays

    TearDown();
    openMap();
    game->back();
    game->frames(2);
    EXPECT_NE(game->runningLayer<MainScene>(), nullptr);
    EXPECT_EQ(TextureLoading::get_instance()->getTexture(0), nullptr);  // released on the way out
}

TEST_F(HuntStartTest, LeavingBuildsOneHubEvenWithTheBackKeyDuringTheFade) {
    // The back key in any frame of the leaving fade, the last one (when the pending leave fires
    // too) included, builds one hub.
    for (int framesBefore = 26; framesBefore <= 31; ++framesBefore) {
        openMapReady();
        auto hubs = [] { return rt::LogSink::getInstance().count("MAINSCENE_LOADDATA_END"); };
        // The log can already hold hub starts from earlier rounds, so the difference is what
        // counts.
        const size_t before = hubs();
        ASSERT_TRUE(tapNode(map->getMainMenuButton()));
        // Leaving puts the map back into the locked state, the one in which the back key also
        // leaves. Both ways out are therefore open at once during the fade.
        EXPECT_EQ(map->getTouchState(), HuntScene::kTouchLocked);
        game->frames(framesBefore);
        game->back();
        game->advance(0.6);
        EXPECT_NE(game->runningLayer<MainScene>(), nullptr) << framesBefore;
        EXPECT_EQ(hubs() - before, 1u) << framesBefore;
        TearDown();
    }
}

TEST_F(HuntStartTest, TheMainMenuButtonFadesToBlackThenReturnsToTheHub) {
    openMapReady();
    ASSERT_TRUE(tapNode(map->getMainMenuButton()));
    // The fade is about half done: the map still runs and the black layer is partly up. The same
    // time again completes it.
    game->advance(0.3);
    EXPECT_EQ(game->runningLayer<HuntScene>(), map);
    EXPECT_GT(map->getBlackLayer()->getOpacity(), 0);
    game->advance(0.3);
    EXPECT_NE(game->runningLayer<MainScene>(), nullptr);
}

}  // namespace
}  // namespace hunt_test
