// Loading the saved game: a new game, reloads, the interrupted tutorial, the shop's restock time,
// the event list, the reset of a game and stored values out of range.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "StateFixture.h"
#include "state/GameData.h"

namespace {

// The members and records a load rebuilds, flattened into numbers that compare.
std::vector<double> loadedState(const DataManager& dm) {
    // Everything becomes a double so that one vector can hold counts, flags and times and compare
    // them in one step; whole seconds of this size are exact in a double. Events enter only by
    // their number, not their content.
    std::vector<double> s = {double(dm.gold),
                             double(dm.love),
                             double(dm.maxLove),
                             double(dm.openingSeen),
                             double(dm.tutorialStep),
                             double(dm.tutorialDone),
                             double(dm.musicOff),
                             double(dm.soundOff),
                             double(dm.tournamentTime),
                             double(dm.questTime),
                             double(dm.normalTalkTime),
                             double(dm.shopRefreshTime),
                             double(dm.rudeVisitorTime),
                             double(dm.levelTalkCount),
                             double(dm.loveTalkCount),
                             double(dm.recipeTalkCount),
                             double(dm.tournamentTalkCount),
                             double(dm.huntTalkCount),
                             double(dm.events.size())};
    const stKnightInfo& k = *dm.knight;
    for (double v :
         {double(k.level), double(k.exp), double(k.maxExp), double(k.sword), double(k.swordGrade),
          double(k.armor), double(k.armorGrade), double(k.helmet), double(k.helmetGrade), double(k.hp),
          double(k.atk), double(k.def), double(k.spd), double(k.cri), double(k.battlePoint)})
        s.push_back(v);
    const stBlackSmithInfo& b = *dm.smith;
    for (double v :
         {double(b.mastery), double(b.masteryTier), double(b.hp), double(b.maxClean), double(b.goods[0])})
        s.push_back(v);
    for (const stItemInfo& item : dm.itemInfo) s.push_back(item.count);
    // 89 is the number of pieces, each with an inventory and a recipe record. Both are read with
    // the same index.
    for (int i = 0; i < 89; ++i) {
        s.push_back(dm.invenInfo[i].total);
        s.push_back(dm.recipeInfo[i].unlocked);
        s.push_back(dm.recipeInfo[i].craftable);
    }
    for (int i = 0; i < 25; ++i) {
        s.push_back(dm.monsters[i]->dangerGrade);
        s.push_back(dm.monsters[i]->killCount);
    }
    for (double v : {double(dm.quest->kind), double(dm.quest->target), double(dm.quest->questNum)})
        s.push_back(v);
    return s;
}

}  // namespace

using DataInitTest = StateFixture;

// The values a first start must produce, checked in the members and in the store, since a later
// load sees only the store.
TEST_F(DataInitTest, EmptyStoreLoadsAsANewGame) {
    DataManager* dm = load();

    EXPECT_EQ(dm->gold, 0);
    EXPECT_EQ(dm->love, 50);
    EXPECT_EQ(dm->maxLove, 50);
    EXPECT_TRUE(store().getBoolForKey("isStart"));
    EXPECT_EQ(intKey("GOLD"), 0);
    EXPECT_EQ(intKey("LOVE"), 50);
    EXPECT_EQ(intKey("MAXLOVE"), 50);

    // The three starting pieces, grade 0, owned and equipped.
    for (int index : {0, 23, 46}) EXPECT_EQ(dm->getInven(index, 0), 1) << index;
    // The worn numbers are all 1 although the pieces sit at 0, 23 and 46 in the inventory: they
    // count from one within their own kind.
    for (const char* number : {"Sword", "Armor", "Helmet"}) EXPECT_EQ(intKey(number), 1) << number;
    for (const char* grade : {"SwordGrade", "ArmorGrade", "HelmetGrade"})
        EXPECT_EQ(intKey(grade), 0) << grade;
    EXPECT_EQ(dm->knight->sword, 1);
    EXPECT_EQ(dm->knight->armor, 1);
    EXPECT_EQ(dm->knight->helmet, 1);

    // Four of the low-grade fabric and two of the low-grade leather, in the records and the store.
    EXPECT_EQ(dm->itemInfo[12].count, 4);
    // Records count from 0 and keys from 1, so itemInfo[15] is stored as Item16Num.
    EXPECT_EQ(dm->itemInfo[15].count, 2);
    EXPECT_EQ(intKey("Item13Num"), 4);
    EXPECT_EQ(intKey("Item16Num"), 2);

    EXPECT_TRUE(dm->events.empty());
    EXPECT_EQ(dm->shopRefreshTime, kNow + 600);
    EXPECT_EQ(intKey("ShopRefrashTime"), kNow + 600);
    EXPECT_EQ(dm->tutorialStep, 0);
    EXPECT_EQ(dm->tutorialDone, 0);
    ASSERT_TRUE(dm->quest);
    EXPECT_EQ(dm->quest->kind, 0);
    ASSERT_TRUE(dm->hunt);

    // The load ends by reporting the three leaderboards, in order.
    auto scores = submittedScores();
    // Only the last three reports are compared, so earlier ones during the load would not matter.
    ASSERT_GE(scores.size(), 3u);
    std::vector<std::pair<int, int>> last(scores.end() - 3, scores.end());
    // The score comes first, the board second: 50 on board 0, level 1 on board 1 and 0 on board 2.
    EXPECT_EQ(last, (std::vector<std::pair<int, int>>{{50, 0}, {1, 1}, {0, 2}}));
    EXPECT_EQ(rt::LogSink::getInstance().count("DataManager INIT"), 1u);
    EXPECT_TRUE(rt::LogSink::getInstance().contains("==DATAINIT__END=="));
}

// A load again (a cloud restore, a reset) tells the leaderboards only of a score that rose.
TEST_F(DataInitTest, ALoadAgainReportsOnlyTheScoresThatRose) {
    DataManager* dm = load();
    // Drops the reports of the first load, so that what is read next belongs to the second one.
    clearHostCalls();
    dm->DataInit();
    EXPECT_TRUE(submittedScores().empty());
    // The level is changed in the store behind the manager's back, as a restored save would do.
    // Only board 1 hears of it, because the other two scores stayed the same.
    store().setIntegerForKey("LV", 7);
    dm->DataInit();
    EXPECT_EQ(submittedScores(), (std::vector<std::pair<int, int>>{{7, 1}}));
}

// A damaged save can come back without "isStart". Rows only the first start writes say the game was
// started: the first start must not run over them. An "isStart" of false (a reset) and a store
// holding only what comes before the first start are new games.
TEST_F(DataInitTest, ASaveThatLostIsStartButKeptTheKitIsNoNewGame) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> kept;
        bool started;
    };
    // Any one of these groups of rows is enough to count as started. The reset game shows that a
    // stored "isStart" of false outweighs the gold beside it.
    const Case cases[] = {
        {"gold and love", {{"GOLD", 123456}, {"LOVE", 120}, {"MAXLOVE", 130}}, true},
        {"worn gear", {{"Sword", 5}, {"SwordGrade", 2}}, true},
        {"a starting piece", {{"Inven0_0Num", 3}}, true},
        {"a reset game", {{"isStart", 0}, {"GOLD", 123456}}, false},
        {"nothing of the kit", {{"BGM", 1}}, false},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh store, so the fixture's own steps are run by hand. The framework
        // runs them around the whole test as well, so SetUp happens twice before the first
        // TearDown and must bear that.
        SetUp();
        for (const auto& [key, value] : c.kept) {
            // "isStart" is stored as a bool, the other rows as integers.
            if (std::string(key) == "isStart") store().setBoolForKey(key, value != 0);
            else store().setIntegerForKey(key, value);
        }
        DataManager* dm = load();
        // Both kinds of case end with the flag set: a started game gets it back, a new game gets
        // it from the first start.
        EXPECT_TRUE(store().getBoolForKey("isStart")) << c.name;
        if (c.started) {
            for (const auto& [key, value] : c.kept) EXPECT_EQ(intKey(key), value) << c.name << ": " << key;
            EXPECT_FALSE(store().hasKey("Item13Num")) << c.name << ": the kit's fabric was given again";
        } else {
            // For the reset game this means that the stored 123456 is overwritten.
            EXPECT_EQ(dm->gold, 0) << c.name;
            EXPECT_EQ(intKey("Item13Num"), 4) << c.name;
        }
        TearDown();
    }
}

// The device language is turned into the game's own number during a load, and that number picks
// the font. The ten sizes and the line height are the same in all four cases.
TEST_F(DataInitTest, LanguageChoosesTheFontRow) {
    struct Case {
        rt::LanguageType device;
        int language;
        const char* font;
    };
    const Case cases[] = {{rt::LanguageType::KOREAN, 0, "fonts/NotoSansMonoCJKjp-Regular.otf"},
                          {rt::LanguageType::CHINESE, 2, "fonts/NotoSansMonoCJKjp-Regular.otf"},
                          {rt::LanguageType::FRENCH, 4, "fonts/Average-Regular.ttf"},
                          {rt::LanguageType::GERMAN, 3, "fonts/Average-Regular.ttf"}};
    const int sizes[10] = {30, 26, 40, 25, 20, 16, 23, 24, 27, 22};
    for (const Case& c : cases) {
        // The language has to be set before the restart, because the load reads it.
        rt::Language::getInstance().setCurrentLanguage(c.device);
        DataManager* dm = restart();
        EXPECT_EQ(dm->language, c.language);
        EXPECT_EQ(dm->fontPath, c.font);
        EXPECT_EQ(dm->lineHeight, 30);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(dm->fontSize[k], sizes[k]) << "size " << k + 1;
    }
}

TEST_F(DataInitTest, ChangeLanguageAppliesTheRowOfTheCurrentLanguage) {
    DataManager* dm = load();
    // Row 1 is one the test above does not reach. The font and line height are emptied first, so
    // the values found afterwards can only come from ChangeLANG.
    dm->language = 1;
    dm->fontPath.clear();
    dm->lineHeight = 0;
    dm->ChangeLANG();
    EXPECT_EQ(dm->fontPath, "fonts/NotoSansMonoCJKjp-Regular.otf");
    EXPECT_EQ(dm->lineHeight, 30);
    EXPECT_EQ(dm->fontSize[2], 40);
}

// Compares loads with each other, not with the state in memory: the first DataInit gives the
// baseline, then a second DataInit and a restart must match it.
TEST_F(DataInitTest, LoadingAPlayedGameTwiceGivesTheSameState) {
    DataManager* dm = load();
    // Play a little: gold, love, a bought recipe, a crafted piece, a talk, an event, mastery.
    dm->gold = 777;
    // Each change is saved at once, since the next load takes its values from the store.
    dm->SaveGold();
    dm->maxLove = 90;
    dm->SaveMAXLP();
    dm->love = 70;
    dm->SaveLP();
    // The arguments are piece, grade and count: three of piece 1 in grade 2.
    dm->SettingItem(1, 2, 3);
    dm->smith->mastery = 300;
    dm->SaveMastery();
    dm->levelTalkCount = 2;
    dm->SaveLevelTalk();
    dm->PushEvent(kNow, 3, 2);
    dm->SaveEvent();
    dm->questTime = kNow + 600;
    dm->SaveQuestTime();

    dm->DataInit();
    std::vector<double> first = loadedState(*dm);
    dm->DataInit();
    EXPECT_EQ(first, loadedState(*dm));
    dm = restart();
    EXPECT_EQ(first, loadedState(*dm));

    EXPECT_EQ(dm->gold, 777);
    EXPECT_EQ(dm->love, 70);
    EXPECT_EQ(dm->smith->mastery, 300);
    // A mastery of 300 lies in tier 1; the tier is worked out again from the stored points.
    EXPECT_EQ(dm->smith->masteryTier, 1);
    EXPECT_EQ(dm->events.size(), 1u);
    // The first-start defaults came once: one starting sword, not two.
    EXPECT_EQ(DataManager::get_instance()->getInven(0, 0), 1);
}

// Step 22 counts as finished: the load sets tutorialDone and leaves gold and the opening alone.
// The next test stores step 7 in the same kind of save and loses both.
TEST_F(DataInitTest, FinishedTutorialIsKept) {
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("Tutorial", 22);
    store().setIntegerForKey("GOLD", 500);
    store().setIntegerForKey("OPENING", 1);

    DataManager* dm = load();
    EXPECT_EQ(dm->tutorialDone, 1);
    EXPECT_EQ(dm->tutorialStep, 22);
    EXPECT_EQ(dm->gold, 500);
    EXPECT_EQ(intKey("OPENING"), 1);
}

TEST_F(DataInitTest, InterruptedTutorialStartsTheGameOverAtEveryLoad) {
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("Tutorial", 7);
    store().setIntegerForKey("GOLD", 500);
    store().setIntegerForKey("OPENING", 1);
    store().setIntegerForKey("MASTERY", 300);
    // The key holds piece 5 in grade 1, the one read back below with getInven(5, 1).
    store().setIntegerForKey("Inven5_1Num", 2);
    store().setStringForKey("KnightName", "Ria");

    DataManager* dm = load();
    EXPECT_EQ(dm->tutorialStep, 0);
    EXPECT_EQ(dm->tutorialDone, 0);
    EXPECT_EQ(intKey("Tutorial"), 7);  // the key keeps its value until the tutorial saves a step
    EXPECT_EQ(intKey("OPENING"), 0);   // the title leads to the opening again
    EXPECT_EQ(dm->openingSeen, 1);     // read before the reset, kept in this run
    EXPECT_EQ(dm->gold, 0);            // the first-start defaults of the same load
    EXPECT_EQ(dm->smith->mastery, 0);
    EXPECT_EQ(dm->getInven(5, 1), 0);
    EXPECT_EQ(dm->getInven(0, 0), 1);
    // The knight's name outlives the reset, unlike gold, mastery and inventory.
    EXPECT_EQ(dm->knight->name, "Ria");

    // A later load resets again, since the stored step is still 7.
    dm->gold = 900;
    dm->SaveGold();
    dm->DataInit();
    EXPECT_EQ(dm->gold, 0);
    // Still one starting sword after two resets: the inventory is wiped before the kit is given
    // again.
    EXPECT_EQ(dm->getInven(0, 0), 1);
}

TEST_F(DataInitTest, TutorialSeenFinishedInThisProcessIsNeverTakenForInterrupted) {
    store().setBoolForKey("isStart", true);
    store().setIntegerForKey("Tutorial", 22);
    DataManager* dm = load();
    // The same manager saw step 22 in its first load and remembers it, so an unfinished step that
    // turns up in the store later does not wipe the game. Gold of 500 proves that no reset ran.
    store().setIntegerForKey("Tutorial", 7);
    store().setIntegerForKey("GOLD", 500);
    dm->DataInit();
    EXPECT_EQ(dm->gold, 500);
}

TEST_F(DataInitTest, ShopReloadsUntilTheRestockSecondHasPassed) {
    struct Case {
        int64_t storedRestock;
        int64_t expectedRestock;
    };
    // The restock is due only once its second has passed: a time equal to now is kept, one second
    // earlier gives now + 600. A stored 0 is long past and restocks as well.
    const Case cases[] = {{kNow, kNow}, {kNow + 30, kNow + 30}, {kNow - 1, kNow + 600}, {0, kNow + 600}};
    for (const Case& c : cases) {
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("ShopRefrashTime", static_cast<int>(c.storedRestock));
        DataManager* dm = restart();
        EXPECT_EQ(dm->shopRefreshTime, c.expectedRestock) << c.storedRestock;
        // The store must agree with the member, or the next load would work from another time.
        EXPECT_EQ(intKey("ShopRefrashTime"), c.expectedRestock) << c.storedRestock;
    }
}

TEST_F(DataInitTest, EventsLoadInStoredOrderUpToTheirCount) {
    // Keys count from 1 and the list from 0, so EventTime1 becomes events[0]. Four events are
    // written but the count says three, so the fourth must stay out.
    for (int i = 1; i <= 4; ++i) {
        store().setIntegerForKey("EventTime" + std::to_string(i), static_cast<int>(kNow) + i);
        store().setIntegerForKey("EventType" + std::to_string(i), i);
        store().setIntegerForKey("EventIndex" + std::to_string(i), 10 * i);
    }
    store().setIntegerForKey("EventCount", 3);

    DataManager* dm = load();
    ASSERT_EQ(dm->events.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dm->events[i]->time, kNow + i + 1);
        EXPECT_EQ(dm->events[i]->type, i + 1);
        EXPECT_EQ(dm->events[i]->value, 10 * (i + 1));
    }
    EXPECT_EQ(dm->eventCount, 3);
    EXPECT_TRUE(rt::LogSink::getInstance().contains("EventCount : 3"));
}

TEST_F(DataInitTest, DamagedEventListLoadsWhatIsSound) {
    // Types 9 and 0 are not valid and are dropped; 2 and 6 stay, in their stored order.
    const int types[] = {2, 9, 0, 6};
    for (int i = 1; i <= 4; ++i) {
        store().setIntegerForKey("EventType" + std::to_string(i), types[i - 1]);
        store().setIntegerForKey("EventIndex" + std::to_string(i), i);
    }
    // A count far beyond the keys that exist must not make the load walk two billion keys.
    store().setIntegerForKey("EventCount", 2000000000);

    DataManager* dm = load();
    ASSERT_EQ(dm->events.size(), 2u);
    EXPECT_EQ(dm->events[0]->type, 2);
    EXPECT_EQ(dm->events[1]->type, 6);
    // The event of type 6 was stored fourth and still has its own value 4, although it is now
    // second in the list.
    EXPECT_EQ(dm->events[1]->value, 4);
}

TEST_F(DataInitTest, ResetWritesANewGameAndKeepsWhatItShould) {
    DataManager* dm = load();
    struct Kept {
        const char* key;
        int value;
    };
    // These rows must come through a reset unchanged, among them the finished tutorial and the
    // sound setting.
    const Kept kept[] = {{"TournamentClear", 1}, {"HuntAllClear", 1}, {"UnlockLeague", 4},
                         {"Tutorial", 22},       {"BGM", 1},          {"DiaryMAX", 7},
                         {"QuestIndex", 3},      {"ShopIndex1", 12}};
    for (const Kept& k : kept) store().setIntegerForKey(k.key, k.value);
    dm->setKnightName("Ria");
    dm->setBlackSmithName("Oswin");
    struct Wiped {
        const char* key;
        int before, after;
    };
    // Each row is a key, the value stored before and the value expected after. Most fall to 0, but
    // love returns to 50, HP and MAXClean to 100 and the level to 1. Sword becomes 0 and not 1,
    // because the starting kit is given by the next load and not by the reset. High numbers such
    // as Inven88_4Num, Recipe89Unlock and Monster25kill catch a wiping loop that ends too early.
    const Wiped wiped[] = {{"GOLD", 900, 0},         {"LOVE", 12, 50},
                           {"MAXLOVE", 80, 50},      {"OPENING", 1, 0},
                           {"LevelTalk", 3, 0},      {"TournamentTime", 99, 0},
                           {"HP", 40, 100},          {"MAXClean", 70, 100},
                           {"MASTERY", 800, 0},      {"QuestType", 2, 0},
                           {"Sword", 4, 0},          {"HelmetGrade", 3, 0},
                           {"HuntType", 5, 0},       {"LV", 12, 1},
                           {"EXP", 40, 0},           {"HuntMax", 3, 0},
                           {"SimulETCItem13", 5, 0}, {"Item39Num", 8, 0},
                           {"Inven88_4Num", 2, 0},   {"Recipe89Unlock", 1, 0},
                           {"Monster25kill", 6, 0},  {"Hunt10Clear", 4, 0},
                           {"Boss1Kill", 1, 0},      {"EventCount", 2, 0}};
    for (const Wiped& w : wiped) store().setIntegerForKey(w.key, w.before);
    // Puts an event into memory, so that the empty list checked at the end is the work of the
    // reset.
    dm->PushEvent(kNow, 1, 1);

    dm->resetData();

    for (const Wiped& w : wiped) EXPECT_EQ(intKey(w.key), w.after) << w.key;
    for (const Kept& k : kept) EXPECT_EQ(intKey(k.key), k.value) << k.key;
    EXPECT_EQ(dm->getKnightName(), "Ria");
    EXPECT_EQ(dm->getBlackSmithName(), "Oswin");
    // The flag is stored as false, which makes the next load a first start even though some rows
    // were kept.
    EXPECT_FALSE(store().getBoolForKey("isStart"));
    EXPECT_TRUE(dm->events.empty());
}

// A quest is held only if its kind is known and its target lies in the range of that kind: kind 1
// takes target 9 but not 10, kind 2 takes 25 but not 0. Kinds 12 and -1 are refused whatever the
// target.
TEST_F(DataInitTest, StoredQuestOutOfRangeCountsAsNone) {
    struct Case {
        int kind, target;
        bool held;
    };
    const Case cases[] = {{1, 9, true},  {1, 10, false}, {2, 25, true}, {2, 0, false},  {5, 40, false},
                          {6, 68, true}, {8, 69, false}, {7, 6, false}, {12, 1, false}, {-1, 0, false}};
    for (const Case& c : cases) {
        store().setIntegerForKey("QuestType", c.kind);
        store().setIntegerForKey("QuestIndex", c.target);
        DataManager* dm = restart();
        EXPECT_EQ(dm->quest->kind, c.held ? c.kind : 0) << c.kind << "/" << c.target;
        // Only the quest in memory becomes none; the stored kind 12, for example, is still 12
        // after the load.
        EXPECT_EQ(intKey("QuestType"), c.kind);  // nothing saved is lost
    }
}

TEST_F(DataInitTest, StoredLevelOutsideTheTableIsReadWithinIt) {
    struct Case {
        int stored, level;
    };
    // Levels run from 1 to 50: 75 is read as 50 and -2 as 1.
    const Case cases[] = {{12, 12}, {50, 50}, {75, 50}, {-2, 1}};
    for (const Case& c : cases) {
        store().setIntegerForKey("LV", c.stored);
        DataManager* dm = restart();
        EXPECT_EQ(dm->knight->level, c.level) << c.stored;
        // The experience needed must follow the corrected level, not the stored one, which has no
        // row in the table.
        EXPECT_EQ(dm->knight->maxExp, GameData::getEXP(c.level)) << c.stored;
        // The load corrects the member only and leaves the stored level as it was.
        EXPECT_EQ(intKey("LV"), c.stored);
    }
}

TEST_F(DataInitTest, GameSavedToAFileComesBackAfterARestart) {
    // The process id keeps runs side by side apart, and the removal below clears a file left by an
    // earlier run, which would otherwise load as a played game.
    std::string path = ::testing::TempDir() + "state_reload_" + std::to_string(::getpid()) + ".db";
    std::remove(path.c_str());
    store().open(path);
    DataManager* dm = load();
    dm->gold = 4200;
    dm->SaveGold();
    dm->SettingItem(30, 3, 2);
    dm->setKnightName("Ria");
    dm->setStartHuntTime();
    dm->setHuntTime(4);
    dm->PushEvent(kNow, 2, 3);
    dm->SaveEvent();
    // The manager goes before the store is closed, so the load after reopening has to build
    // everything from the file.
    DataManager::ReleaseInstance();
    store().close();

    store().open(path);
    dm = load();
    EXPECT_EQ(dm->gold, 4200);
    EXPECT_EQ(dm->getInven(30, 3), 2);
    EXPECT_EQ(dm->knight->name, "Ria");
    EXPECT_EQ(dm->getStartHuntTime(), kNow);
    // The hunt started with 4 ends 158 seconds after its start, and that end is read back from the
    // file.
    EXPECT_EQ(dm->getHuntTime(), kNow + 158);
    ASSERT_EQ(dm->events.size(), 1u);
    EXPECT_EQ(dm->events[0]->type, 2);
    EXPECT_EQ(dm->getInven(0, 0), 1);  // the first start is not applied twice
    // The shared store goes back to memory before the file is deleted, so it no longer has the
    // file open and later tests do not write to it.
    store().open(":memory:");
    std::remove(path.c_str());
}
