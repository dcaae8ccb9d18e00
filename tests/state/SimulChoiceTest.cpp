// Which activities the smithy's state opens, the weighted draw of the three offers, the tutorial's
// fixed offers and the stored selection.
#include <functional>
#include <vector>

#include "SimulFixture.h"

using SimulChoiceTest = SimulFixture;

namespace {

// Open on an ordinary day with a full condition, no visitors, no goods, no gold, tools worn and
// nothing craftable.
const std::set<int> kQuietDay = {2, 3, 4, 28, 29, 30, 33, 34, 35, 36, 39, 40, 41, 42, 43, 44, 48, 49, 50};

// The base set comes in by value, so kQuietDay itself stays unchanged. Ids are inserted before
// others are erased, so an id in both lists ends up absent.
std::set<int> plus(std::set<int> base, std::initializer_list<int> more,
                   std::initializer_list<int> less = {}) {
    base.insert(more);
    for (int id : less) base.erase(id);
    return base;
}

}  // namespace

// Each row prepares a fresh smithy and compares the whole set of open ids, so an activity that
// opens unexpectedly fails the row just as a missing one does.
TEST_F(SimulChoiceTest, ShopStateDecidesWhatIsOpen) {
    struct Case {
        const char* name;
        std::function<void(SimulManager&, DataManager&)> prepare;
        int state;  // after CheckSimul
        std::set<int> open;
    };
    // Rows that change something call this first. It zeroes state, gold and goods, so a value set
    // before the call would be lost.
    auto general = [](SimulManager& s, DataManager& d) {
        s.shopState = 0;
        d.gold = 0;
        for (int& g : s.goodsCount) g = 0;
    };
    const Case cases[] = {
        {"quiet day", general, 0, kQuietDay},
        {"a recipe can be crafted",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             setCraftable(true);
         },
         0, plus(kQuietDay, {1})},
        {"woods 19 still chops",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             // Index 0 holds kind 1. Nineteen woods cover the three that activity 7 needs, so 7
             // opens, while 10 stays closed because it also needs two of kind 2.
             s.goodsCount[0] = 19;
         },
         0, plus(kQuietDay, {7})},
        {"woods 20 does not",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             // One wood more closes activity 2, but 7 stays open because it only asks for at least
             // three.
             s.goodsCount[0] = 20;
         },
         0, plus(kQuietDay, {7}, {2})},
        {"gold 499 keeps Eat closed",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.gold = 499;
         },
         0, kQuietDay},
        {"gold 500 opens Eat",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.gold = 500;
         },
         0, plus(kQuietDay, {51})},
        {"two visitors and a hammer",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.gold = 600;
             s.visitors = 2;
             // The hammer has no part in any making recipe, so it only matters as something to
             // sell. The 600 gold would open 51 in an empty shop; its absence from the expected
             // set shows that waiting visitors close Eat too.
             s.goodsCount[5] = 1;
         },
         0, plus(kQuietDay, {15, 16, 17, 18}, {36, 41, 48, 49, 50})},
        {"a visitor but nothing for sale",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.visitors = 1;
         },
         0, plus(kQuietDay, {15}, {36, 41, 48, 49, 50})},
        {"a repaired hammer closes its repair",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             // Index 0 is the first tool. While it has repair minutes left, its repair activity 28
             // is not offered again.
             s.toolMinutes[0] = 5;
         },
         0, plus(kQuietDay, {}, {28})},
        {"HP 19 exhausts",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             // Below 20 the state replaces the ordinary day entirely: 31 is the only activity left
             // open, not an addition to the quiet set.
             s.hp = 19;
         },
         7,
         {31}},
        {"HP 20 does not",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.hp = 20;
         },
         0, kQuietDay},
        {"HP and mental 19: the later test wins",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.hp = 19;
             // Both low values would set a state, 7 for HP and 8 for mental. Starting from state
             // 0, the mental test has the last word, so only 32 opens.
             s.mental = 19;
         },
         8,
         {32}},
        {"exhaustion lasts while HP stays low",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 7;
             s.hp = 19;
             // Mental is low here as well, yet the state stays 7. Once exhaustion has begun, low
             // mental does not turn it into 8, unlike in the row above that starts from state 0.
             s.mental = 10;
         },
         7,
         {31}},
        {"exhaustion ends when HP is back",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 7;
             s.hp = 20;
         },
         0, kQuietDay},
        {"dirty smithy",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.clean = 19;
         },
         9,
         {37, 38}},
        {"love 9 without goods stays ordinary",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.love = 9;
         },
         0, kQuietDay},
        {"love 9 with nails lets the rude customer in",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.love = 9;
             // One nail is enough to count as goods but makes nothing by itself, since activity 9
             // also needs two of kind 2. The only addition to the quiet set is therefore 22.
             s.goodsCount[7] = 1;
         },
         13, plus(kQuietDay, {22})},
        {"love 10 with nails stays ordinary",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.love = 10;
             s.goodsCount[7] = 1;
         },
         0, kQuietDay},
        {"the rude customer waits for his time",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.love = 9;
             s.goodsCount[7] = 1;
             // State 13 is entered even though the customer is not due; only activity 22 stays
             // closed. A time equal to now still counts as waiting.
             d.rudeVisitorTime = kNow;  // not earlier than now
         },
         13, kQuietDay},
        {"a rude customer's pause further ahead than it lasts is over",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.love = 9;
             s.goodsCount[7] = 1;
             // A stored time this far ahead cannot come from a normal pause, so it is treated as
             // expired. Otherwise a clock set back would keep the customer away for as long as the
             // jump.
             d.rudeVisitorTime = kNow + 1801;  // the clock went back
         },
         13, plus(kQuietDay, {22})},
        {"the rude customer does not come while others wait",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.love = 9;
             s.goodsCount[7] = 1;
             // The state still becomes 13, but the waiting visitor closes 22. A single visitor
             // with goods in stock opens 15 to 18, so 16 to 18 depend on the goods and not on a
             // second visitor.
             s.visitors = 1;
         },
         13, plus(kQuietDay, {15, 16, 17, 18}, {36, 41, 48, 49, 50})},
        {"max love 20 asks for a bonus",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.maxLove = 20;
         },
         14,
         {52}},
        {"max love 21 does not",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             d.maxLove = 21;
         },
         0, kQuietDay},
        {"order wanted, something craftable",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             setCraftable(true);
             s.shopState = 1;
         },
         1,
         {19}},
        {"order wanted, nothing craftable",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             // The wish for an order is kept although nothing can be offered for it, so the
             // expected set is empty and the state remains 1.
             s.shopState = 1;
         },
         1,
         {}},
        {"repair wanted",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 2;
         },
         2,
         {20}},
        {"goods wanted with goods",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 3;
             // Kind 13 is the last one, so the search for goods has to reach the end of the array
             // to open 21.
             s.goodsCount[12] = 1;
         },
         3,
         {21}},
        {"goods wanted without goods",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 3;
         },
         3,
         {}},
        {"order taken, nothing ready",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 4;
         },
         4,
         {24}},
        {"order taken, ready and in stock",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 4;
             s.orderReady = true;
             s.orderInStock = true;
         },
         4,
         {23, 24, 25}},
        {"order in the mini-game",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 5;
         },
         5,
         {27}},
        {"repair taken",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 6;
         },
         6,
         {26}},
        {"a fly",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 10;
         },
         10,
         {45}},
        {"a rat",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 11;
         },
         11,
         {46}},
        {"a thief",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 12;
         },
         12,
         {47}},
        {"a thief while exhausted",
         [&](SimulManager& s, DataManager& d) {
             general(s, d);
             s.shopState = 12;
             // HP 5 would normally lead to state 7, but a thief already in the shop takes
             // precedence and the state stays 12.
             s.hp = 5;
         },
         12,
         {47}},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp once before this body and runs TearDown once
        // after it, so the fixture must tolerate both being repeated.
        SetUp();
        SimulManager* s = smithy(false);
        c.prepare(*s, dm());
        // This call has to come before the state is read, because it is what moves shopState on
        // from the prepared value, for example from 0 to 7 at HP 19.
        EXPECT_EQ(openActivities(*s), c.open) << c.name;
        EXPECT_EQ(s->shopState, c.state) << c.name;
        TearDown();
    }
}

// Each making activity opens exactly when all of its inputs are there.
TEST_F(SimulChoiceTest, MakingOpensWithItsInputs) {
    // Kinds count from 1, while goodsCount is indexed from 0, hence the kind - 1 below.
    struct Need {
        int kind;
        int count;
    };
    const struct {
        int id;
        std::vector<Need> needs;
    } cases[] = {
        {5, {{2, 3}}},
        {6, {{3, 3}}},
        {7, {{1, 3}}},
        {8, {{3, 3}, {9, 1}}},
        {9, {{2, 2}, {8, 1}}},
        {10, {{2, 2}, {1, 4}}},
        {11, {{7, 1}, {2, 1}, {9, 1}}},
        {12, {{1, 1}, {2, 2}, {9, 1}}},
        {13, {{3, 2}, {2, 1}}},
        {14, {{1, 3}, {2, 1}}},
    };
    SimulManager* s = smithy(false);
    for (const auto& c : cases) {
        // All rows share one manager, so leftovers of the previous row must go or they could
        // supply a missing input.
        for (int& g : s->goodsCount) g = 0;
        for (const Need& n : c.needs) s->goodsCount[n.kind - 1] = n.count;
        EXPECT_TRUE(openActivities(*s).count(c.id)) << c.id;
        for (const Need& n : c.needs) {
            // Takes one input a single piece short while the others stay complete. For activity 9
            // that means kinds 2 and 8 at 1 and 1, then at 2 and 0. Putting the piece back
            // afterwards keeps each shortage separate.
            s->goodsCount[n.kind - 1] -= 1;
            EXPECT_FALSE(openActivities(*s).count(c.id)) << c.id << " short of kind " << n.kind;
            s->goodsCount[n.kind - 1] += 1;
        }
    }
}

// The weights 20 and 3 add up to 23 and are used up in id order: 1 to 20 falls on activity 33, 21
// to 23 on 42. The rows test both edges of each range.
TEST_F(SimulChoiceTest, DrawFollowsTheWeightsInActivityOrder) {
    SimulManager* s = smithy(false);
    const struct {
        int r;
        int id;
    } cases[] = {{1, 33}, {20, 33}, {21, 42}, {23, 42}};
    for (const auto& c : cases) {
        // Reset for every row, because the draw itself marks the chosen activity as unavailable.
        for (s_SimulData& a : s->simulList) a.available = false;
        s->simulList[32].available = true;  // Rest, weight 20
        s->simulList[41].available = true;  // Write Letter, weight 3
        rt::Random::getInstance().script({double(c.r)});
        s->SelectSimul(1);
        EXPECT_EQ(s->slot[1], c.id) << "r " << c.r;
        EXPECT_FALSE(s->simulList[c.id - 1].available) << "a drawn activity is not offered twice";
    }
}

TEST_F(SimulChoiceTest, NothingOpenDrawsNothing) {
    SimulManager* s = smithy(false);
    for (s_SimulData& a : s->simulList) a.available = false;
    // A leftover offer makes the clearing visible: the slot must be written to 0, not merely left
    // alone.
    s->slot[2] = 17;
    const uint64_t draws = rt::Random::getInstance().drawCount();
    s->SelectSimul(2);
    EXPECT_EQ(s->slot[2], 0);
    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws);
}

TEST_F(SimulChoiceTest, OneOpenActivityFillsOneSlot) {
    SimulManager* s = smithy(false);
    dm().maxLove = 20;
    // Love 10 keeps the rude customer's state 13 out of the way, so the planning ends in state 14.
    dm().love = 10;
    const uint64_t draws = rt::Random::getInstance().drawCount();
    s->doSimul(33);  // Rest; the planning then finds only Pay Bonus
    EXPECT_EQ(s->shopState, 14);
    // The first slot takes 52 and thereby closes it, so the other two find nothing open and are
    // set to 0.
    EXPECT_EQ(s->slot[0], 52);
    EXPECT_EQ(s->slot[1], 0);
    EXPECT_EQ(s->slot[2], 0);
    // The outcome roll and one offer: the empty slots draw nothing.
    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws + 2);
}

// With a single activity open, whatever number is drawn must land on it. This catches an id that
// the weighted walk could never reach.
TEST_F(SimulChoiceTest, EveryActivityCanBeDrawn) {
    SimulManager* s = smithy(false);
    for (int id = 1; id <= 52; ++id) {
        for (s_SimulData& a : s->simulList) a.available = false;
        s->simulList[id - 1].available = true;
        s->SelectSimul(0);
        EXPECT_EQ(s->slot[0], id);
    }
}

TEST_F(SimulChoiceTest, TutorialFixesTheOffers) {
    const struct {
        int step;
        bool fixed;       // slots 2, 3, 4
        bool craftFirst;  // slot 0 is Craft Item
    } cases[] = {{0, true, false},  {3, true, false}, {5, true, false},
                 {6, false, false}, {7, false, true}, {8, false, false}};
    for (const auto& c : cases) {
        SetUp();
        saveSettledGame(false);
        store().setIntegerForKey("Tutorial", c.step);
        // A stored step below the end restarts the game; the step in memory is what counts.
        DataManager* d = load();
        // Must be set before the manager is created below, since creating it already fills the
        // slots that round 0 checks.
        d->tutorialStep = c.step;
        SimulManager* s = SimulManager::getInstance();
        // Round 0 checks the offers made at creation, round 1 those planned again after an
        // activity.
        for (int round = 0; round < 2; ++round) {
            const uint64_t draws = rt::Random::getInstance().drawCount();
            if (round == 1) s->doSimul(33);
            if (c.fixed) {
                EXPECT_EQ(s->slot[0], 2) << c.step;
                EXPECT_EQ(s->slot[1], 3) << c.step;
                EXPECT_EQ(s->slot[2], 4) << c.step;
            } else {
                // Compares two truth values, so steps 6 and 8 also require that slot 0 is not
                // Craft Item.
                EXPECT_EQ(s->slot[0] == 1, c.craftFirst) << c.step;
                for (int slot = 1; slot < 3; ++slot) EXPECT_GT(s->slot[slot], 0) << c.step;
            }
            // The offers are drawn even where the tutorial overwrites them.
            if (round == 1) {
                // One outcome roll plus three offers make 4 draws, whether or not the step fixes
                // the slots.
                EXPECT_EQ(rt::Random::getInstance().drawCount(), draws + 4) << c.step;
            }
        }
        TearDown();
    }
}

// Only 1 to 52 are valid ids. The manager is shared, so 53 following 52 also shows that a bad
// value resets the earlier selection to 0 instead of keeping it.
TEST_F(SimulChoiceTest, StoredSelectionOutsideTheTableCountsAsNone) {
    const struct {
        int stored;
        int selected;
    } cases[] = {{0, 0}, {1, 1}, {23, 23}, {52, 52}, {53, 0}, {-1, 0}, {2000000000, 0}};
    SimulManager* s = smithy(false);
    for (const auto& c : cases) {
        store().setIntegerForKey("SimulSelect", c.stored);
        EXPECT_EQ(s->LoadSelectedActivity(), c.selected) << c.stored;
        EXPECT_EQ(s->selectedActivity, c.selected) << c.stored;
    }
}
