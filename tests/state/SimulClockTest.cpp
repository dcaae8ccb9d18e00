// The smithy's clock and start: the hourly condition change, the tool repairs counting down and
// their stored minutes, the running activity's countdown, the start state, and the reload after a
// game reset or a cloud restore.
#include <algorithm>

#include "SimulFixture.h"

using SimulClockTest = SimulFixture;

TEST_F(SimulClockTest, HourlyChangeComesEverySixtyMinutes) {
    struct Case {
        const char* name;
        int calls;              // CheckTime(1) calls from a fresh manager
        int hp, mental, clean;  // starting values, maxima 100
        int hpAfter, mentalAfter, cleanAfter;
    };
    const Case cases[] = {
        {"59 minutes change nothing", 59, 50, 50, 50, 50, 50, 50},
        {"the 60th minute changes once", 60, 50, 50, 50, 51, 51, 49},
        {"61 minutes still once", 61, 50, 50, 50, 51, 51, 49},
        {"119 minutes still once", 119, 50, 50, 50, 51, 51, 49},
        {"120 minutes twice", 120, 50, 50, 50, 52, 52, 48},
        {"kept within the maxima", 60, 100, 100, 0, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        SimulManager* s = smithy();
        s->hp = c.hp;
        s->mental = c.mental;
        s->clean = c.clean;
        for (int i = 0; i < c.calls; ++i) s->CheckTime(1);
        EXPECT_EQ(s->hp, c.hpAfter) << c.name;
        EXPECT_EQ(s->mental, c.mentalAfter) << c.name;
        EXPECT_EQ(s->clean, c.cleanAfter) << c.name;
        EXPECT_EQ(s->minuteCount, c.calls) << c.name;
        // The clock changes the condition in memory only; the next activity stores it.
        EXPECT_EQ(intKey("HP"), 100) << c.name;
        TearDown();
    }
}

TEST_F(SimulClockTest, ToolRepairsCountDownAndAreStoredEveryMinute) {
    SimulManager* s = smithy();
    s->doBuff(1, 5);  // hammer, 300 minutes
    s->doBuff(2, 1);  // scissors, 60 minutes
    s->toolMinutes[2] = 1;
    s->toolFactor[2] = 2;  // axe with one minute left
    for (int minute = 1; minute <= 300; ++minute) {
        s->CheckTime(1);
        const int expected[3] = {300 - minute, std::max(0, 60 - minute), 0};
        for (int t = 0; t < 3; ++t) {
            ASSERT_EQ(s->toolMinutes[t], expected[t]) << "tool " << t + 1 << " minute " << minute;
            ASSERT_EQ(s->toolFactor[t], expected[t] > 0 ? 2 : 1) << "tool " << t + 1 << " minute " << minute;
            ASSERT_EQ(intKey("BuffTime" + std::to_string(t + 1)), expected[t]) << "minute " << minute;
        }
    }
}

TEST_F(SimulClockTest, EveryMinuteWritesAllThreeToolKeys) {
    SimulManager* s = smithy();
    s->toolMinutes[1] = 7;
    // Written behind the manager's back: the next minute puts its own values there.
    store().setIntegerForKey("BuffTime1", 55);
    store().setIntegerForKey("BuffTime3", 55);
    s->CheckTime(1);
    EXPECT_EQ(intKey("BuffTime1"), 0);
    EXPECT_EQ(intKey("BuffTime2"), 6);
    EXPECT_EQ(intKey("BuffTime3"), 0);
}

TEST_F(SimulClockTest, RepairEndingReopensItsActivity) {
    SimulManager* s = smithy();
    s->doBuff(1, 1);
    s->toolMinutes[0] = 1;
    EXPECT_FALSE(openActivities(*s).count(28));
    s->CheckTime(1);
    EXPECT_EQ(s->toolFactor[0], 1);
    EXPECT_TRUE(openActivities(*s).count(28));
}

TEST_F(SimulClockTest, CountdownStepsDownToZeroAndStops) {
    SimulManager* s = smithy();
    s->countdown = 3;
    const int expected[] = {2, 1, 0, 0, 0};
    for (int step : expected) {
        s->CheckDelayTime();
        EXPECT_EQ(s->countdown, step);
        EXPECT_EQ(intKey("SimulDelayTime"), step);
    }
    // At zero nothing is written any more.
    store().setIntegerForKey("SimulDelayTime", 9);
    s->CheckDelayTime();
    EXPECT_EQ(intKey("SimulDelayTime"), 9);
}

TEST_F(SimulClockTest, StartsFromTheSmithyRecordWithAnEmptyShop) {
    store().setIntegerForKey("HP", 70);
    store().setIntegerForKey("MAXHP", 120);
    store().setIntegerForKey("Mental", 33);
    store().setIntegerForKey("Clean", 44);
    store().setIntegerForKey("MAXClean", 90);
    store().setIntegerForKey("VISITOR", 5);  // not read: every run starts with no visitors
    store().setIntegerForKey("SimulETCItem1", 12);
    store().setIntegerForKey("SimulETCItem13", 3);
    store().setIntegerForKey("BuffTime1", 40);
    store().setIntegerForKey("BuffTime3", 2);
    SimulManager* s = smithy();

    EXPECT_EQ(s->hp, 70);
    EXPECT_EQ(s->maxHp, 120);
    EXPECT_EQ(s->mental, 33);
    EXPECT_EQ(s->maxMental, 100);
    EXPECT_EQ(s->clean, 44);
    EXPECT_EQ(s->maxClean, 90);
    EXPECT_EQ(s->prevHp, 70);
    EXPECT_EQ(s->prevMental, 33);
    EXPECT_EQ(s->prevClean, 44);
    EXPECT_EQ(s->visitors, 0);
    EXPECT_EQ(s->prevVisitors, 0);
    EXPECT_EQ(s->shopState, 0);
    EXPECT_EQ(s->goodsCount[0], 12);
    EXPECT_EQ(s->goodsCount[12], 3);
    // The minutes are kept, but a repair's doubling does not outlive the run.
    EXPECT_EQ(s->toolMinutes[0], 40);
    EXPECT_EQ(s->toolMinutes[2], 2);
    EXPECT_EQ(s->toolFactor[0], 1);
    EXPECT_EQ(s->toolFactor[2], 1);
    EXPECT_EQ(s->countdown, 0);
    EXPECT_EQ(s->startTime, kNow);
    EXPECT_EQ(s->endTime, kNow);
    EXPECT_EQ(s->nextHour, 1);

    const char* names[13] = {"Woods",  "Ingots",        "Leathers", "Horseshoe",     "Arrow",
                             "Hammer", "Staff",         "Nails",    "Leather Strap", "Bucket",
                             "Saddle", "Kitchen Knife", "Belt"};
    for (int k = 0; k < 13; ++k) EXPECT_EQ(s->goodsName[k], names[k]) << "kind " << k + 1;
    const int prices[10] = {1400, 400, 4650, 900, 300, 450, 2400, 2100, 3150, 1800};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(s->goodsPrice[k], prices[k]) << "kind " << k + 4;
}

TEST_F(SimulClockTest, ActivitiesCarryTheirIconNames) {
    SimulManager* s = smithy();
    ASSERT_EQ(s->simulList.size(), 52u);
    const struct {
        int id;
        const char* icon;
    } cases[] = {{1, ""},         {2, "axe"},    {3, "hammer"}, {4, "tanning"},   {15, ""},
                 {31, "zzz"},     {32, "txt"},   {33, "note"},  {34, "bulb"},     {35, "pen"},
                 {36, "speaker"}, {37, "clean"}, {45, "catch"}, {48, "dumbbell"}, {52, "bonus"}};
    for (const auto& c : cases) EXPECT_EQ(s->activity(c.id)->iconName, c.icon) << c.id;
    EXPECT_EQ(s->activity(2)->name, "Chop\nWood");
    EXPECT_EQ(s->activity(52)->duration, 25);
    EXPECT_EQ(s->activity(0), nullptr);
    EXPECT_EQ(s->activity(53), nullptr);
}

// Without a reload the manager would write the goods, condition and tool minutes it held before a
// reset or a restore back over the new values.
TEST_F(SimulClockTest, ReloadTakesTheNewSavedGameAfterAResetOrARestore) {
    enum class Way { GameReset, CloudRestore };
    for (Way way : {Way::GameReset, Way::CloudRestore}) {
        SetUp();
        store().setIntegerForKey("SimulETCItem5", 9);
        store().setIntegerForKey("BuffTime2", 100);
        store().setIntegerForKey("HP", 30);
        SimulManager* s = smithy();
        s->visitors = 2;
        s->shopState = 3;
        s->minuteCount = 500;

        if (way == Way::GameReset) {
            dm().resetData();
        } else {
            // The host replaced the store: the restored game has other values.
            store().setIntegerForKey("SimulETCItem5", 1);
            store().setIntegerForKey("BuffTime2", 7);
            store().setIntegerForKey("HP", 80);
        }
        dm().DataInit();
        if (way == Way::GameReset)
            s->ReloadData();  // the hub's reset holds the manager
        else
            SimulManager::reloadInstance();  // the title's reload after the restart

        // Whatever the new saved game holds is what the manager now holds.
        const int goods = intKey("SimulETCItem5");
        const int minutes = intKey("BuffTime2");
        const int hp = intKey("HP");
        if (way == Way::CloudRestore) {
            EXPECT_EQ(goods, 1);
            EXPECT_EQ(minutes, 7);
            EXPECT_EQ(hp, 80);
        } else {
            EXPECT_EQ(goods, 0);
            EXPECT_EQ(hp, 100);
        }
        EXPECT_EQ(s->simulList.size(), 52u);
        EXPECT_EQ(s->goodsCount[4], goods);
        EXPECT_EQ(s->toolMinutes[1], minutes);
        EXPECT_EQ(s->hp, hp);
        EXPECT_EQ(s->visitors, 0);
        EXPECT_EQ(s->shopState, 0);
        EXPECT_EQ(s->minuteCount, 0);

        s->CheckTime(1);
        EXPECT_EQ(intKey("BuffTime2"), std::max(0, minutes - 1));
        s->doSimul(33);  // Rest stores the condition and the goods
        EXPECT_EQ(intKey("SimulETCItem5"), goods);
        EXPECT_GE(intKey("HP"), hp);
        TearDown();
    }
}

TEST_F(SimulClockTest, ReloadBeforeTheFirstHubCreatesNothing) {
    load();
    const uint64_t draws = rt::Random::getInstance().drawCount();
    SimulManager::reloadInstance();
    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws);
    // Created later, the manager reads the saved game itself.
    store().setIntegerForKey("SimulETCItem2", 4);
    dm().DataInit();
    EXPECT_EQ(SimulManager::getInstance()->goodsCount[1], 4);
}
