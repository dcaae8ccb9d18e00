// Running an activity: the gauge and the countdown second by second, the result and the next
// offers, one outcome however often the screen is rebuilt, visitor events with their conversation,
// the looping sound and the flying material icons.
#include <gtest/gtest.h>

#include "hub/ActivityScreen.h"
#include "minigame/MiniScene.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "smithy/SmithyFixture.h"
#include "state/PendingCraft.h"
#include "story/TalkManager.h"

namespace smithy_test {
namespace {

// Start of the log line the tests count to learn how many times an outcome was applied.
constexpr const char* kOutcomeLine = "SimulResult : ";

class ActivityRunTest : public SmithyFixture {
  protected:
    int storedDelay() { return game->store().getIntegerForKey("SimulDelayTime"); }
    // Gives -1 when there is no gauge, a value that no expected percentage here can match.
    float gauge() const { return ui->gaugeFill ? ui->gaugeFill->getPercentage() : -1.0f; }
};

// The stored delay is already 2 right after the press, so the first of the four steps happens
// inside `doSimul`. The next two seconds leave 1 and 0, and the step at the third second applies
// the outcome.
TEST_F(ActivityRunTest, AThreeSecondActivityCountsDownOnTheGaugeAndEndsAtTheFourthStep) {
    enterSmithy();
    const int id = activityLasting(3);
    ASSERT_GT(id, 0);
    offer(id, 2, 3);
    ui->doSimul(0);
    EXPECT_EQ(game->store().getIntegerForKey("SimulSelect"), id);
    EXPECT_EQ(ui->inputAllowed, 0);
    EXPECT_EQ(storedDelay(), 2);
    for (rt::MenuItemImage* button : ui->simulButtons) EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(ui->gaugeText->getString(), simul->activity(id)->description);
    EXPECT_EQ(simul->currentDescription, simul->activity(id)->description);

    const struct {
        int delay;
        // One and two thirds of the gauge; the tolerance of 1.0 below covers the rounding.
        float percent;
    } steps[] = {{1, 33.0f}, {0, 66.0f}};
    for (const auto& step : steps) {
        game->advance(1.0);
        SCOPED_TRACE(step.delay);
        EXPECT_EQ(storedDelay(), step.delay);
        EXPECT_NEAR(gauge(), step.percent, 1.0f);
    }
    EXPECT_EQ(logCount(kOutcomeLine), 0u);
    game->advance(1.0);  // the fourth step finds nothing left
    EXPECT_EQ(logCount(kOutcomeLine), 1u);
    EXPECT_EQ(ui->gaugeFill, nullptr);
    EXPECT_TRUE(showsText(simul->resultText));
    for (rt::MenuItemImage* button : ui->simulButtons) EXPECT_FALSE(button->isVisible());

    game->advance(4.2);  // the result, and a comment if one came
    EXPECT_FALSE(showsText(simul->resultText));
    EXPECT_EQ(ui->inputAllowed, 1);
    EXPECT_TRUE(ui->simulButtons[0]->isVisible());
    EXPECT_TRUE(ui->simulButtons[0]->isEnabled());
}

// The rebuilds come at 0.5, 0.8 and 1.8 seconds. By 1.8 one second has been counted, so the delay
// went from 2 to 1; at 2.8 there is still no outcome, and at 4.1 there is exactly one.
TEST_F(ActivityRunTest, RebuildingTheScreenMidRunKeepsOneCountdownAndOneOutcome) {
    enterSmithy();
    const int id = activityLasting(3);
    offer(id, 2, 3);
    ui->doSimul(0);
    game->advance(0.5);
    ui->createSimul(1);
    game->advance(0.3);
    ui->createSimul(1);
    game->advance(1.0);
    ui->createSimul(1);
    EXPECT_EQ(storedDelay(), 1) << "a rebuild must not count the run down a second time";
    game->advance(1.0);
    EXPECT_EQ(logCount(kOutcomeLine), 0u);
    game->advance(1.3);
    EXPECT_EQ(logCount(kOutcomeLine), 1u);
    // Long enough for a countdown left over from one of the rebuilds to finish a second time and
    // show up in the count.
    game->advance(5.0);
    EXPECT_EQ(logCount(kOutcomeLine), 1u);
    // This is the message a surplus finish logs, as the next test shows, so its absence means the
    // finish was called for only once.
    EXPECT_FALSE(logged("has no run to finish"));
}

TEST_F(ActivityRunTest, ALateSecondFinishOfTheSameRunChangesNothing) {
    enterSmithy();
    offer(2, 3, 4);
    ui->doSimul(0);  // Chop Wood, one second
    game->advance(1.1);
    ASSERT_EQ(logCount(kOutcomeLine), 1u);
    // Taken after the first finish, so the comparison below sees only what the second call might
    // add.
    const int wood = simul->goodsCount[0];
    ui->doResetSimul(2);
    EXPECT_EQ(logCount(kOutcomeLine), 1u);
    EXPECT_EQ(simul->goodsCount[0], wood);
    EXPECT_TRUE(logged("has no run to finish"));
}

// While the screen is gone the time passing applies no outcome. `createSimul` finds the countdown
// at 0 and applies it at once, which is why no time is advanced before the last check.
TEST_F(ActivityRunTest, AnActivityThatRanOutWhileAwayFinishesWhenTheScreenReturns) {
    enterSmithy();
    const int id = activityLasting(3);
    offer(id, 2, 3);
    ui->doSimul(0);
    ui->deleteSimul();
    simul->countdown = 0;  // the refresh tick counted it down meanwhile
    game->advance(1.1);
    EXPECT_EQ(logCount(kOutcomeLine), 0u);
    ui->createSimul(1);
    EXPECT_EQ(logCount(kOutcomeLine), 1u);
}

TEST_F(ActivityRunTest, PressesDuringTheOptionsPopupOrOutsideTheTutorialsStepsAreIgnored) {
    enterSmithy();
    offer(2, 3, 4);
    // Counted before the first press, so sounds played while entering the smithy do not matter.
    const size_t presses = effectCount("sound/button1.wav");
    ui->popupState = kPopupOption;
    ui->doSimul(0);
    // Equal start and end times mean that no run has started; the accepted press at the end makes
    // them differ.
    EXPECT_EQ(simul->endTime - simul->startTime, 0);
    ui->popupState = kPopupNone;
    data->tutorialDone = 0;
    data->tutorialStep = 3;
    ui->doSimul(0);
    EXPECT_EQ(simul->endTime - simul->startTime, 0);
    // Has to be checked before the accepted press at step 4, since the claim is only that refused
    // presses are silent.
    EXPECT_EQ(effectCount("sound/button1.wav"), presses);
    data->tutorialStep = 4;
    ui->doSimul(0);
    EXPECT_GT(simul->endTime - simul->startTime, 0);
}

// Without an order the press stores the selection but starts no run and leaves the hub in place.
// With one, the piece is marked pending and the scene changes to the mini-game.
TEST_F(ActivityRunTest, TheOrderActivityGoesToTheMiniGameOnlyWithAnOrderReady) {
    enterSmithy();
    offer(activity_screen::kOrderActivity, 2, 3);
    simul->orderReady = false;
    ui->doSimul(0);
    EXPECT_EQ(game->store().getIntegerForKey("SimulSelect"), activity_screen::kOrderActivity);
    EXPECT_EQ(simul->endTime - simul->startTime, 0);
    EXPECT_FALSE(PendingCraft::isPending());
    // Gives a scene change the frames it would need to show, so that finding the hub still there
    // means something.
    game->frames(2);
    EXPECT_NE(hubLayer(), nullptr);

    simul->orderReady = true;
    simul->orderItem = 40;
    data->miniGameType = 1;
    data->miniGameRarity = 1;
    ui->doSimul(0);
    EXPECT_TRUE(PendingCraft::isPending()) << "the order's piece waits in the store for the mini-game";
    EXPECT_EQ(ui->simulShown, 0) << "the activity screen leaves with the hub";
    EXPECT_EQ(ui->simulButtons[0], nullptr);
    // The order's item is 40, yet this key reads 0 while the piece is pending: a zero here does
    // not mean that nothing waits.
    EXPECT_EQ(game->store().getIntegerForKey(PendingCraft::kItemKey), 0);
    game->frames(2);
    bool inMiniGame = false;
    for (rt::Node* child : game->runningScene()->getChildren())
        inMiniGame = inMiniGame || dynamic_cast<MiniScene*>(child) != nullptr;
    EXPECT_TRUE(inMiniGame);
}

// The conversation is opened before the press and nobody ends it; leaving for the mini-game and
// coming back must not bring it along.
TEST_F(ActivityRunTest, AGreetingLeftOpenUnderMakeOrderItemEndsWithTheHub) {
    enterSmithy();
    offer(activity_screen::kOrderActivity, 2, 3);
    greet();
    simul->orderReady = true;
    simul->orderItem = 40;
    data->miniGameType = 1;
    data->miniGameRarity = 1;
    ui->doSimul(0);
    game->frames(2);
    backToHub();
    expectNoConversationLeft();
}

TEST_F(ActivityRunTest, AVisitorsTalkThatLeavesWithTheHubLetsItsActivityEnd) {
    enterSmithy();
    TalkManager* talk = TalkManager::getInstance();
    talk->TalkSetting(28);
    talk->CreateUI(ui->talkLayer, 0);
    // Cleared first, so the true value at the end can only come from the scene being replaced.
    simul->talkEnded = false;
    rt::Director::getInstance()->replaceScene(rt::Scene::create());
    game->frames(2);
    EXPECT_EQ(talk->TalkState, 0);
    EXPECT_TRUE(simul->talkEnded) << "the result the activity waits on is not held back for good";
}

struct VisitorCase {
    int id;
    int talk;  // 0: decided by the result (the rude customer)
};
// Pairs each visitor activity with the conversation it opens. Activity 23 is not in the table.
const VisitorCase kVisitorCases[] = {{15, 28}, {16, 29}, {17, 30}, {18, 31}, {19, 32}, {20, 33},
                                     {21, 34}, {22, 0},  {24, 37}, {25, 38}, {26, 39}, {27, 40}};

// Takes over the fixture's helpers, not its tests: those stay in the ActivityRunTest suite and are
// not repeated for each visitor.
class VisitorEventTest : public ActivityRunTest, public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(VisitorEventTest, PlaysItsConversationAndWaitsForItsEnd) {
    const VisitorCase& c = GetParam();
    enterSmithy();
    simul->visitors = 2;
    offer(c.id, 2, 3);
    ui->doSimul(0);
    TalkManager* talk = TalkManager::getInstance();
    // For activity 22 grade 3 leads to talk 36 and the other grades to 35. The grade can be read
    // here because the outcome was applied during `doSimul`.
    const int expected = c.talk ? c.talk : (simul->resultGrade == 3 ? 36 : 35);
    EXPECT_EQ(talk->TalkState, expected);
    EXPECT_EQ(logCount(kOutcomeLine), 1u) << "a visitor event applies its outcome at the start";
    if (c.id == 22) {
        EXPECT_EQ(talk->visitorName, ui->labelText(activity_screen::kRudeVisitorNameRow));
    }

    const int duration = simul->activity(c.id)->duration;
    // The extra 1.1 seconds cover the step that finds nothing left. The countdown is then over,
    // but its flag stays set until the conversation ends.
    game->advance(duration + 1.1);
    EXPECT_TRUE(simul->countdownEnded);
    EXPECT_FALSE(showsText(simul->resultText)) << "the result waits for the conversation";
    simul->talkEnded = true;  // the touch dispatch marks the conversation's end
    game->advance(1.0);       // the next refresh tick shows the result
    EXPECT_FALSE(simul->countdownEnded);
    // Still one: showing the result later does not apply the outcome again.
    EXPECT_EQ(logCount(kOutcomeLine), 1u);
    EXPECT_TRUE(showsText(simul->resultText));
}

// GoogleTest needs a distinct name for each parameter, so the ids in the table must not repeat.
INSTANTIATE_TEST_SUITE_P(Visitors, VisitorEventTest, ::testing::ValuesIn(kVisitorCases),
                         [](const auto& info) { return "Activity" + std::to_string(info.param.id); });

TEST_F(ActivityRunTest, TheRunningActivityLoopsItsAnimationAndSound) {
    enterSmithy();
    const int id = activityLasting(2);  // Make Ingot
    // Skin and sound are both checked against "hammer" below, so the test stops here if the
    // activity found uses another icon.
    ASSERT_EQ(simul->activity(id)->iconName, "hammer");
    offer(id, 2, 3);
    ui->doSimul(0);
    ASSERT_NE(ui->simulAnimation, nullptr);
    EXPECT_EQ(ui->simulAnimation->getSkin(), "hammer");
    ASSERT_NE(ui->simulAnimation->getCurrent(0), nullptr);
    EXPECT_TRUE(ui->simulAnimation->getCurrent(0)->loop);
    // 1.6 seconds is past the 1.5 second period but inside the 2 second run, so the one repeat has
    // been played.
    game->advance(1.6);
    EXPECT_EQ(effectCount("sound/hammer.wav"), 2u);  // 2 s against 1.5 s: now and once more
}

struct RepeatCase {
    float duration, period;
    int repeats;
};
// The first play is not counted as a repeat: 2 / 1.5 is 1.33, giving 1, and 1 / 1.5 gives 0.
// Truncation matters at 10 / 1.67, which is 5.99 and must give 5.
TEST(LoopSoundRepeats, AreTheDurationOverThePeriodInSinglePrecisionTruncated) {
    const RepeatCase cases[] = {
        {1.0f, 1.5f, 0}, {2.0f, 1.5f, 1}, {5.0f, 3.67f, 1}, {10.0f, 1.67f, 5}, {25.0f, 1.17f, 21}};
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(activity_screen::repeatCount(c.duration, c.period), c.repeats);
    }
}

struct ResultCase {
    int grade;
    int language;
    const char* skin;
};
// Language 0 takes the skins ending in "kr", the other languages tested take the plain ones.
// Grades 0 and 5 lie just outside the range 1 to 4.
TEST(ResultLooks, TakeTheKoreanSkinsOnlyInKoreanAndNoneOutsideTheGrades) {
    const ResultCase cases[] = {{1, 0, "awesomekr"}, {2, 3, "cool"}, {3, 1, "good"},
                                {4, 0, "badkr"},     {0, 0, ""},     {5, 3, ""}};
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(activity_screen::resultSkin(c.grade, c.language), c.skin);
        // Sound and skin must be present together or missing together.
        EXPECT_EQ(activity_screen::resultLook(c.grade).sound == nullptr, *c.skin == 0);
    }
}

struct FlightCase {
    const char* name;
    int activity;
    int grade;
    int hammerFactor;
    size_t ingots;
};
// The rows vary activity, grade and factor: grade 1 with factor 2 sends six ingots, grade 3 with
// factor 1 sends one, and grade 4 sends none even with factor 2. Activity 5 sends none at the best
// grade.
const FlightCase kFlights[] = {
    {"GreatIngotWithTheHammerRepaired", 3, 1, 2, 6},
    {"GoodIngotPlain", 3, 3, 1, 1},
    {"BadIngot", 3, 4, 2, 0},
    {"NotAMaterialActivity", 5, 1, 2, 0},
};

class FlyingIconTest : public ActivityRunTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlyingIconTest, SendsIngotsIntoTheirCounterByResultAndBuff) {
    const FlightCase& c = GetParam();
    enterSmithy();
    offer(2, 3, 4);
    // Sets the factor directly, so the test does not depend on how a repair changes it.
    simul->toolFactor[0] = c.hammerFactor;
    ui->SimulEffect(c.activity, c.grade);
    // No time has passed since the call, so all the icons must exist at once and not appear one
    // after another.
    EXPECT_EQ(game->findByPicture("forge/iron.png").size(), c.ingots);
    // Allows 0.05 seconds per icon on top of 1.1: six ingots get 1.4 seconds, after which every
    // icon must be gone.
    game->advance(0.05 * static_cast<double>(c.ingots) + 1.1);
    EXPECT_EQ(game->findByPicture("forge/iron.png").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Flights, FlyingIconTest, ::testing::ValuesIn(kFlights),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace smithy_test
