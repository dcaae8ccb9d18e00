// The whole game booted headless and walked from the title into the hub, with a saved game that
// has seen the opening (and, unless a test says otherwise, finished the tutorial).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "support/Harness.h"

namespace hub_test {

class HubFixture : public ::testing::Test {
  protected:
    // The harness with its store open, so a test can seed saved values before the boot.
    harness::Harness& make() {
        if (!game) {
            game = std::make_unique<harness::Harness>(options);
            rt::LogSink::getInstance().clear();
            game->store().setIntegerForKey("OPENING", 1);
            game->store().setIntegerForKey("Tutorial", 22);
        }
        return *game;
    }
    // Boots, waits through the logo, taps the title and lets the fade end in the hub.
    void enterHub() {
        make();
        ASSERT_TRUE(game->boot());
        game->advance(2.0);
        game->tap(320.0f, 568.0f);
        game->frames(29);
        ASSERT_NE(hubLayer(), nullptr) << "the title did not lead to the hub";
        ui = UIManager::getInstance();
        data = DataManager::get_instance();
    }
    // A hunt on the ground that began at the boot and ends `seconds` after it (no diary entries
    // earned yet, so no diary opens at the start). `seconds` is at most the ground's hunt time: an
    // end further ahead can only come from a clock that went back, and counts as reached.
    void seedHunt(int ground, int64_t seconds) {
        make().store().setIntegerForKey("HuntType", ground);
        game->store().setStringForKey("HuntEndTime", std::to_string(game->now() + seconds));
        game->store().setStringForKey("HuntStartTime", std::to_string(game->now()));
    }
    MainScene* hubLayer() const { return game->runningLayer<MainScene>(); }
    // The centre of a tab button, where a finger taps it.
    rt::Vec2 tabCentre(int tab) const {
        const rt::Rect box = ui->tabButtons[tab]->getBoundingBox();
        return rt::Vec2(box.getMidX(), box.getMidY());
    }
    void tapTab(int tab) { game->tap(tabCentre(tab)); }
    bool logged(const std::string& text) const {
        for (const std::string& line : rt::LogSink::getInstance().lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void TearDown() override {
        game.reset();
        UIManager::releaseInstance();
    }

    harness::HarnessOptions options;
    std::unique_ptr<harness::Harness> game;
    UIManager* ui = nullptr;
    DataManager* data = nullptr;
};

}  // namespace hub_test
