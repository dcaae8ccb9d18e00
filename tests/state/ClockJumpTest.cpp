// A clock moved back leaves stored due times far ahead; the shop restocks instead of freezing.
#include "StateFixture.h"
#include "state/ClockJump.h"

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
