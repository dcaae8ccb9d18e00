// A bout on the running game: the harness boots the game, a league bracket is chosen as the hub
// chooses it, and the bout scene replaces whatever runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/scene/Scene.h"
#include "state/DataManager.h"
#include "support/Harness.h"
#include "tournament/TourManager.h"
#include "tournament/TournamentScene.h"

class BoutFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        TourManager::releaseInstance();
        game = std::make_unique<harness::Harness>();
        ASSERT_TRUE(game->boot());
        data = DataManager::get_instance();
        tour = TourManager::get_instance();
    }
    // The managers that outlive scenes go with the game, so that the next case starts afresh.
    void TearDown() override {
        game.reset();
        TourManager::releaseInstance();
        UIManager::releaseInstance();
    }

    // The league chosen from the league list, with its fee pending, and the knight in her slot.
    void chooseLeague(int league) {
        tour->pendingFee = tour->enterPrice[league - 1];
        tour->setLeague(league);
        seatKnight();
    }
    void seatKnight() {
        const stKnightInfo& k = *data->knight;
        tour->setChara(0, 0, k.level, k.name, k.sword, k.armor, k.helmet);
    }
    // Enters the bout scene and runs its first frame.
    TournamentScene* enter() {
        rt::Director::getInstance()->replaceScene(TournamentScene::createScene());
        game->frames(1);
        return bout();
    }
    TournamentScene* bout() const { return game->runningLayer<TournamentScene>(); }
    static float timeScale() { return rt::Director::getInstance()->getScheduler()->getTimeScale(); }
    // Fighters too slow to strike on their own while a test deals the blows.
    void holdCounters() {
        tour->chara[0].speed = 1000.0f;
        tour->chara[tour->opponentSlot].speed = 1000.0f;
    }

    std::unique_ptr<harness::Harness> game;
    DataManager* data = nullptr;
    TourManager* tour = nullptr;
};
