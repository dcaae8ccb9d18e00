// An hour of the smithy's day driven the way the hub drives it: a refresh every second, offers
// taken from the activity screen, visitor conversations tapped through, crafting and the order
// mini-game; the store must agree with the simulation at the end, and a restart must find it again.
#include <algorithm>
#include <map>

#include "SimulFixture.h"

namespace {

// The hub's side of the smithy, reduced to the calls it makes into the simulation.
class ActivityScreen {
  public:
    explicit ActivityScreen(SimulManager& simul) : s(simul) {}

    // The hub's refresh tick: the clock first, then the running activity.
    void tick() {
        s.CheckTime(1);
        if (shown) {
            if (s.newVisitor) s.newVisitor = false;  // the greeting conversation is shown
            if (running && !s.countdownEnded) countdownStep();
            if (talkOpen) {  // the player taps through the visitor's conversation
                talkOpen = false;
                s.talkEnded = true;
            }
            if (s.talkEnded && s.countdownEnded) finish(s.selectedActivity);
        } else {
            s.CheckDelayTime();
        }
        rt::Clock::getInstance().advance(1.0);
    }

    // An offer button: prefers a customer when one is offered.
    bool takeOffer() {
        int slot = -1;
        for (int k = 0; k < 3; ++k)
            if (s.slot[k] >= 15 && s.slot[k] <= 27) slot = k;
        for (int k = 0; k < 3 && slot < 0; ++k)
            if (s.slot[(k + turn) % 3] > 0) slot = (k + turn) % 3;
        ++turn;
        if (slot < 0) return false;

        const int id = s.slot[slot];
        s.selectedActivity = id;
        rt::KeyValueStore::getInstance().setIntegerForKey("SimulSelect", id);
        ++ran[id];
        DataManager& d = *DataManager::get_instance();
        if (id == 1) {  // the crafting box: craft the first craftable recipe and play the mini-game
            const int recipe = d.craftableRecipes.front()->recipeIndex;
            run(1);
            d.doCraft(recipe);
            d.miniGameItem = recipe;
            miniGame();
            return true;
        }
        if (id == 23) {
            if (s.orderReady) {
                run(23);
                miniGame();
            }
            return true;
        }
        const int64_t now = rt::Clock::getInstance().now();
        const int duration = s.activity(id)->duration;
        s.startTime = now;
        s.endTime = now + duration;
        s.countdown = duration;
        rt::KeyValueStore::getInstance().setIntegerForKey("SimulDelayTime", duration);
        if (id == 22) s.rudeVisitorFlag = 1;
        running = true;
        if (id >= 15 && id <= 27) {
            run(id);
            talkOpen = true;
        }
        return true;
    }

    // Whether the store holds everything the simulation holds: an activity stored it after the last
    // hourly change, and it was not a craft, whose mastery waits for the next activity.
    bool storeCaughtUp() const { return lastRunMinute >= 60 * (s.nextHour - 1) && lastRunId != 1; }

    bool running = false;
    bool shown = true;
    int finished = 0;
    int commentsShown = 0;
    std::map<int, int> ran;  // activity id -> times taken

  private:
    void run(int id) {
        s.doSimul(id);
        lastRunMinute = s.minuteCount;
        lastRunId = id;
    }

    // One step of the gauge; a countdown that ran out while the screen was away ends at once.
    void countdownStep() {
        if (s.countdown > 0) {
            s.countdown -= 1;
            rt::KeyValueStore::getInstance().setIntegerForKey("SimulDelayTime", s.countdown);
        }
        if (s.countdown > 0) return;
        if (s.selectedActivity >= 15 && s.selectedActivity <= 27)
            s.countdownEnded = true;
        else
            finish(s.selectedActivity);
    }

    void finish(int id) {
        s.countdownEnded = s.talkEnded = false;
        s.startTime = s.endTime = 0;
        if (id < 15 || id > 27) run(id);
        if (s.commentId >= 1 && s.commentId != s.prevCommentId) ++commentsShown;
        s.commentId = 0;
        s.rudeVisitorFlag = 0;
        running = false;
        ++finished;
    }

    // The mini-game adds the crafted item at the grade its score gives; the hub is rebuilt after it.
    void miniGame() {
        DataManager& d = *DataManager::get_instance();
        d.SettingItem(d.miniGameItem, 2, 1);
        ++finished;
    }

    SimulManager& s;
    bool talkOpen = false;
    int turn = 0;
    int lastRunMinute = -1;
    int lastRunId = 0;
};

void expectWithinBounds(const SimulManager& s, int second) {
    ASSERT_TRUE(s.hp >= 0 && s.hp <= s.maxHp) << second;
    ASSERT_TRUE(s.mental >= 0 && s.mental <= s.maxMental) << second;
    ASSERT_TRUE(s.clean >= 0 && s.clean <= s.maxClean) << second;
    ASSERT_GE(s.visitors, 0) << second;
    ASSERT_TRUE(s.shopState >= 0 && s.shopState <= 14) << second;
    for (int g : s.goodsCount) ASSERT_GE(g, 0) << second;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(s.slot[k] >= 0 && s.slot[k] <= 52) << second;
        for (int j = 0; j < k; ++j)
            if (s.slot[k] > 0) {
                ASSERT_NE(s.slot[k], s.slot[j]) << second;
            }
    }
}

}  // namespace

using SimulDayTest = SimulFixture;

TEST_F(SimulDayTest, AnHourOfTheHubsRefreshLeavesAConsistentStore) {
    SimulManager* s = smithy(true);
    DataManager& d = dm();
    store().setIntegerForKey("BuffTime3", 45);
    s->ReloadData();
    // Customers to serve from the start: Solicit brings three.
    rt::Random::getInstance().script({1});
    s->doSimul(36);
    ASSERT_EQ(s->visitors, 3);

    ActivityScreen screen(*s);
    for (int second = 0; second < 60 || screen.running || !screen.storeCaughtUp(); ++second) {
        ASSERT_LT(second, 600) << "the day does not settle";
        if (!screen.running) screen.takeOffer();
        // Half a minute away on another tab: the countdown goes on there.
        screen.shown = !(second >= 20 && second < 30);
        screen.tick();
        expectWithinBounds(*s, second);
    }

    int customers = 0;
    for (const auto& [id, times] : screen.ran)
        if (id >= 15 && id <= 27) customers += times;
    EXPECT_GT(customers, 0);
    EXPECT_GE(screen.finished, 10);
    EXPECT_GE(s->minuteCount, 60);
    EXPECT_EQ(s->nextHour, 2);

    // Everything the simulation holds is what the store holds.
    const struct {
        const char* key;
        int value;
    } stored[] = {{"HP", s->hp},
                  {"MAXHP", s->maxHp},
                  {"Mental", s->mental},
                  {"MAXMental", s->maxMental},
                  {"Clean", s->clean},
                  {"MAXClean", s->maxClean},
                  {"GOLD", d.gold},
                  {"LOVE", d.love},
                  {"MAXLOVE", d.maxLove},
                  {"MASTERY", d.smith->mastery},
                  {"BuffTime1", s->toolMinutes[0]},
                  {"BuffTime2", s->toolMinutes[1]},
                  {"BuffTime3", s->toolMinutes[2]},
                  {"SimulDelayTime", s->countdown}};
    for (const auto& k : stored) EXPECT_EQ(intKey(k.key), k.value) << k.key;
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(intKey("SimulETCItem" + std::to_string(k)), s->goodsCount[k - 1]) << "kind " << k;

    // A restart finds the same smithy again, with an empty shop.
    const int hp = s->hp, mental = s->mental, clean = s->clean, gold = d.gold;
    int goods[13], minutes[3];
    std::copy(std::begin(s->goodsCount), std::end(s->goodsCount), goods);
    std::copy(std::begin(s->toolMinutes), std::end(s->toolMinutes), minutes);
    SimulManager::releaseInstance();
    restart();
    SimulManager* again = SimulManager::getInstance();
    EXPECT_EQ(again->hp, hp);
    EXPECT_EQ(again->mental, mental);
    EXPECT_EQ(again->clean, clean);
    EXPECT_EQ(dm().gold, gold);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(again->goodsCount[k], goods[k]) << "kind " << k + 1;
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(again->toolMinutes[t], minutes[t]) << "tool " << t + 1;
        EXPECT_EQ(again->toolFactor[t], 1) << "tool " << t + 1;
    }
    EXPECT_EQ(again->visitors, 0);
    EXPECT_EQ(again->shopState, 0);
}
