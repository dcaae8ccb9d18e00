// The whole game booted headless with the hunting map as the running scene, on a save seeded by
// the test: values are stored before the game state loads, and the map starts as the hub opens it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "application/ItemInfoManager.h"
#include "content/TextureLoading.h"
#include "hub/UIManager.h"
#include "hunting/HuntScene.h"
#include "runtime/app/Director.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "application/ShellFixture.h"
#include "state/DataManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"

namespace hunt_test {

class HuntFixture : public shell_test::GameFixture {
  protected:
    using Seed = std::function<void(rt::KeyValueStore&)>;

    // Boots, loads the game state from a save that `seed` has written to, and opens the map; the
    // map's first frame has run when this returns.
    void openMap(const Seed& seed = {}) {
        releaseScreenManagers();
        boot();
        DataManager::get_instance();
        if (seed) seed(game->store());
        DataManager::ReleaseInstance();
        state = DataManager::get_instance();
        if (beforeMap) beforeMap(*state);
        rt::Director::getInstance()->replaceScene(HuntScene::createScene());
        game->frames(1);
        map = game->runningLayer<HuntScene>();
        ASSERT_NE(map, nullptr);
        width = map->getContentSize().width;
    }
    // Past the start delay: touches are open.
    void openMapReady(const Seed& seed = {}) {
        openMap(seed);
        game->advance(0.6);
    }
    void TearDown() override {
        GameFixture::TearDown();
        releaseScreenManagers();
        DataManager::ReleaseInstance();
        TextureLoading::releaseinstance();
    }
    // The screens' managers outlive a run; each case starts without them.
    static void releaseScreenManagers() {
        UIManager::releaseInstance();
        DiaryManager::releaseInstance();
        TalkManager::releaseInstance();
        ItemInfoManager::releaseInstance();
    }

    // The middle of the first of the ground's rectangles that no earlier ground covers.
    rt::Vec2 groundPoint(int index) const {
        for (const rt::Rect& r : world_map::hitRects(index, width)) {
            const rt::Vec2 mid(r.getMidX(), r.getMidY());
            if (world_map::firstHit(width, mid) == index) return mid;
        }
        return world_map::pictureCentre(index, width);
    }
    void tapGround(int index) { game->tap(groundPoint(index)); }
    bool tapNode(const rt::Node* node) { return game->tap(node); }
    // Whether a visible label shows exactly `text`.
    bool shows(const std::string& text) const {
        for (rt::Label* label : game->findByText(text))
            if (game->isReallyVisible(label)) return true;
        return false;
    }
    std::string stored(const char* key) { return game->store().getStringForKey(key); }

    // Runs on the loaded game state before the map opens (tutorial steps, pending effects).
    std::function<void(DataManager&)> beforeMap;
    DataManager* state = nullptr;
    HuntScene* map = nullptr;
    float width = 640.0f;
};

}  // namespace hunt_test
