// A fresh saved game for each test: an in-memory store, a fixed clock, a scripted random source,
// English, a host that records every call, and no game-state manager until the test asks for one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/platform/Clock.h"
#include "runtime/platform/HostBridge.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Language.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "state/CloudKeyManager.h"
#include "state/DataManager.h"

class StateFixture : public ::testing::Test {
  protected:
    static constexpr int64_t kNow = 1767225600;  // a fixed instant, well inside 32 bits

    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        DataManager::ReleaseInstance();
        CloudKeyManager::releaseInstance();
        store().setReadOnly(false);
        store().open(":memory:");
        rt::Clock::getInstance().setFixed(kNow);
        rt::Random::getInstance().clearScript();
        rt::Random::getInstance().seed(7);
        rt::Language::getInstance().setCurrentLanguage(rt::LanguageType::ENGLISH);
        rt::HostBridge::getInstance().unregisterAll();
        rt::HostBridge::getInstance().clearCalls();
    }

    void TearDown() override {
        DataManager::ReleaseInstance();
        CloudKeyManager::releaseInstance();
    }

    static rt::KeyValueStore& store() { return rt::KeyValueStore::getInstance(); }
    static int intKey(const std::string& key) { return store().getIntegerForKey(key); }

    // Loads the saved game the way the title scene does: the first call creates the manager.
    DataManager* load() { return DataManager::get_instance(); }
    // Drops the manager and loads the store again from scratch, as a restart of the app would.
    DataManager* restart() {
        DataManager::ReleaseInstance();
        return DataManager::get_instance();
    }

    // The (score, leaderboard) pairs submitted since the last clearCalls, in order.
    static std::vector<std::pair<int, int>> submittedScores() {
        std::vector<std::pair<int, int>> scores;
        int board = -1;
        for (const rt::HostCall& call : rt::HostBridge::getInstance().calls()) {
            if (call.method == "openLeaderboard") board = std::get<int>(call.arguments.at(0));
            if (call.method == "submitScoreToLeaderboard")
                scores.emplace_back(std::get<int>(call.arguments.at(0)), board);
        }
        return scores;
    }

    // The achievements unlocked since the last clearCalls, in order.
    static std::vector<int> unlockedAchievements() {
        std::vector<int> ids;
        for (const rt::HostCall& call : rt::HostBridge::getInstance().calls())
            if (call.method == "openAchievement") ids.push_back(std::get<int>(call.arguments.at(0)));
        return ids;
    }

    static void clearHostCalls() { rt::HostBridge::getInstance().clearCalls(); }
};
