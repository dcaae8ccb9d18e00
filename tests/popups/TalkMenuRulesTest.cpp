// The talk menu's rules: which topics are offered, which conversation a choice starts, and what a
// quest's end does to love and maximum love.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/TalkMenuRules.h"
#include "runtime/platform/Random.h"
#include "state/StateFixture.h"

using talk_menu::Facts;

namespace {

// A fixed time keeps the cooldown cases the same on each run. They are built as offsets from it,
// such as one second before or 600 seconds ahead.
constexpr int64_t kNow = 1767225600;

// Three gear pairs are one short of the equipment topic and level 1 is below the tournament's
// level 3, so a case can switch one topic on by changing one fact.
Facts freshFacts() {
    Facts f;
    f.gearPairsOwned = 3;
    f.knightLevel = 1;
    f.now = kNow;
    return f;
}

// The array starts uninitialised, so decideEntries has to write each of its kEntryCount flags, the
// zeros included.
std::vector<int> offered(const Facts& f) {
    int flags[talk_menu::kEntryCount];
    talk_menu::decideEntries(f, flags);
    return std::vector<int>(flags, flags + talk_menu::kEntryCount);
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything.
// They work only on the Facts passed in.
struct EntryCase {
    const char* name;
    void (*change)(Facts&);
    std::vector<int> flags;  // equipment, tournament, quest, give up, gift, small talk
};

// Cooldowns are strict: a time equal to now still hides the topic, and one second earlier offers
// it. Places are given in flag order up to four, so with equipment, tournament, quest and giving
// up all on, the gift and small talk are dropped even though gifts are owned.
const EntryCase kEntryCases[] = {
    {"NewGameOffersQuestAndSmallTalk", [](Facts&) {}, {0, 0, 1, 0, 0, 1}},
    {"FourGearPairsOfferTheEquipment", [](Facts& f) { f.gearPairsOwned = 4; }, {1, 0, 1, 0, 0, 1}},
    {"LevelThreeOffersTheTournament", [](Facts& f) { f.knightLevel = 3; }, {0, 1, 1, 0, 0, 1}},
    {"TournamentCooldownEqualToNowHidesIt",
     [](Facts& f) {
         f.knightLevel = 3;
         f.tournamentTime = f.now;
     },
     {0, 0, 1, 0, 0, 1}},
    {"TournamentCooldownPastOffersIt",
     [](Facts& f) {
         f.knightLevel = 3;
         f.tournamentTime = f.now - 1;
     },
     {0, 1, 1, 0, 0, 1}},
    {"QuestCooldownAheadHidesTheQuest", [](Facts& f) { f.questTime = f.now + 600; }, {0, 0, 0, 0, 0, 1}},
    {"QuestCooldownEqualToNowHidesTheQuest", [](Facts& f) { f.questTime = f.now; }, {0, 0, 0, 0, 0, 1}},
    {"QuestHeldOffersGivingUp", [](Facts& f) { f.questKind = 2; }, {0, 0, 1, 1, 0, 1}},
    {"ClearedQuestCannotBeGivenUp",
     [](Facts& f) {
         f.questKind = 2;
         f.questCleared = true;
     },
     {0, 0, 1, 0, 0, 1}},
    {"OwnedGiftOffersTheGift", [](Facts& f) { f.giftsOwned = 1; }, {0, 0, 1, 0, 1, 1}},
    {"SmallTalkCooldownHidesIt", [](Facts& f) { f.normalTalkTime = f.now + 3600; }, {0, 0, 1, 0, 0, 0}},
    {"FourTopicsLeaveNoRoomForGiftOrSmallTalk",
     [](Facts& f) {
         f.gearPairsOwned = 5;
         f.knightLevel = 3;
         f.questKind = 1;
         f.giftsOwned = 2;
     },
     {1, 1, 1, 1, 0, 0}},
    {"ThreeTopicsAndAGiftLeaveNoRoomForSmallTalk",
     [](Facts& f) {
         f.gearPairsOwned = 5;
         f.knightLevel = 3;
         f.giftsOwned = 2;
     },
     {1, 1, 1, 0, 1, 0}},
};

class TalkMenuEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TalkMenuEntryTest, OffersTheTopicsTheGameStateAllows) {
    Facts f = freshFacts();
    GetParam().change(f);
    EXPECT_EQ(offered(f), GetParam().flags);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, TalkMenuEntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each of the six mask bits switches one fact, so the loop covers all 64 combinations. A mask of
// 63 has every topic competing for the four places. The flags are 0 or 1, so their sum is the
// number of topics offered.
TEST(TalkMenuEntries, NeverMoreThanFourTopicsBesideTheFarewell) {
    for (int mask = 0; mask < 64; ++mask) {
        Facts f = freshFacts();
        f.gearPairsOwned = mask & 1 ? 9 : 0;
        f.knightLevel = mask & 2 ? 5 : 1;
        f.questTime = mask & 4 ? 0 : kNow + 1;
        f.questKind = mask & 8 ? 3 : 0;
        f.giftsOwned = mask & 16 ? 1 : 0;
        f.normalTalkTime = mask & 32 ? 0 : kNow + 1;
        int total = 0;
        for (int v : offered(f)) total += v;
        SCOPED_TRACE(mask);
        EXPECT_LE(total, 4);
    }
}

// Some codes depend on more than the code. Code 2 gives 6 before any tournament talk and 5 after
// one or more, while code 3 gives 8 without a quest, 10 with one held and 11 with one cleared.
// Code 11 stands for an unknown code and must give 0.
TEST(TalkMenuEvents, EachCodeStartsItsConversation) {
    struct Case {
        int code;
        int tourTalks;
        int questKind;
        bool cleared;
        int conversation;
    };
    const Case cases[] = {
        {1, 0, 0, false, 2},   {2, 0, 0, false, 6},   {2, 1, 0, false, 5},   {2, 4, 0, false, 5},
        {3, 0, 0, false, 8},   {3, 0, 4, false, 10},  {3, 0, 4, true, 11},   {4, 0, 4, false, 12},
        {5, 0, 0, false, 13},  {6, 0, 0, false, 16},  {7, 0, 0, false, 4},   {8, 0, 0, false, 3},
        {9, 0, 0, false, 15},  {10, 0, 0, false, 14}, {100, 0, 0, false, 18}, {11, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        Facts f = freshFacts();
        f.tournamentTalkCount = c.tourTalks;
        f.questKind = c.questKind;
        f.questCleared = c.cleared;
        SCOPED_TRACE(c.code);
        EXPECT_EQ(talk_menu::conversationFor(c.code, f), c.conversation);
    }
}

TEST(TalkMenuLines, RowsComeFromTheirRanges) {
    struct Case {
        int entry;
        int questKind;
        bool cleared;
        int tourTalks;
        int low;
        int high;
    };
    const Case cases[] = {
        {0, 0, false, 0, 13, 16}, {1, 0, false, 1, 20, 22}, {2, 0, false, 0, 23, 26},
        {2, 1, false, 0, 27, 29}, {2, 1, true, 0, 38, 39},  {3, 1, false, 0, 33, 34},
        {4, 0, false, 0, 43, 45}, {6, 0, false, 0, 49, 51},
    };
    for (const Case& c : cases) {
        Facts f = freshFacts();
        f.questKind = c.questKind;
        f.questCleared = c.cleared;
        f.tournamentTalkCount = c.tourTalks;
        // Two draws are enough to find both ends of a range. For a cleared quest, 0 is raised to
        // 38 and 100 is lowered to 39, so a range that is off by one at either end fails.
        for (double pick : {0.0, 100.0}) {  // clamped to each end of the asked range
            // A scripted value that an earlier draw did not use would be taken first, so the
            // script is emptied before each pick.
            rt::Random::getInstance().clearScript();
            rt::Random::getInstance().script({pick});
            const int row = talk_menu::drawLineRow(c.entry, f, nullptr);
            SCOPED_TRACE(c.entry);
            EXPECT_EQ(row, pick == 0.0 ? c.low : c.high);
        }
    }
}

// With no tournament talk held yet the line is fixed. The draw count is compared as well, since a
// needless draw would shift later random results while the row still looked right.
TEST(TalkMenuLines, TheFirstTournamentTalkDrawsNothing) {
    Facts f = freshFacts();
    const uint64_t before = rt::Random::getInstance().drawCount();
    EXPECT_EQ(talk_menu::drawLineRow(talk_menu::kEntryTournament, f, nullptr), talk_menu::kTourTalkFirstLine);
    EXPECT_EQ(rt::Random::getInstance().drawCount(), before);
}

// The one scripted draw is the topic, and the row follows from it in steps of five: topic 1 gives
// row 52 and topic 3 gives 62. The topic is also handed back through the pointer, which the other
// entries are called without.
TEST(TalkMenuLines, SmallTalkTopicPicksItsRow) {
    const int rows[] = {52, 57, 62, 67};
    for (int k = 1; k <= 4; ++k) {
        rt::Random::getInstance().clearScript();
        rt::Random::getInstance().script({static_cast<double>(k)});
        int topic = 0;
        EXPECT_EQ(talk_menu::drawLineRow(talk_menu::kEntrySmallTalk, freshFacts(), &topic), rows[k - 1]);
        EXPECT_EQ(topic, k);
    }
}

class QuestLoveTest : public StateFixture {};

// The quest number decides what the amount changes: multiples of three move the maximum, other
// numbers move love. Quest 6 with -5 lowers the maximum from 60 to 55 and leaves love at 40. Quest
// 3 with love at 60 does the same, but love must follow down to 55. Quest 9 would take a maximum
// of 3 to -2, so both end at 0.
TEST_F(QuestLoveTest, QuestEndsKeepLoveWithinItsBounds) {
    struct Case {
        const char* name;
        int questNum;
        int love;
        int maxLove;
        int amount;
        int loveAfter;
        int maxAfter;
    };
    const Case cases[] = {
        {"ClearRaisesLove", 1, 40, 60, 3, 43, 60},
        {"ClearStopsAtTheMaximum", 2, 59, 60, 3, 60, 60},
        {"EveryThirdClearRaisesTheMaximum", 3, 40, 60, 2, 40, 62},
        {"GivingUpLowersLove", 1, 40, 60, -5, 35, 60},
        {"GivingUpNeverTakesLoveBelowZero", 2, 2, 60, -5, 0, 60},
        {"EveryThirdGiveUpLowersTheMaximum", 6, 40, 60, -5, 40, 55},
        {"ALoweredMaximumPullsLoveDown", 3, 60, 60, -5, 55, 55},
        {"TheMaximumNeverFallsBelowZero", 9, 3, 3, -5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setBoolForKey("isStart", true);  // a saved game past the tutorial, not a new one
        store().setIntegerForKey("Tutorial", 22);
        store().setIntegerForKey("MAXLOVE", c.maxLove);
        store().setIntegerForKey("LOVE", c.love);
        // The values must be in the store before the restart, which loads them. The quest number
        // is then set directly on the reloaded state.
        DataManager* dm = restart();
        dm->quest->questNum = c.questNum;
        // A start value altered while loading would make the results below meaningless, so the
        // case stops here if love or the maximum differs.
        ASSERT_EQ(dm->love, c.love);
        ASSERT_EQ(dm->maxLove, c.maxLove);
        talk_menu::settleQuestLove(*dm, c.amount);
        EXPECT_EQ(dm->love, c.loveAfter);
        EXPECT_EQ(dm->maxLove, c.maxAfter);
        // The store is checked beside the game state, since a result that was only kept in memory
        // would be lost at the next restart.
        EXPECT_EQ(intKey("LOVE"), c.loveAfter);
        EXPECT_EQ(intKey("MAXLOVE"), c.maxAfter);
    }
}

// Facts are read from a real new game here instead of being filled in by hand. This ties the three
// gear pairs assumed by freshFacts to what a new game really holds.
TEST_F(QuestLoveTest, ANewGameOffersQuestSmallTalkAndFarewell) {
    DataManager* dm = load();
    Facts f = talk_menu::readFacts(*dm, kNow);
    EXPECT_EQ(f.gearPairsOwned, 3);
    EXPECT_EQ(offered(f), (std::vector<int>{0, 0, 1, 0, 0, 1}));
}

}  // namespace
