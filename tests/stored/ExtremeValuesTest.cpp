// A store is outside input (a cloud restore brings one): whatever every key holds, the game plays
// on without undefined behaviour. Each case sets every key the game reads to one extreme value and
// plays a stretch through the title, the hub, a hunt, a trip to the background and the diary; the
// sanitizer build turns any overflow or bad index into a failure. tools/extreme-values.sh sweeps
// one key group at a time as well.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>

#include "StoredKeys.h"
#include "hub/ItemInfoManager.h"
#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "hunting/HuntScene.h"
#include "runtime/app/Director.h"
#include "runtime/platform/KeyValueStore.h"
#include "shell/ShellFixture.h"
#include "shell/TextureLoading.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"

namespace {

struct Extreme {
    const char* name;
    std::function<void(rt::KeyValueStore&, const std::string&)> set;
};

const std::vector<Extreme>& extremes() {
    static const std::vector<Extreme> all = {
        {"IntMin", [](rt::KeyValueStore& s, const std::string& k) { s.setIntegerForKey(k, INT_MIN); }},
        {"MinusOne", [](rt::KeyValueStore& s, const std::string& k) { s.setIntegerForKey(k, -1); }},
        {"IntMax", [](rt::KeyValueStore& s, const std::string& k) { s.setIntegerForKey(k, INT_MAX); }},
        {"TwoToThe31", [](rt::KeyValueStore& s, const std::string& k) { s.setDoubleForKey(k, 2147483648.0); }},
        {"Huge", [](rt::KeyValueStore& s, const std::string& k) { s.setDoubleForKey(k, 1e300); }},
        {"NotANumber", [](rt::KeyValueStore& s, const std::string& k) { s.setStringForKey(k, "x\x01\xff%s"); }},
    };
    return all;
}

class ExtremeValues : public shell_test::GameFixture {
  protected:
    void TearDown() override {
        GameFixture::TearDown();
        releaseAll();
    }
    static void releaseAll() {
        UIManager::releaseInstance();
        DiaryManager::releaseInstance();
        TalkManager::releaseInstance();
        ItemInfoManager::releaseInstance();
        SimulManager::releaseInstance();
        DataManager::ReleaseInstance();
        TextureLoading::releaseinstance();
    }

    // Taps a coarse grid over the screen, a little play on each screen it leads to.
    void tapAround() {
        for (float y = 100.0f; y < 1136.0f; y += 170.0f)
            for (float x = 60.0f; x < 640.0f; x += 130.0f) {
                game->tap(x, y);
                game->advance(0.2);
            }
    }

    void playStretch(const std::function<void(rt::KeyValueStore&)>& seed) {
        releaseAll();
        boot();
        seed(game->store());
        toTitle();
        tapThrough();
        game->advance(1.0);
        tapAround();
        rt::Director::getInstance()->replaceScene(MainScene::createScene());
        game->advance(1.0);
        tapAround();
        rt::Director::getInstance()->replaceScene(HuntScene::createScene());
        game->advance(1.0);
        tapAround();
        game->goBackground();
        game->passTime(6 * 3600.0);
        game->goForeground();
        game->advance(1.0);
        rt::Director::getInstance()->replaceScene(MainScene::createScene());
        game->advance(1.0);
        tapAround();
        EXPECT_FALSE(game->hasQuit());
    }
};

class EveryKeyAtOnce : public ExtremeValues, public ::testing::WithParamInterface<Extreme> {};

TEST_P(EveryKeyAtOnce, PlaysWithoutUndefinedBehaviour) {
    const auto keys = stored_test::storedKeys();
    ASSERT_GT(keys.size(), 50u);
    playStretch([&keys](rt::KeyValueStore& store) {
        store.beginTransaction();
        for (const auto& [name, expanded] : keys)
            for (const std::string& key : expanded) GetParam().set(store, key);
        store.commitTransaction();
    });
}

INSTANTIATE_TEST_SUITE_P(Values, EveryKeyAtOnce, ::testing::ValuesIn(extremes()),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole sweep (tools/extreme-values.sh): each key group alone, at each extreme.
TEST_F(ExtremeValues, DISABLED_EachKeyGroupAlone) {
    const auto keys = stored_test::storedKeys();
    for (const auto& [name, expanded] : keys)
        for (const Extreme& extreme : extremes()) {
            SCOPED_TRACE(name + " = " + extreme.name);
            playStretch([&](rt::KeyValueStore& store) {
                for (const std::string& key : expanded) extreme.set(store, key);
            });
            GameFixture::TearDown();
            game.reset();
        }
}

}  // namespace
