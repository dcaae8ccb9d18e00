// The game booted headless with its texts loaded, a named smith and knight, and a plain layer on the
// running scene for the dialogue box and the diary to stand on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/platform/Clock.h"
#include "runtime/platform/Random.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scene.h"
#include "state/DataManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"
#include "support/Harness.h"

namespace story_test {

class StoryFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        TalkManager::releaseInstance();
        DiaryManager::releaseInstance();
        game = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(game->boot());
        data = DataManager::get_instance();
        data->knight->name = "Aria";
        data->smith->name = "Brom";
        host = rt::Layer::create();
        game->runningScene()->addChild(host, 100);
        talk = TalkManager::getInstance();
        rt::Random::getInstance().clearScript();
    }
    void TearDown() override {
        game.reset();
        TalkManager::releaseInstance();
        DiaryManager::releaseInstance();
    }
    // The local time of the scripted clock's day at hh:mm (the harness runs on UTC).
    static void setClock(int hour, int minute) {
        rt::Clock::getInstance().setFixed(harness::HarnessOptions().clockStart + hour * 3600 + minute * 60);
    }
    static void draws(std::initializer_list<double> values) { rt::Random::getInstance().script(values); }

    harness::HarnessOptions options;
    std::unique_ptr<harness::Harness> game;
    DataManager* data = nullptr;
    TalkManager* talk = nullptr;
    rt::Layer* host = nullptr;
};

}  // namespace story_test
