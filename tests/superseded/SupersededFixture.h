// The state fixture with the three earlier managers dropped before and after every test.
#pragma once

#include <map>
#include <set>
#include <string>

#include "state/StateFixture.h"
#include "superseded/HuntManager.h"
#include "superseded/InvenManager.h"
#include "superseded/SmithManager.h"

class SupersededFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        releaseManagers();
    }
    void TearDown() override {
        releaseManagers();
        StateFixture::TearDown();
    }
    static void releaseManagers() {
        SmithManager::releaseInstance();
        InvenManager::releaseInstance();
        HuntManager::releaseInstance();
    }

    using Snapshot = std::map<std::string, rt::KeyValueStore::Value>;
    static Snapshot snapshot() { return store().values(); }
    // The keys whose value differs between two snapshots (added, removed or changed).
    static std::set<std::string> changedKeys(const Snapshot& before, const Snapshot& after) {
        std::set<std::string> changed;
        for (const auto& [key, value] : after) {
            auto it = before.find(key);
            if (it == before.end() || !(it->second == value)) changed.insert(key);
        }
        for (const auto& [key, value] : before)
            if (!after.count(key)) changed.insert(key);
        return changed;
    }
};
