// The whole game booted headless, then a craft's job set as the craft sets it and the mini-game
// entered, played frame by frame. Taps go straight to the scene's handler between frames, so a
// test decides exactly which frame a tap falls into.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "hub/MainScene.h"
#include "minigame/MiniScene.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"
#include "support/Harness.h"

namespace mini_test {

// Recipe lines of each game type used by the tests: a sword, a leather armour, a cloth helmet.
constexpr int kHammeredItem = 1;  // InvenIndex of a sword
constexpr int kCutItem = 24;      // an armour
constexpr int kSewnItem = 47;     // a helmet

class MiniFixture : public ::testing::Test {
  protected:
    // Frames after the one in which the scene entered until play starts.
    static constexpr int kCountdownFrames = 180;

    // Boots the game; `tutorialStep` is saved for all three games before the manager loads.
    void bootGame(int tutorialStep = 4) {
        game = std::make_unique<harness::Harness>();
        ASSERT_TRUE(game->boot());
        dm = DataManager::get_instance();
        dm->miniTuto1 = dm->miniTuto2 = dm->miniTuto3 = tutorialStep;
        dm->SaveMiniTuto();
    }

    // Sets the job as the craft does and enters the mini-game; afterwards the scene has run its
    // first frame.
    MiniScene* enter(int type, int rarity, int item, int tutorialStep = 4) {
        if (!game) bootGame(tutorialStep);
        PendingCraft::begin(*dm, type, rarity, item);
        rt::Director::getInstance()->replaceScene(MiniScene::createScene());
        game->frames(1);
        return scene();
    }

    MiniScene* scene() const { return game->runningLayer<MiniScene>(); }

    bool runsTheHub() const { return game->runningLayer<MainScene>() != nullptr; }

    // A tap between two frames, as the input step of the next frame would deliver it.
    void tapNow() { scene()->onTouchBegan(nullptr, nullptr); }

    // Frames until `condition` holds (checked before each frame); whether it held.
    template <class Condition>
    bool playUntil(Condition condition, int maxFrames = 20000) {
        for (int k = 0; k < maxFrames; ++k) {
            if (condition()) return true;
            game->frames(1);
        }
        return condition();
    }

    int piecesOf(int item) const {
        int total = 0;
        for (int grade = 0; grade < 5; ++grade) total += dm->getInven(item, grade);
        return total;
    }

    std::unique_ptr<harness::Harness> game;
    DataManager* dm = nullptr;
};

}  // namespace mini_test
