// A clock moved back leaves stored due times far ahead: the shop restocks, the hunt ends and the
// talk menu's waits are over instead of freezing. Past 2038 the stored times still hold.
#include "StateFixture.h"
#include "hub/TalkMenuRules.h"
#include "state/ClockJump.h"
#include "state/StoredTime.h"

namespace {

class ClockJump : public StateFixture {};

TEST_F(ClockJump, TheShopRestocksWhenItsTimeIsFurtherAheadThanARestockLasts) {
    struct Case {
        int64_t storedAhead;  // the stored restock time minus now
        bool restocks;
    };
    for (const Case& c : {Case{300, false}, Case{600, false}, Case{601, true}, Case{10 * 86400, true},
                          Case{0, false}, Case{-5, true}}) {
        SCOPED_TRACE(c.storedAhead);
        DataManager::ReleaseInstance();
        rt::LogSink::getInstance().clear();
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + c.storedAhead));
        DataManager* dm = load();
        EXPECT_EQ(dm->shopRefreshTime, c.restocks ? kNow + 600 : kNow + c.storedAhead);
        EXPECT_EQ(rt::LogSink::getInstance().contains("the clock went back"), c.storedAhead > 600);
    }
}

TEST(ClockJumpRule, FarAheadIsDueAndWithinItsLengthWaits) {
    struct Case {
        int64_t dueAt, now, length;
        bool due;
    };
    for (const Case& c : {Case{100, 100, 50, true}, Case{150, 100, 50, false}, Case{151, 100, 50, true},
                          Case{50, 100, 50, true}})
        EXPECT_EQ(clock_jump::isDue(c.dueAt, c.now, c.length, "test"), c.due) << c.dueAt << " at " << c.now;
}

}  // namespace

namespace {

TEST_F(ClockJump, AHuntWhoseEndIsFurtherAheadThanItLastsHasEnded) {
    constexpr int kGround1 = 19;
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("HuntType", 1);
    DataManager* dm = load();
    dm->setHuntTime(1);
    EXPECT_EQ(dm->getHuntTime(), kNow + kGround1);  // under way

    rt::Clock::getInstance().setFixed(kNow - 86400);  // the clock went back a day
    EXPECT_EQ(dm->getHuntTime(), kNow - 86400);
    EXPECT_TRUE(rt::LogSink::getInstance().contains("the hunt's end"));
    rt::Clock::getInstance().setFixed(kNow + 5);  // and forward again: it stays ended
    EXPECT_EQ(dm->getHuntTime(), kNow - 86400);
}

}  // namespace

namespace {

bool offered(int entry) {
    int flags[talk_menu::kEntryCount];
    talk_menu::decideEntries(
        talk_menu::readFacts(*DataManager::get_instance(), rt::Clock::getInstance().now()), flags);
    return flags[entry] != 0;
}

// The tournament's hour after a bout, the quest's ten minutes, the small talk's hour.
TEST_F(ClockJump, TheTalkMenusWaitsAreOverWhenStoredFurtherAheadThanTheyLast) {
    struct Case {
        const char* key;
        int entry;
        int64_t length;
    };
    const Case waits[] = {{"TournamentTime", talk_menu::kEntryTournament, stored_time::kTournamentWait},
                          {"QuestTime", talk_menu::kEntryQuest, stored_time::kQuestWait},
                          {"NormalTime", talk_menu::kEntrySmallTalk, stored_time::kSmallTalkWait}};
    for (const Case& wait : waits) {
        // A bout an hour ago whose clock then went back two hours, 65 minutes on: 6,900 s ahead.
        for (int64_t ahead : {wait.length, wait.length + 1, int64_t{6900}, int64_t{365} * 86400}) {
            SCOPED_TRACE(std::string(wait.key) + " " + std::to_string(ahead) + " s ahead");
            DataManager::ReleaseInstance();
            store().setBoolForKey("isStart", true);
            store().setIntegerForKey("LV", 3);
            stored_time::write(wait.key, kNow + ahead);
            load();
            EXPECT_EQ(offered(wait.entry), ahead > wait.length);
        }
    }
}

// In 2040 a time no longer fits the store's 32-bit integers. The shop keeps its stock until its
// restock is due, and the tournament waits its hour after a bout, across restarts.
TEST_F(ClockJump, In2040TheShopAndTheLeagueWaitTheirTime) {
    constexpr int64_t k2040 = 2209075200;  // 2040-01-01 00:00:00 UTC
    rt::Clock::getInstance().setFixed(k2040);
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("LV", 3);
    DataManager* dm = load();
    EXPECT_EQ(dm->shopRefreshTime, k2040 + stored_time::kShopRestock);
    const int stocked = intKey("ShopIndex1");
    dm->tournamentTime = k2040 + stored_time::kTournamentWait;  // as a bout sets it
    dm->SaveTournamentTime();

    rt::Clock::getInstance().setFixed(k2040 + 300);
    dm = restart();
    EXPECT_EQ(dm->shopRefreshTime, k2040 + stored_time::kShopRestock);
    EXPECT_EQ(intKey("ShopIndex1"), stocked);
    EXPECT_EQ(dm->tournamentTime, k2040 + stored_time::kTournamentWait);
    EXPECT_FALSE(offered(talk_menu::kEntryTournament));

    rt::Clock::getInstance().setFixed(k2040 + stored_time::kTournamentWait + 1);
    dm = restart();
    EXPECT_EQ(dm->shopRefreshTime, k2040 + stored_time::kTournamentWait + 1 + stored_time::kShopRestock);
    EXPECT_TRUE(offered(talk_menu::kEntryTournament));
    EXPECT_FALSE(rt::LogSink::getInstance().contains("the clock went back"));
}

}  // namespace
