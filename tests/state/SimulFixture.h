// The smithy's day on a settled saved game: the tutorial finished, the knight named, a known stock
// and condition, and no smithy simulation until the test asks for one.
#pragma once

#include <set>
#include <string>

#include "StateFixture.h"
#include "content/ContentTable.h"
#include "content/SimulTables.h"
#include "state/SimulManager.h"

class SimulFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        SimulManager::releaseInstance();
        content_table::restoreBuiltInTexts();
    }

    void TearDown() override {
        SimulManager::releaseInstance();
        content_table::restoreBuiltInTexts();
        StateFixture::TearDown();
    }

    // A saved game past the tutorial, with the two materials that make exactly one recipe craftable
    // (recipe 25, ItemId 65) unless `craftable` is false.
    void saveSettledGame(bool craftable = true) {
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey("Tutorial", 22);
        store().setStringForKey("KnightName", "Ria");
        store().setIntegerForKey("GOLD", 1000);
        store().setIntegerForKey("MAXLOVE", 60);
        store().setIntegerForKey("LOVE", 40);
        store().setIntegerForKey("Item13Num", craftable ? 4 : 0);
        store().setIntegerForKey("Item16Num", craftable ? 2 : 0);
    }

    // Loads the settled game and creates the simulation on it.
    SimulManager* smithy(bool craftable = true) {
        saveSettledGame(craftable);
        load();
        return SimulManager::getInstance();
    }

    DataManager& dm() { return *DataManager::get_instance(); }

    // Makes every recipe uncraftable (or craftable again) in the store and rebuilds the lists.
    void setCraftable(bool craftable) {
        store().setIntegerForKey("Item13Num", craftable ? 4 : 0);
        store().setIntegerForKey("Item16Num", craftable ? 2 : 0);
        dm().SettingItemInfo();
    }

    // The activities CheckSimul opens.
    static std::set<int> openActivities(SimulManager& s) {
        s.CheckSimul();
        std::set<int> open;
        for (int id = 1; id <= SimulManager::kActivityCount; ++id)
            if (s.simulList[id - 1].available) open.insert(id);
        return open;
    }

    // Gives every sentence row that reads "NoTranslation" in English a text naming its row, so that
    // a test can tell which of them was chosen.
    static void nameUntranslatedSentences() {
        for (int row : {35, 36, 38, 39, 67, 68, 69, 70, 71, 72, 73, 74})
            g_SimulStringData.setText(row, 3, "row " + std::to_string(row));
    }
};
