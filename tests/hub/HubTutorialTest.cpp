// The tutorial pointer: where each step puts it, that every call moves the step on by one, and
// which steps are stored; the recipe list's scroll hint.
#include "HubFixture.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "support/CaseName.h"

namespace hub_test {
namespace {

// Tests the tutorial pointer from two sides. A table of steps goes through the static
// pointerPlace, which needs no running hub, and the other cases enter the hub, set
// data->tutorialStep by hand and call doTutorial or scrollViewDidScroll. The state they share is
// that step: doTutorial reads it, draws for it and moves it on, so a case sets it after enterHub
// and before the call.
struct PlaceCase {
    int step;
    float y;  // for a control at (100, 500) on a screen 1136 high
    bool flipped;
};

class PointerPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PointerPlaceTest, EachStepPutsThePointerInItsPlace) {
    const UIManager::PointerPlace place = UIManager::pointerPlace(GetParam().step, 100.0f, 500.0f, 1136.0f);
    EXPECT_EQ(place.x, 100.0f);
    EXPECT_EQ(place.y, GetParam().y);
    EXPECT_EQ(place.flipped, GetParam().flipped);
}

INSTANTIATE_TEST_SUITE_P(Steps, PointerPlaceTest,
                         ::testing::Values(PlaceCase{0, 190.0f, true}, PlaceCase{15, 190.0f, true},
                                           PlaceCase{7, 598.0f, false}, PlaceCase{10, 748.0f, false},
                                           PlaceCase{11, 910.0f, false}, PlaceCase{13, 154.0f, true},
                                           PlaceCase{18, 154.0f, true}, PlaceCase{14, 364.0f, false},
                                           PlaceCase{9, 190.0f, true}, PlaceCase{12, 450.0f, false},
                                           PlaceCase{16, 450.0f, false}),
                         [](const auto& info) { return caseName("Step", info.param.step); });

class HubTutorialTest : public HubFixture {};

TEST_F(HubTutorialTest, ThePointerAdvancesOneStepWhateverStepTheCallerNames) {
    enterHub();
    data->tutorialStep = 7;
    ui->doTutorial(6, 320.0f, 600.0f);
    // The step moves on from the stored 7, not from the 6 passed in, which gives 8.
    EXPECT_EQ(data->tutorialStep, 8);
    const auto pointers = game->findByPicture(UIManager::kPointerPicture);
    ASSERT_EQ(pointers.size(), 1u);
    // This is the place for step 7, so the drawing follows the stored step too. With a height of
    // 1136 it is 1136 / 2 + 30 = 598, the value in the table above, and the control's own height
    // of 600 plays no part.
    EXPECT_FLOAT_EQ(pointers[0]->getPositionY(), ui->h / 2.0f + 30.0f);
}

TEST_F(HubTutorialTest, StepFourPointsUnderTheThreeActivityButtons) {
    enterHub();
    data->tutorialStep = 4;
    ui->doTutorial(4, 0.0f, 0.0f);
    EXPECT_EQ(game->findByPicture(UIManager::kPointerPicture).size(), 3u);
    // Three pointers still count as one step.
    EXPECT_EQ(data->tutorialStep, 5);
}

TEST_F(HubTutorialTest, EveryPointerReplacesTheLast) {
    enterHub();
    data->tutorialStep = 9;
    ui->doTutorial(9, 100.0f, 100.0f);
    // Nothing is cleared between the two calls, so the second call itself has to take away what
    // the first one drew.
    ui->doTutorial(10, 100.0f, 100.0f);
    EXPECT_EQ(game->findByPicture(UIManager::kPointerPicture).size(), 1u);
    EXPECT_EQ(ui->tutorialLayer->getChildren().size(), 2u) << "one dim picture and one pointer";
}

struct StoreCase {
    int stepBefore;
    bool stored;
};

// HubFixture is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class TutorialStoreTest : public HubFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(TutorialStoreTest, OnlyStepsOneAndFiveAreStoredHere) {
    enterHub();
    // 99 is a marker no row can produce, as the highest step reached here is 17 + 1 = 18. If
    // doTutorial stores nothing, the 99 stays and the comparison below is false.
    game->store().setIntegerForKey("Tutorial", 99);
    data->tutorialStep = GetParam().stepBefore;
    ui->doTutorial(0, 10.0f, 10.0f);
    const int stored = game->store().getIntegerForKey("Tutorial");
    // From step 0 the store must hold 1 and from step 4 it must hold 5. From step 8 it must not
    // hold 9.
    EXPECT_EQ(stored == GetParam().stepBefore + 1, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialStoreTest,
                         ::testing::Values(StoreCase{0, true}, StoreCase{4, true}, StoreCase{1, false},
                                           StoreCase{8, false}, StoreCase{17, false}),
                         [](const auto& info) { return caseName("StepBefore", info.param.stepBefore); });

TEST_F(HubTutorialTest, TheRecipeHintShowsOnceTheListIsScrolledFarEnough) {
    enterHub();
    data->tutorialStep = 8;
    rt::ScrollView* view = rt::ScrollView::create(rt::Size(640.0f, 690.0f));
    ui->hostLayer->addChild(view, 7);
    view->setContentOffset(rt::Vec2(0.0f, -600.0f));
    ui->scrollViewDidScroll(view);
    EXPECT_EQ(data->tutorialStep, 8) << "at -472 or below nothing shows";
    view->setContentOffset(rt::Vec2(0.0f, -400.0f));
    ui->scrollViewDidScroll(view);
    EXPECT_EQ(data->tutorialStep, 9);
    // The hint pulls the list back from -400 to the threshold and stops its touches, so the player
    // can't scroll on while the pointer shows.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -472.0f);
    EXPECT_FALSE(view->isTouchEnabled());
    // A further scroll callback must not move the step on again.
    ui->scrollViewDidScroll(view);
    EXPECT_EQ(data->tutorialStep, 9);
}

}  // namespace
}  // namespace hub_test
