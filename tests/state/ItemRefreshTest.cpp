// A change to one item updates only that item's records; after any sequence of changes the item,
// inventory and recipe records must be what a whole rebuild from the store makes of them.
#include <functional>
#include <string>
#include <vector>

#include "RecordDump.h"
#include "StateFixture.h"
#include "state/SavedRanges.h"

using ItemRefreshTest = StateFixture;

namespace {

// A game well under way: tier 2 of mastery, a dozen recipes bought, materials for some of them,
// spare gear beside an equipped sword and armour, and one grade at the count cap.
void writeMidGame(rt::KeyValueStore& kv) {
    kv.setBoolForKey("isStart", true);
    kv.setIntegerForKey("Tutorial", 22);
    kv.setIntegerForKey("MASTERY", 800);
    for (int n = 1; n <= 12; ++n) kv.setIntegerForKey("Recipe" + std::to_string(n) + "Unlock", 1);
    // Recipe 20 falls between the two ranges and stays locked, so the case that buys it makes a
    // real change.
    for (int n = 24; n <= 30; ++n) kv.setIntegerForKey("Recipe" + std::to_string(n) + "Unlock", 1);
    const int materials[][2] = {{4, 2}, {5, 3}, {6, 3}, {9, 4}, {10, 2}, {13, 2}, {16, 2}, {23, 1}, {24, 2}};
    for (const auto& m : materials) kv.setIntegerForKey("Item" + std::to_string(m[0]) + "Num", m[1]);
    const int pieces[][3] = {{0, 0, 1}, {2, 2, 1}, {4, 0, 1}, {4, 1, 2}, {4, 3, 1}, {23, 0, 1}};
    for (const auto& p : pieces)
        kv.setIntegerForKey("Inven" + std::to_string(p[0]) + "_" + std::to_string(p[1]) + "Num", p[2]);
    // Starts at the cap, so adding 5 more tests that the single-item update and the rebuild agree
    // on the limit.
    kv.setIntegerForKey("Inven70_2Num", saved_range::kMaxCount);
    kv.setIntegerForKey("Sword", 5);  // Bone Sword, line 4, at grade 1
    kv.setIntegerForKey("SwordGrade", 1);
    kv.setIntegerForKey("Armor", 1);  // Wooden Armor, line 23: its only piece is worn
    kv.setIntegerForKey("ArmorGrade", 0);
}

using Operation = std::function<void(DataManager&)>;

}  // namespace

// The whole rebuild serves as the reference: the records left by the small updates are dumped,
// SettingItemInfo then rebuilds them from the store, and both dumps must match line by line. A
// difference means an update missed a dependent record or did not save what it changed.
TEST_F(ItemRefreshTest, ChangesMatchAWholeRebuild) {
    struct Case {
        const char* name;
        std::vector<Operation> operations;
        // Checked through the log, so a case also fails if a small change falls back to the slow
        // path, even though its records would match.
        bool rebuildsEverything;  // the change can only be followed by a whole rebuild
    };
    const Case cases[] = {
        {"a piece added to a line a recipe needs", {[](DataManager& d) { d.SettingItem(23, 0, 1); }}, false},
        {"the last spare of an ingredient sold", {[](DataManager& d) { d.SettingItem(0, 0, -1); }}, false},
        {"pieces taken across grades, the worn one kept", {[](DataManager& d) { d.RemoveInven(4, 3); }}, false},
        {"all but the worn piece taken", {[](DataManager& d) { d.RemoveInven(4, 99); }}, false},
        {"a material gained",
         {[](DataManager& d) {
             // Material ids start at 1 and the array at 0, so index 12 is Item13Num. The caller
             // edits the count directly, and SaveMaterial has to store it and bring the dependent
             // records up to date.
             d.itemInfo[12].count += 2;
             d.SaveMaterial();
         }},
         false},
        {"a material spent to nothing",
         {[](DataManager& d) {
             d.itemInfo[5].count = 0;
             d.SaveMaterial();
         }},
         false},
        {"a grade at the count cap",
         {[](DataManager& d) { d.SettingItem(70, 2, 5); }, [](DataManager& d) { d.SettingItem(70, 2, -1); }},
         false},
        {"lines and grades outside the inventory",
         {[](DataManager& d) { d.SettingItem(89, 0, 1); }, [](DataManager& d) { d.SettingItem(3, 5, 1); },
          [](DataManager& d) { d.SettingItem(-1, 0, 1); }, [](DataManager& d) { d.RemoveInven(-1, 1); },
          [](DataManager& d) { d.RemoveInven(89, 1); }},
         false},
        {"a craft that takes gear and materials", {[](DataManager& d) { d.doCraft(1); }}, false},
        {"a day of trading",
         {[](DataManager& d) { d.SettingItem(2, 2, 1); }, [](DataManager& d) { d.RemoveInven(2, 2); },
          [](DataManager& d) {
              d.itemInfo[15].count = 9;
              d.itemInfo[3].count = 0;
              d.SaveMaterial();
          },
          [](DataManager& d) { d.SettingItem(63 - 40, 1, 2); }, [](DataManager& d) { d.RemoveInven(0, 1); }},
         false},
        {"a recipe bought, then a piece added",
         {[](DataManager& d) { d.SaveRecipe(20); }, [](DataManager& d) { d.SettingItem(2, 0, 1); }},
         true},
        {"mastery past a tier, then a piece added",
         {[](DataManager& d) {
              // Mastery, recipes, worn gear and language can affect many records at once. The
              // piece added afterwards must not be handled as a small update on top of outdated
              // ones. In the language case only a field is assigned, so the rebuild has to come
              // from the SettingItem call that follows.
              d.smith->mastery = 2700;
              d.SaveMastery();
          },
          [](DataManager& d) { d.SettingItem(2, 0, 1); }},
         true},
        {"another sword worn, then a piece added",
         {[](DataManager& d) { d.SaveEquip(1, 1, 0); }, [](DataManager& d) { d.SettingItem(0, 0, 1); }},
         true},
        {"the language changed, then a piece added",
         {[](DataManager& d) { d.language = 1; }, [](DataManager& d) { d.SettingItem(0, 0, 1); }},
         true},
    };
    for (const Case& c : cases) {
        SetUp();
        writeMidGame(store());
        DataManager* dm = load();
        ASSERT_TRUE(dm->recipeInfo[1].craftable) << "the save is built to make recipe 1 craftable";
        // Clears whatever loading logged; otherwise the craft check marker could come from the
        // load and not from the operations.
        rt::LogSink::getInstance().clear();
        for (const Operation& operation : c.operations) operation(*dm);
        // A whole rebuild logs its craft check; the single-item updates do not.
        EXPECT_EQ(rt::LogSink::getInstance().contains("__CRAFTCHECK__"), c.rebuildsEverything) << c.name;

        // Has to be dumped before SettingItemInfo, which overwrites the same records in place.
        const std::vector<std::string> updated = record_dump::itemRecords(*dm);
        dm->SettingItemInfo();
        const std::vector<std::string> rebuilt = record_dump::itemRecords(*dm);
        ASSERT_EQ(updated.size(), rebuilt.size());
        for (size_t i = 0; i < rebuilt.size(); ++i)
            EXPECT_EQ(updated[i], rebuilt[i]) << c.name;
    }
}

// Every field is filled with a wrong value after a restart, and the rebuild must still give the
// records of the first load. A field that is only added to, or only written under some condition,
// would keep its 77 or "stale".
TEST_F(ItemRefreshTest, AWholeRebuildKeepsNothingOfTheRecordsBefore) {
    writeMidGame(store());
    // The dump is a list of strings of its own, so it stays valid after restart() replaces the
    // manager.
    const std::vector<std::string> loaded = record_dump::itemRecords(*load());
    DataManager* dm = restart();
    for (stItemInfo& item : dm->itemInfo) item = {77, 77, "stale", "stale"};
    for (stInvenInfo& line : dm->invenInfo) line = {{7, 7, 7, 7, 7}, 77, 77, true};
    for (stRecipeInfo& r : dm->recipeInfo) {
        r.name = r.description = r.framePicture = r.iconPicture = "stale";
        r.recipeIndex = r.rarity = r.miniGameType = r.resultItemId = r.materialValue = r.sortKey = 77;
        r.requiredMastery = r.masteryValue = r.unlockPrice = r.tier = 77;
        // All flags are set to true because a rebuild that only ever switches them on would pass
        // unnoticed if they began as false.
        r.craftable = r.unlocked = r.withinMastery = true;
        // All four slots are filled, so a slot that a recipe leaves unused must be emptied too.
        for (int s = 0; s < 4; ++s) {
            r.ingredientIds[s] = r.ingredientCounts[s] = r.ingredientRarities[s] = 77;
            r.ingredientIcons[s] = r.ingredientFrames[s] = r.ingredientAmounts[s] = "stale";
        }
    }
    dm->SettingItemInfo();
    const std::vector<std::string> rebuilt = record_dump::itemRecords(*dm);
    ASSERT_EQ(rebuilt.size(), loaded.size());
    for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(rebuilt[i], loaded[i]);
}

TEST_F(ItemRefreshTest, SavingMaterialsKeepsEveryCountAndWritesEveryMissingKey) {
    // This save stores only nine of the 39 material keys, which leaves thirty for SaveMaterial to
    // fill in.
    writeMidGame(store());
    DataManager* dm = load();
    dm->itemInfo[12].count = 5;
    dm->SaveMaterial();
    EXPECT_EQ(intKey("Item13Num"), 5);
    // A count of 0 that was never stored gets its key, as a first start writes all 39.
    for (int id = 1; id <= 39; ++id) EXPECT_TRUE(store().hasKey("Item" + std::to_string(id) + "Num")) << id;
    // Reading the count after a restart shows that it came back from the store and not from the
    // record edited above.
    EXPECT_EQ(restart()->itemInfo[12].count, 5);
}
