// The one-key operations: each writes its key at once, clamps where it must, and a reload reads the
// value back; the love achievements, the level leaderboard, the hunt times and the event list.
#include <functional>
#include <string>

#include "StateFixture.h"
#include "state/GameData.h"
#include "state/SavedRanges.h"

using KeysTest = StateFixture;

// Each case changes the loaded game, checks the key, then restarts and checks the member. Checking
// before the restart proves that the operation itself wrote the key.
TEST_F(KeysTest, EachSaveWritesItsKeyAndAReloadReadsItBack) {
    struct Case {
        const char* name;
        // Must include the save call, since assigning a member writes nothing to the store.
        std::function<void(DataManager&)> change;
        const char* key;
        // Expected both in the key and in the reloaded member, so it is the value after clamping.
        int stored;
        std::function<int(const DataManager&)> reloaded;
    };
    // Several cases pass values out of range: gold of -20 is stored as 0, a love of 150 with a
    // maximum of 120 as 120, and level 51 as 50.
    const Case cases[] = {
        {"gold",
         [](DataManager& d) {
             d.gold = 1234;
             d.SaveGold();
         },
         "GOLD", 1234, [](const DataManager& d) { return d.gold; }},
        {"negative gold",
         [](DataManager& d) {
             d.gold = -20;
             d.SaveGold();
         },
         "GOLD", 0, [](const DataManager& d) { return d.gold; }},
        {"gold beyond its range",
         [](DataManager& d) {
             d.gold = saved_range::kMaxGold - 10;
             // kMaxGold - 10 plus 500 would pass the limit, so the sum has to stop at kMaxGold.
             d.gold = saved_range::addSaturating(d.gold, 500);  // a sale at the top of the range
             d.SaveGold();
         },
         "GOLD", saved_range::kMaxGold, [](const DataManager& d) { return d.gold; }},
        {"max love",
         [](DataManager& d) {
             d.maxLove = 95;
             d.SaveMAXLP();
         },
         "MAXLOVE", 95, [](const DataManager& d) { return d.maxLove; }},
        {"negative max love",
         [](DataManager& d) {
             d.maxLove = -3;
             d.SaveMAXLP();
         },
         "MAXLOVE", 0, [](const DataManager& d) { return d.maxLove; }},
        {"love above max",
         [](DataManager& d) {
             d.love = 150;
             // SaveLP limits love by the maxLove member, so the maximum has to be set before the
             // save.
             d.maxLove = 120;
             d.SaveLP();
         },
         "LOVE", 120, [](const DataManager& d) { return d.love; }},
        {"negative love",
         [](DataManager& d) {
             d.love = -5;
             d.SaveLP();
         },
         "LOVE", 0, [](const DataManager& d) { return d.love; }},
        {"opening",
         [](DataManager& d) {
             d.openingSeen = 1;
             d.SaveOpening();
         },
         "OPENING", 1, [](const DataManager& d) { return d.openingSeen; }},
        {"music",
         [](DataManager& d) {
             d.musicOff = 1;
             d.SaveBGM();
         },
         "BGM", 1, [](const DataManager& d) { return d.musicOff; }},
        {"sound",
         [](DataManager& d) {
             d.soundOff = 1;
             d.SaveSOUND();
         },
         "SOUND", 1, [](const DataManager& d) { return d.soundOff; }},
        {"tutorial",
         [](DataManager& d) {
             d.tutorialStep = 22;
             d.SaveTuto();
         },
         "Tutorial", 22, [](const DataManager& d) { return d.tutorialStep; }},
        {"level talk",
         [](DataManager& d) {
             d.levelTalkCount = 4;
             d.SaveLevelTalk();
         },
         "LevelTalk", 4, [](const DataManager& d) { return d.levelTalkCount; }},
        {"love talk",
         [](DataManager& d) {
             d.loveTalkCount = 2;
             d.SaveLoveTalk();
         },
         "LoveTalk", 2, [](const DataManager& d) { return d.loveTalkCount; }},
        {"recipe talk",
         [](DataManager& d) {
             d.recipeTalkCount = 3;
             d.SaveRecipeTalk();
         },
         "RecipeTalk", 3, [](const DataManager& d) { return d.recipeTalkCount; }},
        {"hunt talk",
         [](DataManager& d) {
             d.huntTalkCount = 5;
             d.SaveHuntTalk();
         },
         "HuntTalk", 5, [](const DataManager& d) { return d.huntTalkCount; }},
        {"tournament talk",
         [](DataManager& d) {
             d.tournamentTalkCount = 6;
             d.SaveTournament();
         },
         "TournamentTalk", 6, [](const DataManager& d) { return d.tournamentTalkCount; }},
        {"tournament time",
         [](DataManager& d) {
             // The times in this table fit in 32 bits, so narrowing them to int for the shared
             // stored column loses nothing. Larger times have their own test below.
             d.tournamentTime = kNow + 3600;
             d.SaveTournamentTime();
         },
         "TournamentTime", int(kNow + 3600), [](const DataManager& d) { return int(d.tournamentTime); }},
        {"quest time",
         [](DataManager& d) {
             d.questTime = kNow + 600;
             d.SaveQuestTime();
         },
         "QuestTime", int(kNow + 600), [](const DataManager& d) { return int(d.questTime); }},
        {"normal talk time",
         [](DataManager& d) {
             d.normalTalkTime = kNow + 3600;
             d.SaveNormalTalk();
         },
         "NormalTime", int(kNow + 3600), [](const DataManager& d) { return int(d.normalTalkTime); }},
        {"rude visitor time",
         [](DataManager& d) {
             d.rudeVisitorTime = kNow + 1800;
             d.SaveJSVisitorTime();
         },
         "JSVisitorTime", int(kNow + 1800), [](const DataManager& d) { return int(d.rudeVisitorTime); }},
        {"mini-game tutorial",
         [](DataManager& d) {
             d.miniTuto2 = 3;
             d.SaveMiniTuto();
         },
         "MiniTuto2", 3, [](const DataManager& d) { return d.miniTuto2; }},
        {"equip armour", [](DataManager& d) { d.SaveEquip(2, 7, 3); }, "Armor", 7,
         [](const DataManager& d) { return d.knight->armor; }},
        {"equip armour grade", [](DataManager& d) { d.SaveEquip(2, 7, 3); }, "ArmorGrade", 3,
         [](const DataManager& d) { return d.knight->armorGrade; }},
        {"level", [](DataManager& d) { d.setLv(12); }, "LV", 12,
         [](const DataManager& d) { return d.knight->level; }},
        {"level past the table", [](DataManager& d) { d.setLv(51); }, "LV", 50,
         [](const DataManager& d) { return d.knight->level; }},
        {"exp", [](DataManager& d) { d.setEXP(40); }, "EXP", 40,
         [](const DataManager& d) { return d.knight->exp; }},
        {"mastery",
         [](DataManager& d) {
             d.smith->mastery = 760;
             d.SaveMastery();
         },
         "MASTERY", 760, [](const DataManager& d) { return d.smith->mastery; }},
    };
    for (const Case& c : cases) {
        // A fresh start for each case, so that no key left by an earlier operation can satisfy a
        // later check.
        SetUp();
        DataManager* dm = load();
        c.change(*dm);
        EXPECT_EQ(intKey(c.key), c.stored) << c.name;
        dm = restart();
        EXPECT_EQ(c.reloaded(*dm), c.stored) << c.name;
    }
}

// Times past 2038 come back whole; the 32-bit integers earlier saves hold still read as they were.
TEST_F(KeysTest, TimesKeepAll64BitsAndReadBackTheIntegersOfEarlierSaves) {
    // Chosen to lie above 2147483647, the largest signed 32-bit value, so narrowing anywhere
    // between the save and the load would change it.
    constexpr int64_t k2040 = 2209075200;  // 2040-01-01 00:00:00 UTC
    DataManager* dm = load();
    dm->questTime = k2040 + 600;
    dm->SaveQuestTime();
    // The time is stored as decimal text, which is how it keeps all its digits.
    EXPECT_EQ(store().getStringForKey("QuestTime"), std::to_string(k2040 + 600));
    EXPECT_EQ(restart()->questTime, k2040 + 600);

    // Writes the keys as integers, the form found in earlier saves. The load has to accept that
    // form beside the text, and a negative time such as -7 passes through without clamping.
    store().setIntegerForKey("NormalTime", static_cast<int>(kNow + 3600));
    store().setIntegerForKey("TournamentTime", -7);
    dm = restart();
    EXPECT_EQ(dm->normalTalkTime, kNow + 3600);
    EXPECT_EQ(dm->tournamentTime, -7);
}

TEST_F(KeysTest, LoveSaveReportsEveryThresholdPassedOnTheClampedLove) {
    struct Case {
        int love, maxLove, stored;
        std::vector<int> achievements;
    };
    // Love is clamped before the thresholds are tested. 150 with a maximum of 120 unlocks 0, 1 and
    // 2 but not 3, which a love of 130 does unlock. Every threshold reached is reported, not just
    // the highest: 80 gives both 0 and 1. The first lies at exactly 60, as 59 gives nothing. A
    // negative maximum leaves a love of 0.
    const Case cases[] = {{150, 120, 120, {0, 1, 2}},
                          {-5, 50, 0, {}},
                          {60, 100, 60, {0}},
                          {59, 100, 59, {}},
                          {80, 80, 80, {0, 1}},
                          {130, 200, 130, {0, 1, 2, 3}},
                          {10, -4, 0, {}}};
    DataManager* dm = load();
    for (const Case& c : cases) {
        // Removes the reports of the previous case, because the achievement list is compared as a
        // whole.
        clearHostCalls();
        dm->love = c.love;
        dm->maxLove = c.maxLove;
        dm->SaveLP();
        EXPECT_EQ(intKey("LOVE"), c.stored) << c.love << "/" << c.maxLove;
        // The member is clamped along with the key, so the running game and a reload agree.
        EXPECT_EQ(dm->love, c.stored);
        EXPECT_EQ(unlockedAchievements(), c.achievements) << c.love << "/" << c.maxLove;
    }
}

TEST_F(KeysTest, MaxLoveAndLevelGoToTheirLeaderboards) {
    DataManager* dm = load();
    // Drops whatever the load submitted, since the comparison below covers the full list and its
    // order.
    clearHostCalls();
    dm->maxLove = 75;
    dm->SaveMAXLP();
    dm->setLv(3);
    dm->smith->mastery = 40;
    dm->SaveMastery();
    // Each pair is a score and its leaderboard: 0 for maximum love, 1 for level and 2 for mastery.
    EXPECT_EQ(submittedScores(), (std::vector<std::pair<int, int>>{{75, 0}, {3, 1}, {40, 2}}));
}

TEST_F(KeysTest, GettersWriteTheirDefaultsBack) {
    DataManager* dm = load();
    // The loaded game keeps its members while all its keys vanish. A getter that returns a default
    // here must have found its key missing.
    store().open(":memory:");  // an empty store under the loaded game
    clearHostCalls();

    EXPECT_EQ(dm->getLv(), 1);
    EXPECT_EQ(intKey("LV"), 1);
    // Reading the level also submits it to leaderboard 1, even when the value is only the default.
    EXPECT_EQ(submittedScores(), (std::vector<std::pair<int, int>>{{1, 1}}));

    EXPECT_EQ(dm->getDiaryMAX(), 10);
    EXPECT_EQ(intKey("DiaryMAX"), 10);
    dm->setDiaryMAX(4);
    EXPECT_EQ(dm->getDiaryMAX(), 4);

    // The three conditions share one pattern: kind 1 addresses the current value and kind 2 the
    // maximum, each under its own key.
    struct Condition {
        std::function<void(DataManager&, int, int)> set;
        std::function<int(DataManager&, int)> get;
        const char* valueKey;
        const char* maxKey;
    };
    const Condition conditions[] = {
        {[](DataManager& d, int v, int k) { d.setHP(v, k); },
         [](DataManager& d, int k) { return d.getHP(k); }, "HP", "MAXHP"},
        {[](DataManager& d, int v, int k) { d.setMental(v, k); },
         [](DataManager& d, int k) { return d.getMental(k); }, "Mental", "MAXMental"},
        {[](DataManager& d, int v, int k) { d.setClean(v, k); },
         [](DataManager& d, int k) { return d.getClean(k); }, "Clean", "MAXClean"},
    };
    for (const Condition& c : conditions) {
        // The key is missing, so the getter returns 100 and stores it.
        EXPECT_EQ(c.get(*dm, 1), 100) << c.valueKey;
        EXPECT_EQ(intKey(c.valueKey), 100);
        c.set(*dm, 0, 1);
        // This read also replaces the stored 0 with 100, which the last check of the loop relies
        // on.
        EXPECT_EQ(c.get(*dm, 1), 100) << c.valueKey;  // a stored 0 reads as the default again
        // Lowering the maximum to 55 does not pull the current value down, which is still 100 at
        // the end of the loop.
        c.set(*dm, 55, 2);
        EXPECT_EQ(intKey(c.maxKey), 55);
        EXPECT_EQ(c.get(*dm, 2), 55);
        // An unknown kind is ignored by the setter and read as 0 by the getter, so the 9 reaches
        // neither key.
        c.set(*dm, 9, 3);  // no such kind
        EXPECT_EQ(c.get(*dm, 3), 0);
        EXPECT_EQ(intKey(c.valueKey), 100);
    }
}

TEST_F(KeysTest, LoveSetterKeepsLoveWithinZeroAndTheStoredMaximum) {
    DataManager* dm = load();
    store().open(":memory:");
    EXPECT_EQ(dm->getLOVE(1), 50);  // missing: the default, written back
    EXPECT_EQ(intKey("LOVE"), 50);
    // After this one read of a missing love, both keys hold 50.
    EXPECT_EQ(intKey("MAXLOVE"), 50);

    struct Case {
        int value, kind, storedLove, storedMax;
    };
    store().setIntegerForKey("MAXLOVE", 70);
    // The cases build on one another, so their order matters. 80 is cut to the maximum of 70 and
    // -3 is raised to 0. Kind 2 then sets the maximum to 30 without touching love, so the next 45
    // is cut to 30. Kind 3 changes nothing.
    const Case cases[] = {{80, 1, 70, 70}, {-3, 1, 0, 70}, {30, 2, 0, 30}, {45, 1, 30, 30}, {9, 3, 30, 30}};
    for (const Case& c : cases) {
        dm->setLOVE(c.value, c.kind);
        EXPECT_EQ(intKey("LOVE"), c.storedLove) << c.value << "/" << c.kind;
        EXPECT_EQ(intKey("MAXLOVE"), c.storedMax) << c.value << "/" << c.kind;
    }
    dm->setLOVE(0, 1);
    // This differs from the condition getters above, where a stored 0 turns back into the default.
    EXPECT_EQ(dm->getLOVE(1), 0);  // a stored 0 is a love of 0, not a missing key
    EXPECT_EQ(dm->getLOVE(3), 0);
    // The member still has the value from the load, as setLOVE works on the stored keys alone.
    // Code that needs the new love must read it with getLOVE.
    EXPECT_EQ(dm->love, 50);  // the setter leaves the member alone
}

TEST_F(KeysTest, HuntTimesAreDecimalTextReadBackAs64Bits) {
    DataManager* dm = load();
    // The argument selects a duration and is not itself a number of seconds: 0 adds nothing to the
    // clock and 10 adds 626 seconds.
    dm->setHuntTime(0);
    EXPECT_EQ(store().getStringForKey("HuntEndTime"), std::to_string(kNow));
    dm->setHuntTime(10);
    EXPECT_EQ(store().getStringForKey("HuntEndTime"), std::to_string(kNow + 626));
    EXPECT_EQ(dm->getHuntTime(), kNow + 626);

    // Past 2038 a 32-bit read would wrap; the stored text is the same "%lld".
    const int64_t in2100 = 4102444800;
    // 4102444800 exceeds the signed 32-bit range and would wrap to -192522496. The clock is moved
    // first because setStartHuntTime takes its time from it.
    rt::Clock::getInstance().setFixed(in2100);
    dm->setStartHuntTime();
    EXPECT_EQ(store().getStringForKey("HuntStartTime"), "4102444800");
    EXPECT_EQ(restart()->getStartHuntTime(), in2100);
}

TEST_F(KeysTest, DamagedHuntTimeTextReadsAsNoHunt) {
    DataManager* dm = load();
    // The whole text has to be a number that fits in 64 bits. 12abc must not read as 12, and the
    // overlong number must give 0 rather than the largest value.
    const char* texts[] = {"", "soon", "12abc", "99999999999999999999999"};
    for (const char* text : texts) {
        store().setStringForKey("HuntEndTime", text);
        EXPECT_EQ(dm->getHuntTime(), 0) << text;
    }
    // A well-formed negative number is not damage, so it is returned unchanged.
    store().setStringForKey("HuntEndTime", "-20");
    EXPECT_EQ(dm->getHuntTime(), -20);
}

TEST_F(KeysTest, EventListIsWrittenInPushOrderAndReloaded) {
    DataManager* dm = load();
    // The arguments are time, type and index. PushEvent appends to the list in memory, and
    // SaveEvent then writes the count and the numbered keys.
    dm->PushEvent(kNow + 1, 1, 2);
    dm->PushEvent(kNow + 2, 4, 3);
    dm->PushEvent(kNow + 3, 6, 1);
    dm->SaveEvent();
    EXPECT_EQ(intKey("EventCount"), 3);
    // Event keys count from 1, so EventTime2 belongs to the second event pushed, which is
    // events[1] after the reload.
    EXPECT_EQ(intKey("EventTime2"), kNow + 2);
    EXPECT_EQ(intKey("EventType2"), 4);
    EXPECT_EQ(intKey("EventIndex3"), 1);

    dm = restart();
    // A fatal check, because the loop below indexes three events and would read past the end of a
    // shorter list.
    ASSERT_EQ(dm->events.size(), 3u);
    const int types[] = {1, 4, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dm->events[i]->time, kNow + i + 1);
        EXPECT_EQ(dm->events[i]->type, types[i]);
    }
}

// Kinds 0 and 4 lie on either side of the valid ones, and SaveEquip must ignore both.
TEST_F(KeysTest, EquipOfAnotherKindWritesNothing) {
    DataManager* dm = load();
    size_t keys = store().size();
    dm->SaveEquip(4, 1, 0);
    dm->SaveEquip(0, 1, 0);
    EXPECT_EQ(store().size(), keys);
    // The number of keys would not reveal an overwritten key or a changed member, so the sword
    // equipped by the first start is checked as well.
    EXPECT_EQ(dm->knight->sword, 1);
}

TEST_F(KeysTest, InventoryCountsOutsideTheInventoryAreRefused) {
    DataManager* dm = load();
    // A valid write comes first, to show that setInven does store a count when line and grade are
    // in range.
    dm->setInven(5, 2, 7);
    EXPECT_EQ(intKey("Inven5_2Num"), 7);
    EXPECT_EQ(dm->getInven(5, 2), 7);
    size_t keys = store().size();
    // One line too far, one grade too far and a negative line: each must be dropped without
    // creating a key.
    dm->setInven(89, 0, 3);
    dm->setInven(0, 5, 3);
    dm->setInven(-1, 0, 3);
    EXPECT_EQ(store().size(), keys);
    // Reading outside the inventory gives 0, the same as an empty line.
    EXPECT_EQ(dm->getInven(89, 0), 0);
}

TEST_F(KeysTest, EarlierVersionKeysAreSeparateFromTheLiveOnes) {
    DataManager* dm = load();
    dm->gold = 500;
    dm->SaveGold();
    // getGold and setGold use the key Gold, while SaveGold writes GOLD. The keys differ only in
    // case, so the store must tell the two apart, and 500 saved under one stays invisible to the
    // other.
    EXPECT_EQ(dm->getGold(), 0);
    dm->setGold(20);
    EXPECT_EQ(intKey("Gold"), 20);
    EXPECT_EQ(intKey("GOLD"), 500);
    dm->setItem(3, 9);
    EXPECT_EQ(intKey("ITEM3"), 9);
    EXPECT_EQ(dm->getItem(3), 9);
    dm->setSmithPoint(11);
    dm->setSimulItem(2, 4);
    dm->setTotalInven(6);
    // One sum checks three getters: 11 + 4 + 6 = 21.
    EXPECT_EQ(dm->getSmithPoint() + dm->getSimulItem(2) + dm->getTotalInven(), 21);

    struct Case {
        rt::LanguageType device;
        int expected;
    };
    // getLang follows the current device language on each call, so the same loaded game gives 0, 1
    // and 2 in turn without a restart.
    for (Case c : {Case{rt::LanguageType::KOREAN, 0}, Case{rt::LanguageType::JAPANESE, 1},
                   Case{rt::LanguageType::FRENCH, 2}}) {
        rt::Language::getInstance().setCurrentLanguage(c.device);
        EXPECT_EQ(dm->getLang(), c.expected);
    }
    // Read with French still set as the device language, the last one the loop selected.
    EXPECT_EQ(dm->getFont(), "fonts/Namsan.ttf");
}
