// Paying diary entries: what each kind of entry pays, that a page pays once, and that the last
// page of a hunt diary (or a single result) starts the time away afresh.
#include <string>

#include "StateFixture.h"

namespace {

class DiaryRewardTest : public StateFixture {
  protected:
    // The case loops call this again by hand, so each case starts from these keys instead of the
    // gold and pages the previous case left. HuntStartTime lies ten seconds before kNow, so an
    // untouched start time reads kNow - 10 and a restarted one can be told from it.
    void SetUp() override {
        StateFixture::SetUp();
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 600));
        store().setIntegerForKey("HuntType", 1);
        store().setStringForKey("HuntStartTime", std::to_string(kNow - 10));
    }

    // A one-page hunt diary holding `e`, as the away hunt would leave it.
    DataManager* diaryOf(const stDiaryInfo& e) {
        DataManager* dm = load();
        dm->diaryEntries.clear();
        // The page is a copy owned by the vector, so a reward that clears flags on it leaves the
        // caller's entry alone.
        dm->diaryEntries.push_back(std::make_unique<stDiaryInfo>(e));
        dm->SaveDiaryData(0);
        store().setIntegerForKey("DiaryNum", 1);
        // The last page is the one at entries - 1, so with a count of 1 page 0 is also the final
        // page.
        dm->hunt->entries = 1;
        dm->diaryMode = 1;
        return dm;
    }

    // Fills only what most cases share. Monster, item, count and grade keep the struct's defaults,
    // so a test about a fight or a gift has to set them itself.
    static stDiaryInfo happening(int result, int gold, int love, int maxLove) {
        stDiaryInfo e;
        e.ground = 1;
        e.result = result;
        e.gold = gold;
        e.love = love;
        e.maxLove = maxLove;
        return e;
    }
};

TEST_F(DiaryRewardTest, EachKindOfEntryPaysWhatItHolds) {
    struct Case {
        const char* name;
        int result;
        int item;
        int count;
        int grade;
        int gold;
        int love;
        int maxLove;
        int goldBefore;
        int loveBefore;
        int maxLoveBefore;
        int goldAfter;
        int loveAfter;
        int maxLoveAfter;
    };
    // The rows cover both clamps. Losing 50 from 20 gold would give -30 and stops at 0, and a
    // complaint of 10 against 5 love also stops at 0. Gaining 3 love at 50 of 50 stays at 50.
    // Praise raises the maximum from 50 to 51 but leaves love where it was.
    const Case cases[] = {
        // A fight never pays love, whatever the entry says.
        {"won fight", 2, 9, 10, 1, 150, 7, 7, 100, 20, 50, 250, 20, 50},
        {"lost fight", 1, 0, 0, 0, 0, 0, 0, 100, 20, 50, 100, 20, 50},
        {"lost money below zero", 4, 0, 0, 0, -50, 0, 0, 20, 20, 50, 0, 20, 50},
        {"complaint", 7, 0, 0, 0, 0, -10, 0, 0, 5, 50, 0, 0, 50},
        {"praise", 8, 0, 0, 0, 0, 0, 1, 0, 50, 50, 0, 50, 51},
        {"overslept at max love", 9, 0, 0, 0, 0, 3, 0, 0, 50, 50, 0, 50, 50},
        {"treasure", 10, 0, 0, 0, 223, 0, 0, 1, 0, 50, 224, 0, 50},
    };
    for (const Case& c : cases) {
        SetUp();
        // The balances go into the store before diaryOf runs, because load() builds the manager
        // from the stored keys.
        store().setIntegerForKey("GOLD", c.goldBefore);
        store().setIntegerForKey("LOVE", c.loveBefore);
        store().setIntegerForKey("MAXLOVE", c.maxLoveBefore);
        stDiaryInfo e = happening(c.result, c.gold, c.love, c.maxLove);
        // Results 1 and 2 are the lost and the won fight, the only cases here that name a monster.
        e.monster = c.result <= 2 ? 1 : 0;
        e.item = c.item;
        e.count = c.count;
        e.grade = c.grade;
        DataManager* dm = diaryOf(e);
        // Item numbers count from 1 and itemInfo from 0, so item 9 sits at index 8 while its key
        // is Item9Num. The count is read after the load, so the check measures only what the
        // reward adds.
        const int materialBefore = dm->itemInfo[8].count;
        dm->GetDiaryReward(0);
        EXPECT_EQ(dm->gold, c.goldAfter) << c.name;
        // Each balance is checked in memory and in the store, since a reward that skipped the
        // store would be lost at the next start.
        EXPECT_EQ(intKey("GOLD"), c.goldAfter) << c.name;
        EXPECT_EQ(dm->love, c.loveAfter) << c.name;
        EXPECT_EQ(intKey("LOVE"), c.loveAfter) << c.name;
        EXPECT_EQ(dm->maxLove, c.maxLoveAfter) << c.name;
        EXPECT_EQ(dm->itemInfo[8].count, materialBefore + (c.result == 2 ? 10 : 0)) << c.name;
        EXPECT_EQ(intKey("Item9Num"), materialBefore + (c.result == 2 ? 10 : 0)) << c.name;
        // Page 0 keeps its flag under DiaryReward1, again one higher than its index. Both copies
        // have to be cleared, or the page could pay again after a restart.
        EXPECT_FALSE(dm->diaryEntries[0]->rewardPending) << c.name;
        EXPECT_FALSE(store().getBoolForKey("DiaryReward1")) << c.name;
    }
}

TEST_F(DiaryRewardTest, GiftAddsOnePieceAtItsGrade) {
    stDiaryInfo e = happening(3, 0, 0, 0);
    e.item = 60;  // Slime Sword
    e.grade = 2;
    e.count = 1;
    DataManager* dm = diaryOf(e);
    dm->GetDiaryReward(0);
    // Item 60 is row 20 of the inventory and grade 2 is column 1, so grades count from 1 in the
    // entry and from 0 here. The getter and the raw count must agree.
    EXPECT_EQ(dm->getInven(20, 1), 1);
    EXPECT_EQ(dm->invenInfo[20].counts[1], 1);
}

TEST_F(DiaryRewardTest, APagePaysOnce) {
    stDiaryInfo e = happening(10, 500, 0, 0);
    DataManager* dm = diaryOf(e);
    dm->GetDiaryReward(0);
    // The second call finds the page no longer pending; if it paid again, gold would be 1000.
    dm->GetDiaryReward(0);
    EXPECT_EQ(dm->gold, 500);
    dm = restart();
    EXPECT_TRUE(dm->diaryEntries.empty());
    EXPECT_EQ(dm->gold, 500);
}

TEST_F(DiaryRewardTest, OnlyTheLastPageStartsTheTimeAwayAgain) {
    DataManager* dm = load();
    dm->diaryEntries.clear();
    for (int i = 0; i < 3; ++i)
        dm->diaryEntries.push_back(std::make_unique<stDiaryInfo>(happening(12, 0, 0, 0)));
    // With three pages the final one is index 2. Pages 0 and 1 must leave the start time at kNow -
    // 10.
    dm->hunt->entries = 3;
    dm->diaryMode = 1;
    // Moving the clock on makes a restarted time (kNow + 30) differ from both kNow and the old
    // start.
    rt::Clock::getInstance().advance(30);
    struct Step {
        int page;
        bool finalReward;
    };
    const Step steps[] = {{0, false}, {1, false}, {2, true}};
    for (const Step& s : steps) {
        // Without clearing the log, lines from an earlier page could satisfy the checks for this
        // one.
        rt::LogSink::getInstance().clear();
        dm->GetDiaryReward(s.page);
        EXPECT_EQ(rt::LogSink::getInstance().contains("Final Reward"), s.finalReward) << s.page;
        EXPECT_EQ(dm->getStartHuntTime(), s.finalReward ? kNow + 30 : kNow - 10) << s.page;
        EXPECT_EQ(dm->finalReward, s.finalReward) << s.page;
        EXPECT_TRUE(rt::LogSink::getInstance().contains("DiaryINDEX : " + std::to_string(s.page)));
    }
}

TEST_F(DiaryRewardTest, SingleResultPaysOnceAndRestartsTheTimeAway) {
    DataManager* dm = load();
    // Battle points this high are there to have the scripted fight end in a win, which the 150
    // gold and ten materials below confirm.
    dm->knight->battlePoint = 1e7f;
    // The draws are taken in the order the code asks for them, so a draw added or moved inside
    // SettingDiary shifts the later values and changes the result.
    rt::Random::getInstance().script({2, 1, 1, 1, 15});
    dm->diaryMode = 2;
    dm->SettingDiary();
    rt::Clock::getInstance().advance(5);
    // Read after SettingDiary, so the difference below is only what the two GetDiaryReward calls
    // pay: 150 once, not 300.
    const int goldBefore = dm->gold;
    dm->GetDiaryReward(0);
    dm->GetDiaryReward(0);
    EXPECT_EQ(dm->gold, goldBefore + 150);
    EXPECT_EQ(dm->itemInfo[2].count, 10);  // the Slime's first material, Liquid Lump
    EXPECT_EQ(dm->getStartHuntTime(), kNow + 5);
}

TEST_F(DiaryRewardTest, OtherModesPayNothing) {
    for (int mode : {0, 3, 4}) {
        SetUp();
        DataManager* dm = diaryOf(happening(10, 500, 0, 0));
        // diaryOf sets mode 1, so the mode under test has to be written after it.
        dm->diaryMode = mode;
        dm->GetDiaryReward(0);
        EXPECT_EQ(dm->gold, 0) << mode;
        // The page must stay pending, so that it is not used up by a call that paid nothing.
        EXPECT_TRUE(dm->diaryEntries[0]->rewardPending) << mode;
    }
}

}  // namespace
