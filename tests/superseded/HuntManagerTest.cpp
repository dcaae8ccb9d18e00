// The earlier hunt-round manager: rounds rolled from the time away, kept under their own keys,
// paid once, and never a harm to the live saved game.
#include <string>
#include <vector>

#include "content/StageTables.h"
#include "state/GameData.h"
#include "superseded/SupersededFixture.h"

namespace {

class HuntManagerTest : public SupersededFixture {
  protected:
    // A hunt on `ground` that began `durations` full stage durations (and a few seconds) ago.
    void startHunt(int ground, int durations) {
        store().setIntegerForKey("HuntType", ground);
        int64_t start = kNow - static_cast<int64_t>(durations) * GameData::StageTime(ground) - 5;
        store().setStringForKey("HuntStartTime", std::to_string(start));
    }
};

TEST_F(HuntManagerTest, NoGroundMeansNoHuntAndNothingRolled) {
    for (int ground : {0, -3, 11}) {
        SCOPED_TRACE(ground);
        releaseManagers();
        load();
        store().setIntegerForKey("HuntType", ground);
        HuntManager* hunt = HuntManager::getInstance();
        EXPECT_EQ(hunt->noHunt, 1);
        EXPECT_EQ(hunt->roundCount, 0);
        hunt->setPlayer();
        EXPECT_TRUE(hunt->rounds.empty());
    }
}

TEST_F(HuntManagerTest, RollsEachRoundOnceAndSavesItsKeys) {
    DataManager* dm = load();
    startHunt(1, 3);
    const int monster = g_StageData.number(0, 13);
    const int firstDrop = g_MonsterData.number(monster - 1, 6);

    // Per won round: monster, win, drop, sentence row; a lost round draws no drop and no sentence.
    rt::Random::getInstance().script({1, 1, 1, 78, 50, 100, 1, 1, 1, 78});
    HuntManager* hunt = HuntManager::getInstance();
    ASSERT_EQ(hunt->roundCount, 3);
    hunt->setPlayer();
    ASSERT_EQ(hunt->rounds.size(), 3u);
    EXPECT_EQ(hunt->mode, 1);

    struct Expected {
        int result;
        bool pending;
        int drop;
    } expected[3] = {{2, true, firstDrop}, {1, false, 0}, {2, true, firstDrop}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const std::string n = std::to_string(r + 1);
        EXPECT_EQ(hunt->rounds[r].monster, monster);
        EXPECT_EQ(intKey("HuntMob" + n), monster);
        EXPECT_EQ(intKey("HuntResult" + n), expected[r].result);
        EXPECT_EQ(store().getBoolForKey("HuntReward" + n), expected[r].pending);
        EXPECT_EQ(intKey("HuntDropItem" + n), expected[r].drop);
    }
    EXPECT_EQ(hunt->rounds[1].text, "사냥실패");
    EXPECT_EQ(intKey("Hunt1Clear"), 2);

    // Mode 1 reloads the kept rounds instead of rolling again.
    hunt->setPlayer();
    ASSERT_EQ(hunt->rounds.size(), 3u);
    EXPECT_EQ(intKey("Hunt1Clear"), 2);
    EXPECT_EQ(hunt->rounds[0].dropItem, firstDrop);
    (void)dm;
}

TEST_F(HuntManagerTest, PaysARoundOnlyOnce) {
    load();
    startHunt(1, 1);
    rt::Random::getInstance().script({1, 1, 1, 78});
    HuntManager* hunt = HuntManager::getInstance();
    hunt->setPlayer();
    ASSERT_EQ(hunt->rounds.size(), 1u);
    const s_HuntInfo round = hunt->rounds[0];
    ASSERT_EQ(round.result, 2);

    hunt->GetReward(0);
    hunt->GetReward(0);
    EXPECT_EQ(intKey("ITEM" + std::to_string(round.dropItem)), round.dropCount);
    EXPECT_EQ(intKey("Gold"), round.gold);
    EXPECT_FALSE(store().getBoolForKey("HuntReward1"));
    EXPECT_TRUE(hunt->finalRewardTaken);
    // The live gold is a key of its own.
    EXPECT_EQ(intKey("GOLD"), 0);
}

TEST_F(HuntManagerTest, LoveLostThroughTheLiveSaveAndNeverBelowZero) {
    for (int startLove : {50, 0}) {
        SCOPED_TRACE(startLove);
        releaseManagers();
        DataManager::ReleaseInstance();
        DataManager* dm = load();
        dm->love = startLove;
        dm->SaveLP();
        store().setIntegerForKey("HuntType", 1);
        store().setStringForKey("HuntStartTime", std::to_string(kNow - 200 * 3600));  // past the 50 rows
        HuntManager::getInstance();
        const int expected = std::max(0, startLove - GameData::getDownLove(50));
        EXPECT_EQ(dm->love, expected);
        EXPECT_EQ(intKey("LOVE"), expected);
    }
}

// The won rounds' sentences exist in Korean only; a device in any other language still gets one.
TEST_F(HuntManagerTest, AWonRoundHasItsKoreanSentenceOnEveryDevice) {
    for (rt::LanguageType device : {rt::LanguageType::KOREAN, rt::LanguageType::JAPANESE, rt::LanguageType::CHINESE,
                                    rt::LanguageType::ENGLISH, rt::LanguageType::FRENCH, rt::LanguageType::SPANISH}) {
        SCOPED_TRACE(static_cast<int>(device));
        releaseManagers();
        DataManager::ReleaseInstance();
        rt::Language::getInstance().setCurrentLanguage(device);
        load();
        startHunt(1, 1);
        rt::Random::getInstance().script({1, 1, 1, 78});  // monster, win, drop, sentence row 78
        HuntManager* hunt = HuntManager::getInstance();
        hunt->setPlayer();
        ASSERT_EQ(hunt->rounds.size(), 1u);
        ASSERT_EQ(hunt->rounds[0].result, 2);
        EXPECT_EQ(hunt->rounds[0].text.rfind("오늘은 ", 0), 0u) << hunt->rounds[0].text;
    }
}

TEST_F(HuntManagerTest, ARoundOfUnwrittenKeysNamesNothing) {
    load();
    startHunt(1, 1);
    HuntManager* hunt = HuntManager::getInstance();
    hunt->mode = 1;
    store().setIntegerForKey("HuntResult1", 2);  // won, but no monster and no drop were ever kept
    rt::Random::getInstance().script({78});
    hunt->setPlayer();
    ASSERT_EQ(hunt->rounds.size(), 1u);
    EXPECT_EQ(hunt->rounds[0].monster, 0);
    EXPECT_FALSE(hunt->rounds[0].rewardPending);
    EXPECT_EQ(hunt->rounds[0].text.find("%"), std::string::npos);
}

TEST_F(HuntManagerTest, PageStaysWithinTheRounds) {
    load();
    startHunt(2, 2);
    HuntManager* hunt = HuntManager::getInstance();
    for (int i = 0; i < 6; ++i) hunt->setHunt(1);
    EXPECT_EQ(hunt->page, hunt->roundCount + 1);
    for (int i = 0; i < 9; ++i) hunt->setHunt(0);
    EXPECT_EQ(hunt->page, 1);
}

}  // namespace
