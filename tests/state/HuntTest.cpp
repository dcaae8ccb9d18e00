// The away hunt: how many entries a stretch of time away earns, the love it costs, and that each
// stretch is rolled and charged once across reloads, the title's second load and the background.
#include <string>
#include <vector>

#include "StateFixture.h"
#include "state/GameData.h"

namespace {

constexpr int kGround1 = 19;  // seconds one hunt on ground 1 lasts

class HuntTest : public StateFixture {
  protected:
    // A game in progress with the knight sent to `ground`, `away` seconds ago, and a shop that
    // needs no restock (so the only draws are the diary's).
    void sendOff(int ground, int64_t away, int love = 50, int maxLove = 50) {
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
        store().setIntegerForKey("LOVE", love);
        store().setIntegerForKey("MAXLOVE", maxLove);
        store().setIntegerForKey("HuntType", ground);
        store().setStringForKey("HuntStartTime", std::to_string(kNow - away));
    }

    static void script(const std::vector<double>& values) {
        for (double v : values) rt::Random::getInstance().pushScripted(v);
    }
    // n happenings that change nothing ("day off"): happening, its draw, the sentence row.
    static void scriptDaysOff(int n) {
        for (int i = 0; i < n; ++i) script({1, 19, 72});
    }
    // n fights won against the ground's first monster, dropping its first material.
    static void scriptWins(int n) {
        for (int i = 0; i < n; ++i) script({2, 1, 1, 1, 15});
    }

    static void advance(int64_t seconds) { rt::Clock::getInstance().advance(static_cast<double>(seconds)); }

    // What a diary entry shows and pays, to compare lists across loads.
    static std::vector<std::string> entriesOf(const DataManager& dm) {
        std::vector<std::string> out;
        for (const auto& e : dm.diaryEntries)
            out.push_back(std::to_string(e->result) + "/" + std::to_string(e->monster) + "/" +
                          std::to_string(e->item) + "/" + std::to_string(e->count) + "/" +
                          std::to_string(e->exp) + "/" + std::to_string(e->gold) + "/" +
                          std::to_string(e->time) + "/" + std::to_string(e->rewardPending) + "/" + e->text);
        return out;
    }
};

TEST_F(HuntTest, EntriesPerGroundDurationAwayUpToTheDiaryLimit) {
    struct Case {
        int durations;
        int entries;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {3, 3}, {20, 10}};
    for (const Case& c : cases) {
        SetUp();
        const int64_t start = kNow - (c.durations * kGround1 + 5);
        sendOff(1, c.durations * kGround1 + 5);
        scriptDaysOff(c.entries);
        DataManager* dm = load();
        ASSERT_EQ(dm->hunt->entries, c.entries) << c.durations;
        ASSERT_EQ(dm->diaryEntries.size(), static_cast<size_t>(c.entries)) << c.durations;
        EXPECT_EQ(intKey("DiaryNum"), c.entries) << c.durations;
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(dm->diaryEntries[i]->time, start + kGround1 * i) << c.durations << " entry " << i;
            EXPECT_TRUE(store().getBoolForKey("DiaryReward" + std::to_string(i + 1)));
            EXPECT_EQ(intKey("DiaryResult" + std::to_string(i + 1)), 12);
        }
        EXPECT_EQ(dm->diaryMode, 1) << c.durations;
        EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u) << c.durations;
    }
}

TEST_F(HuntTest, NoHuntRollsNothing) {
    struct Case {
        const char* name;
        int huntType;
    };
    const Case cases[] = {{"never sent", 0}, {"damaged ground", 11}, {"negative ground", -4}};
    for (const Case& c : cases) {
        SetUp();
        sendOff(c.huntType, 5000);
        uint64_t draws = rt::Random::getInstance().drawCount();
        DataManager* dm = load();
        EXPECT_EQ(dm->hunt->ground, 0) << c.name;
        EXPECT_TRUE(dm->diaryEntries.empty()) << c.name;
        EXPECT_EQ(dm->love, 50) << c.name;
        EXPECT_EQ(rt::Random::getInstance().drawCount(), draws) << c.name;
    }
}

TEST_F(HuntTest, LoveLostForTheFullHoursAway) {
    struct Case {
        const char* name;
        int64_t away;
        int love;
        int maxLove;
        int expected;
    };
    const Case cases[] = {
        {"under an hour", 3599, 50, 50, 50},
        {"one hour", 3600, 50, 50, 49},
        {"twelve hours", 12 * 3600, 50, 50, 48},
        {"twenty hours, max love 13 caps the row", 20 * 3600, 10, 13, 8},
        {"sixty hours stop at the table's last row", 60 * 3600, 100, 200, 65},
        {"no love to cap at", 5 * 3600, 0, 0, 0},
        {"never below zero", 25 * 3600, 3, 50, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        sendOff(10, c.away, c.love, c.maxLove);
        DataManager* dm = load();
        EXPECT_EQ(dm->love, c.expected) << c.name;
        EXPECT_EQ(intKey("LOVE"), c.expected) << c.name;
        EXPECT_FALSE(rt::LogSink::getInstance().contains("g_LevelData")) << c.name;
    }
}

TEST_F(HuntTest, ReloadsKeepTheEntriesAndApplyTheirEffectsOnce) {
    sendOff(1, 3 * kGround1 + 2, 50, 50);
    store().setStringForKey("HuntStartTime", std::to_string(kNow - 2 * 3600));
    scriptWins(10);
    DataManager* dm = load();
    ASSERT_EQ(dm->diaryEntries.size(), 10u);
    const std::vector<std::string> rolled = entriesOf(*dm);
    const int kills = intKey("Monster1kill");
    const int clears = intKey("Hunt1Clear");
    EXPECT_EQ(kills, 10);
    EXPECT_EQ(dm->love, 49);

    // The title's second load, a restart, then the background and back a few seconds later.
    uint64_t draws = rt::Random::getInstance().drawCount();
    dm->DataInit();
    EXPECT_EQ(entriesOf(*dm), rolled);
    dm = restart();
    EXPECT_EQ(entriesOf(*dm), rolled);
    dm->setStartHuntTime();
    advance(kGround1 - 1);
    dm->SettingHunt();
    EXPECT_EQ(entriesOf(*dm), rolled);

    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws);
    EXPECT_EQ(intKey("Monster1kill"), kills);
    EXPECT_EQ(intKey("Hunt1Clear"), clears);
    EXPECT_EQ(dm->monsters[0]->killCount, kills);
    EXPECT_EQ(dm->love, 49);
    EXPECT_EQ(dm->hunt->entries, 10);
}

TEST_F(HuntTest, LaterLoadsRollOnlyTheNewTime) {
    sendOff(1, 3 * kGround1);
    scriptDaysOff(3);
    DataManager* dm = load();
    ASSERT_EQ(dm->diaryEntries.size(), 3u);
    const std::vector<std::string> first = entriesOf(*dm);

    advance(2 * kGround1);
    scriptWins(2);
    dm = restart();
    ASSERT_EQ(dm->diaryEntries.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(entriesOf(*dm)[i], first[i]);
    EXPECT_EQ(dm->diaryEntries[3]->time, kNow + kGround1 * 0);  // the fourth duration of the stretch
    EXPECT_EQ(dm->diaryEntries[4]->time, kNow + kGround1 * 1);
    EXPECT_EQ(intKey("Monster1kill"), 2);
    EXPECT_EQ(intKey("DiaryNum"), 5);
}

TEST_F(HuntTest, LoveOfALongerStretchIsTakenForTheWholeStretchOnce) {
    sendOff(10, 5 * 3600, 50, 50);  // five hours: row 5 costs 1
    DataManager* dm = load();
    EXPECT_EQ(dm->love, 49);
    dm->DataInit();
    EXPECT_EQ(dm->love, 49);
    advance(7 * 3600);  // twelve hours in all: row 12 costs 2, of which 1 is already taken
    dm = restart();
    EXPECT_EQ(dm->love, 48);
    dm = restart();
    EXPECT_EQ(dm->love, 48);
}

TEST_F(HuntTest, BackgroundKeepsUnpaidEntriesAndAddsTheTimeAway) {
    sendOff(1, 3 * kGround1);
    scriptDaysOff(3);
    DataManager* dm = load();
    dm->GetDiaryReward(0);  // the first page read, then the app leaves the screen

    dm->setStartHuntTime();
    advance(2 * kGround1 + 3);
    scriptDaysOff(2);
    dm->SettingHunt();
    ASSERT_EQ(dm->diaryEntries.size(), 4u);  // two unpaid kept, two new
    for (const auto& e : dm->diaryEntries) EXPECT_TRUE(e->rewardPending);
    EXPECT_EQ(dm->diaryEntries[2]->time, kNow);
    EXPECT_EQ(dm->diaryEntries[3]->time, kNow + kGround1);
    EXPECT_EQ(intKey("DiaryNum"), 4);
}

TEST_F(HuntTest, PaidEntriesMakeRoomForNewTimeWithinTheLimit) {
    sendOff(1, 20 * kGround1);
    scriptDaysOff(10);
    DataManager* dm = load();
    ASSERT_EQ(dm->diaryEntries.size(), 10u);
    dm->diaryMode = 1;
    for (int page = 0; page < 4; ++page) dm->GetDiaryReward(page);

    // Durations past the limit were passed over; only the five new ones count, four of them fit.
    advance(5 * kGround1);
    scriptDaysOff(4);
    dm = restart();
    EXPECT_EQ(dm->diaryEntries.size(), 10u);
    for (const auto& e : dm->diaryEntries) EXPECT_TRUE(e->rewardPending);
    EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u);
}

TEST_F(HuntTest, PayingTheWholeDiaryThenRestartingPaysNothingAgain) {
    sendOff(1, 3 * kGround1);
    scriptWins(3);
    DataManager* dm = load();
    dm->diaryMode = 1;
    for (int page = 0; page < 3; ++page) dm->GetDiaryReward(page);
    const int gold = dm->gold;
    EXPECT_EQ(gold, 3 * 150);
    EXPECT_EQ(dm->getStartHuntTime(), kNow);

    uint64_t draws = rt::Random::getInstance().drawCount();
    dm = restart();
    dm->DataInit();
    EXPECT_TRUE(dm->diaryEntries.empty());
    EXPECT_EQ(intKey("DiaryNum"), 0);
    EXPECT_EQ(dm->gold, gold);
    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws);
}

TEST_F(HuntTest, RestartAfterPayingPartOfTheDiaryKeepsTheRest) {
    sendOff(1, 3 * kGround1);
    scriptWins(3);
    DataManager* dm = load();
    const std::string third = entriesOf(*dm)[2];
    dm->diaryMode = 1;
    dm->GetDiaryReward(0);
    dm->GetDiaryReward(1);
    EXPECT_EQ(dm->gold, 300);

    dm = restart();
    ASSERT_EQ(dm->diaryEntries.size(), 1u);
    EXPECT_EQ(entriesOf(*dm)[0], third);
    dm->diaryMode = 1;
    dm->GetDiaryReward(0);
    EXPECT_EQ(dm->gold, 450);
    EXPECT_TRUE(rt::LogSink::getInstance().contains("Final Reward"));
}

TEST_F(HuntTest, GameResetDuringAHuntEndsIt) {
    sendOff(3, 3 * 56);
    scriptDaysOff(3);
    DataManager* dm = load();
    dm->setHuntTime(3);  // a new send-off: the knight is away again
    dm->huntingNow = 1;
    ASSERT_GT(dm->getHuntTime(), kNow);

    dm->resetData();
    dm->DataInit();
    EXPECT_EQ(dm->getHuntTime(), kNow);
    EXPECT_EQ(dm->huntingNow, 0);
    EXPECT_TRUE(dm->diaryEntries.empty());
    EXPECT_EQ(intKey("DiaryNum"), 0);
    dm->DataInit();  // the title's load after the reset
    EXPECT_TRUE(dm->diaryEntries.empty());
}

TEST_F(HuntTest, DamagedStoredEntriesAreLeftOut) {
    sendOff(1, 0);
    store().setIntegerForKey("DiaryNum", 4);
    struct Stored {
        int result;
        int monster;
        int item;
        int grade;
    };
    const Stored stored[] = {{2, 1, 3, 0}, {13, 0, 0, 0}, {2, 40, 3, 0}, {3, 0, 7, 1}};
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        store().setBoolForKey("DiaryReward" + n, true);
        store().setIntegerForKey("DiaryResult" + n, stored[i].result);
        store().setIntegerForKey("DiaryMob" + n, stored[i].monster);
        store().setIntegerForKey("DiaryDropItem" + n, stored[i].item);
        store().setIntegerForKey("DiaryGrade" + n, stored[i].grade);
        store().setIntegerForKey("DiaryZone" + n, 1);
    }
    DataManager* dm = load();
    // Only the won fight against a real monster with a real material stays; the unknown result, the
    // unknown monster and a gift of a material are damage.
    ASSERT_EQ(dm->diaryEntries.size(), 1u);
    EXPECT_EQ(dm->diaryEntries[0]->monster, 1);
    EXPECT_EQ(dm->diaryEntries[0]->count, 10);
    EXPECT_EQ(intKey("DiaryNum"), 1);
}

TEST_F(HuntTest, DiaryPageStaysWithinItsMode) {
    struct Case {
        int mode;
        int entries;
        int events;
        int page;
        int direction;
        int expected;
    };
    const Case cases[] = {
        {1, 3, 0, 2, 1, 3},  {1, 3, 0, 3, 1, 3}, {1, 3, 0, 0, 2, 0}, {2, 1, 0, 1, -1, 0},
        {4, 0, 25, 2, 1, 2}, {4, 0, 9, 0, 1, 0}, {3, 5, 0, 0, 1, 0},
    };
    DataManager* dm = load();
    for (const Case& c : cases) {
        dm->diaryMode = c.mode;
        dm->hunt->entries = c.entries;
        dm->events.clear();
        for (int i = 0; i < c.events; ++i) dm->PushEvent(kNow, 1, 1);
        dm->diaryPage = c.page;
        dm->setDiaryIndex(c.direction);
        EXPECT_EQ(dm->diaryPage, c.expected) << "mode " << c.mode << " page " << c.page;
    }
}

}  // namespace

namespace {

TEST_F(HuntTest, AClockJumpingBackAndForthRollsAndPaysEachDurationOnce) {
    sendOff(1, 3 * kGround1);
    scriptWins(4);
    DataManager* dm = load();
    ASSERT_EQ(dm->diaryEntries.size(), 3u);
    struct Step {
        int64_t at;  // the clock, from kNow
        size_t entries;
    };
    // Back a day, forward to where it was, back an hour: nothing new, nothing lost.
    for (const Step& step : {Step{-86400, 3}, Step{0, 3}, Step{-3600, 3}, Step{kGround1, 4}, Step{-86400, 4}}) {
        SCOPED_TRACE(step.at);
        rt::Clock::getInstance().setFixed(kNow + step.at);
        dm = restart();
        EXPECT_EQ(dm->diaryEntries.size(), step.entries);
    }
    rt::Clock::getInstance().setFixed(kNow + kGround1);
    dm = restart();
    dm->diaryMode = 1;
    int owed = dm->gold;
    for (const auto& e : dm->diaryEntries) owed += e->gold;
    for (int page = 0; page < 4; ++page) dm->GetDiaryReward(page);
    const int gold = dm->gold;
    EXPECT_EQ(gold, owed);
    EXPECT_GE(gold, 3 * 150);  // at least the three scripted wins (a restock may take later draws)
    for (int64_t at : {int64_t{-86400}, int64_t{kGround1}, int64_t{kGround1 + 1}}) {
        rt::Clock::getInstance().setFixed(kNow + at);
        dm = restart();
        EXPECT_TRUE(dm->diaryEntries.empty()) << at;
        EXPECT_EQ(dm->gold, gold) << at;
    }
}

}  // namespace
