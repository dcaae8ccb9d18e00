// The map's two tutorial walks: the pointer's place at each step, the controls it refuses, and
// the steps that are stored.
#include <gtest/gtest.h>

#include "hunting/HuntFixture.h"
#include "runtime/ui/Sprite.h"

namespace hunt_test {
namespace {

class HuntTutorialTest : public HuntFixture {
  protected:
    void openAtStep(int step) {
        beforeMap = [step](DataManager& dm) { dm.tutorialStep = step; };
        openMapReady();
    }
    rt::Vec2 pointerAt() const { return map->getTutorialPointer()->getPosition(); }
    int storedStep() { return game->store().getIntegerForKey("Tutorial"); }
};

TEST_F(HuntTutorialTest, TheFirstWalkLeadsFromTheFirstGroundToSendOffAndBack) {
    openAtStep(1);
    EXPECT_EQ(state->tutorialStep, 2);
    // The pointer bobs up and down by 30 from where it was placed: take it at a whole bob.
    const float h = map->getContentSize().height;
    game->advance(0.4);  // 1.0 s after the start: one whole bob
    EXPECT_NEAR(pointerAt().x, width / 2 - 224, 0.01f);
    EXPECT_NEAR(pointerAt().y, 84, 0.6f);
    EXPECT_FALSE(map->getTutorialPointer()->isFlippedY());

    // Step 2: the main-menu button does not leave; a ground's popup moves the pointer to Send Off.
    ASSERT_TRUE(tapNode(map->getMainMenuButton()));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    tapGround(0);
    EXPECT_EQ(state->tutorialStep, 3);
    EXPECT_TRUE(map->getTutorialPointer()->isFlippedY());
    EXPECT_EQ(pointerAt(), rt::Vec2(map->getSendOffButton()->getPosition().x, h / 2 - 460));

    // Step 3: Close is refused (the back key still closes); Send Off goes on.
    game->advance(0.6);
    ASSERT_TRUE(tapNode(map->getCloseButton()));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
    ASSERT_TRUE(tapNode(map->getSendOffButton()));
    EXPECT_EQ(state->tutorialStep, 4);
    EXPECT_EQ(storedStep(), 4);
    EXPECT_EQ(pointerAt(), rt::Vec2(width / 2, h / 2 - 464));

    // Step 4: Call Back does nothing; the main-menu button leaves.
    game->advance(0.6);
    map->doCloseCall();
    EXPECT_FALSE(shows("Yes"));
}

TEST_F(HuntTutorialTest, TheBackKeyStillClosesThePopupAtStepThree) {
    openAtStep(1);
    tapGround(0);
    game->advance(0.6);
    game->back();
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    // The tutorial goes back to its pointer on a ground, so the map is still not left before the
    // send-off (a hub at step 3 would refuse every way on) and a ground leads on again.
    EXPECT_EQ(state->tutorialStep, 2);
    EXPECT_NE(map->getTutorialPointer(), nullptr);
    ASSERT_TRUE(tapNode(map->getMainMenuButton()));
    game->advance(1.0);
    EXPECT_FALSE(map->isLeaving());
    tapGround(0);
    EXPECT_EQ(state->tutorialStep, 3);
    game->advance(0.6);
    ASSERT_TRUE(tapNode(map->getSendOffButton()));
    EXPECT_EQ(state->tutorialStep, 4);
}

TEST_F(HuntTutorialTest, TheBackKeyDuringTheMapsStartStaysOnTheMapBeforeTheSendOff) {
    beforeMap = [](DataManager& dm) { dm.tutorialStep = 1; };
    openMap();  // the map's touches are still locked
    ASSERT_EQ(map->getTouchState(), HuntScene::kTouchLocked);
    game->back();
    game->advance(1.0);
    EXPECT_FALSE(map->isLeaving());
    EXPECT_EQ(state->tutorialStep, 2);
}

TEST_F(HuntTutorialTest, TheSecondWalkEndsTheTutorialAtSendOff) {
    openAtStep(19);
    EXPECT_EQ(state->tutorialStep, 20);
    game->advance(0.4);
    EXPECT_NEAR(pointerAt().x, width / 2 - 254, 0.01f);
    EXPECT_NEAR(pointerAt().y, 114, 0.6f);
    ASSERT_TRUE(tapNode(map->getMainMenuButton()));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchMap);
    // Any open ground will do.
    tapGround(0);
    EXPECT_EQ(state->tutorialStep, 21);
    game->advance(0.6);
    ASSERT_TRUE(tapNode(map->getCloseButton()));
    EXPECT_EQ(map->getTouchState(), HuntScene::kTouchStagePopup);
    ASSERT_TRUE(tapNode(map->getSendOffButton()));
    EXPECT_EQ(state->tutorialStep, 22);
    EXPECT_EQ(state->tutorialDone, 1);
    EXPECT_EQ(storedStep(), 22);
    EXPECT_EQ(map->getTutorialLayer()->getChildrenCount(), 0u);
}

TEST_F(HuntTutorialTest, OtherStepsShowNoPointer) {
    for (int step : {0, 5, 18, 22}) {
        openAtStep(step);
        EXPECT_EQ(map->getTutorialPointer(), nullptr) << step;
        EXPECT_EQ(state->tutorialStep, step);
        TearDown();
    }
}

}  // namespace
}  // namespace hunt_test
