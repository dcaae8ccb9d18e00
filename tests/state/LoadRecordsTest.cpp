// What a whole load of a long game builds, record by record: pinned against a recorded load, and
// the same whatever records the manager held before (a reload assigns over the old ones).
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "RecordDump.h"
#include "StateFixture.h"

using LoadRecordsTest = StateFixture;

namespace {

// The recorded load, beside this file.
std::string goldenPath() {
    return std::string(TARNWICK_TEST_DATA) + "/../state/golden/long-game-load.txt";
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A long game with some of everything: lines and grades of differing counts (so that some recipes
// can be made and some cannot), worn pieces, recipes bought beside recipes out of reach, materials,
// kills and clears, an event list with damaged entries, a quest, the shop's stored offers, the
// smith's goods, and the knight away for long enough to fill a diary.
void writeLongGame(rt::KeyValueStore& kv, int64_t now) {
    kv.setBoolForKey("isStart", true);
    kv.setIntegerForKey("Tutorial", 22);
    kv.setIntegerForKey("OPENING", 1);
    kv.setIntegerForKey("GOLD", 1234);
    kv.setIntegerForKey("LOVE", 80);
    kv.setIntegerForKey("MAXLOVE", 120);
    kv.setIntegerForKey("LV", 31);
    kv.setIntegerForKey("EXP", 450);
    kv.setIntegerForKey("MASTERY", 2700);
    kv.setIntegerForKey("VISITOR", 3);
    kv.setStringForKey("KnightName", "Ria");
    kv.setStringForKey("BlackSmithName", "Oswin");
    kv.setIntegerForKey("HP", 70);
    kv.setIntegerForKey("Mental", 40);
    kv.setIntegerForKey("LevelTalk", 4);
    kv.setIntegerForKey("HuntTalk", 2);
    kv.setIntegerForKey("TournamentTime", static_cast<int>(now - 50));
    kv.setIntegerForKey("HuntMax", 7);
    kv.setIntegerForKey("Sword", 9);
    kv.setIntegerForKey("SwordGrade", 2);
    kv.setIntegerForKey("Armor", 4);
    kv.setIntegerForKey("ArmorGrade", 1);
    kv.setIntegerForKey("Helmet", 0);
    for (int id = 1; id <= 39; ++id) kv.setIntegerForKey("Item" + std::to_string(id) + "Num", (id * 7) % 12);
    for (int index = 0; index <= 88; ++index) {
        for (int grade = 0; grade <= 4; ++grade) {
            int count = (index * 3 + grade * 5) % 4;
            if (count > 0)
                kv.setIntegerForKey("Inven" + std::to_string(index) + "_" + std::to_string(grade) + "Num", count);
        }
        if (index % 3 != 1) kv.setIntegerForKey("Recipe" + std::to_string(index + 1) + "Unlock", 1);
    }
    kv.setIntegerForKey("Inven8_2Num", 1);  // the worn sword's grade holds only the worn piece
    for (int m = 1; m <= 25; ++m) kv.setIntegerForKey("Monster" + std::to_string(m) + "kill", m * 4);
    for (int g = 1; g <= 10; ++g) {
        kv.setIntegerForKey("Hunt" + std::to_string(g) + "Clear", g <= 7 ? 10 - g : 0);
        kv.setIntegerForKey("Boss" + std::to_string(g) + "Kill", g <= 5 ? 1 : 0);
    }
    for (int k = 1; k <= 13; ++k) kv.setIntegerForKey("SimulETCItem" + std::to_string(k), k % 5);
    const int kEvents = 60;
    for (int i = 1; i <= kEvents; ++i) {
        kv.setIntegerForKey("EventTime" + std::to_string(i), static_cast<int>(now - 1000 + i));
        kv.setIntegerForKey("EventType" + std::to_string(i), i % 13 == 0 ? 9 : 1 + i % 6);  // some damaged
        kv.setIntegerForKey("EventIndex" + std::to_string(i), i % 10);
    }
    kv.setIntegerForKey("EventCount", kEvents);
    kv.setIntegerForKey("QuestType", 2);
    kv.setIntegerForKey("QuestIndex", 3);
    kv.setIntegerForKey("QuestNum", 12);
    kv.setIntegerForKey("ShopRefrashTime", static_cast<int>(now + 300));
    const int offers[4][2] = {{5, 2}, {0, 0}, {47, 3}, {112, 1}};
    for (int slot = 1; slot <= 4; ++slot) {
        kv.setIntegerForKey("ShopIndex" + std::to_string(slot), offers[slot - 1][0]);
        kv.setIntegerForKey("ShopGrade" + std::to_string(slot), offers[slot - 1][1]);
    }
    kv.setIntegerForKey("HuntType", 4);
    kv.setStringForKey("HuntStartTime", std::to_string(now - 6 * 3600));
    kv.setStringForKey("HuntEndTime", std::to_string(now + 600));
}

// Fills every record a load rebuilds with values no load makes.
void spoilRecords(DataManager& dm) {
    for (stItemInfo& item : dm.itemInfo) item = {77, 77, "stale", "stale stale stale stale stale"};
    for (stInvenInfo& line : dm.invenInfo) line = {{7, 7, 7, 7, 7}, 77, 77, true};
    for (stRecipeInfo& r : dm.recipeInfo) {
        r.name = r.description = r.framePicture = r.iconPicture = "stale stale stale stale stale";
        r.recipeIndex = r.rarity = r.miniGameType = r.resultItemId = r.materialValue = r.sortKey = 77;
        r.requiredMastery = r.masteryValue = r.unlockPrice = r.tier = 77;
        r.craftable = r.unlocked = r.withinMastery = true;
        for (int s = 0; s < 4; ++s) {
            r.ingredientIds[s] = r.ingredientCounts[s] = r.ingredientRarities[s] = 77;
            r.ingredientIcons[s] = r.ingredientFrames[s] = r.ingredientAmounts[s] = "stale";
        }
    }
    for (auto& uses : dm.recipesUsing) uses.assign(3, {77, 7});
    for (auto& e : dm.events) *e = {77, 77, 77};
    for (int i = 0; i < 25; ++i) *dm.monsters[i] = {"stale", 77, 77, 77, 77, 77};  // slot 25 is nobody's
    for (auto& e : dm.diaryEntries) e->text = "stale";
}

}  // namespace

TEST_F(LoadRecordsTest, ALongGameLoadsAsRecorded) {
    writeLongGame(store(), kNow);
    std::vector<std::string> actual = record_dump::loadRecords(*load());
    actual.push_back("-- after a restart --");
    for (std::string& line : record_dump::loadRecords(*restart())) actual.push_back(std::move(line));

    // TARNWICK_RECORD_LOAD=1 records the load anew, after a change that is meant to alter it.
    if (std::getenv("TARNWICK_RECORD_LOAD")) {
        std::ofstream out(goldenPath());
        for (const std::string& line : actual) out << line << "\n";
    }
    const std::vector<std::string> recorded = readLines(goldenPath());
    ASSERT_FALSE(recorded.empty()) << "no recorded load at " << goldenPath();
    ASSERT_EQ(actual.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(actual[i], recorded[i]) << "line " << i + 1;
}

TEST_F(LoadRecordsTest, AReloadOverOldRecordsMatchesAFreshLoad) {
    struct Case {
        const char* name;
        void (*before)(DataManager&);  // what the manager holds when it loads again
    };
    const Case cases[] = {
        {"the records of the last load", [](DataManager&) {}},
        {"every record spoilt", spoilRecords},
        {"more events than are stored",
         [](DataManager& dm) {
             for (int i = 0; i < 25; ++i) dm.PushEvent(5, 2, 3);
         }},
        {"no events at all", [](DataManager& dm) { dm.events.clear(); }},
        {"no diary entries", [](DataManager& dm) { dm.diaryEntries.clear(); }},
        {"another language's records",
         [](DataManager& dm) {
             dm.language = 1;
             dm.SettingItemInfo();
             dm.SettingMonster();
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        writeLongGame(store(), kNow);
        load();  // the first load rolls the diary and settles the love the time away cost
        const std::vector<std::string> fresh = record_dump::loadRecords(*restart());
        DataManager* dm = DataManager::get_instance();
        c.before(*dm);
        dm->DataInit();
        const std::vector<std::string> reloaded = record_dump::loadRecords(*dm);
        ASSERT_EQ(reloaded.size(), fresh.size()) << c.name;
        for (size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(reloaded[i], fresh[i]) << c.name;
    }
}
