// A store is outside input (a cloud restore brings one): whatever every key holds, the game plays
// on without undefined behaviour. Each case sets every key the game reads to one extreme value and
// plays a stretch through the title, the hub, a hunt, a trip to the background and the diary; the
// sanitizer build turns any overflow or bad index into a failure. tools/extreme-values.sh sweeps
// one key group at a time as well.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "StoredKeys.h"
#include "application/ItemInfoManager.h"
#include "content/TextureLoading.h"
#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "hunting/HuntScene.h"
#include "runtime/app/Director.h"
#include "runtime/platform/KeyValueStore.h"
#include "application/ShellFixture.h"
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

    // A game past its opening and tutorial with a hunt on ground 1 under way for ten of its
    // durations and an empty diary, so that loading rolls ten entries on whatever the other keys hold.
    void seedMidGame(rt::KeyValueStore& store) {
        const int64_t now = game->now();
        store.setBoolForKey("isStart", true);
        store.setIntegerForKey("OPENING", 1);
        store.setIntegerForKey("Tutorial", 22);
        store.setIntegerForKey("HuntType", 1);
        store.setStringForKey("HuntStartTime", std::to_string(now - 10 * 19));
        store.setStringForKey("HuntEndTime", std::to_string(now + 5));
        for (const char* key : {"DiaryNum", "DiaryRollCount", "DiaryLoveLost"}) store.setIntegerForKey(key, 0);
        store.setStringForKey("DiaryRollStart", "");
    }

    // Pays every diary page the loaded game holds, as the diary's reward taps do.
    void payTheDiary() {
        DataManager* dm = DataManager::get_instance();
        dm->diaryMode = 1;
        const int pages = static_cast<int>(dm->diaryEntries.size());
        for (int page = 0; page < pages; ++page) dm->GetDiaryReward(page);
    }

    void playStretch(const std::function<void(rt::KeyValueStore&)>& seed, bool midGame) {
        releaseAll();
        boot();
        seed(game->store());
        if (midGame) seedMidGame(game->store());
        DataManager::ReleaseInstance();  // the title loads the seeded store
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
        payTheDiary();
        game->goBackground();
        game->passTime(6 * 3600.0);
        game->goForeground();
        game->advance(1.0);
        payTheDiary();
        rt::Director::getInstance()->replaceScene(MainScene::createScene());
        game->advance(1.0);
        tapAround();
        EXPECT_FALSE(game->hasQuit());
    }
};

struct AtOnce {
    Extreme extreme;
    bool midGame;  // a sound game in progress over the extreme values, so the diary rolls on them
};

std::vector<AtOnce> atOnceCases() {
    std::vector<AtOnce> cases;
    for (const Extreme& extreme : extremes())
        for (bool midGame : {false, true}) cases.push_back({extreme, midGame});
    return cases;
}

class EveryKeyAtOnce : public ExtremeValues, public ::testing::WithParamInterface<AtOnce> {};

TEST_P(EveryKeyAtOnce, PlaysWithoutUndefinedBehaviour) {
    const auto keys = stored_test::storedKeys();
    ASSERT_GT(keys.size(), 50u);
    playStretch(
        [&keys](rt::KeyValueStore& store) {
            store.beginTransaction();
            for (const auto& [name, expanded] : keys)
                for (const std::string& key : expanded) GetParam().extreme.set(store, key);
            store.commitTransaction();
        },
        GetParam().midGame);
    if (GetParam().midGame) {
        EXPECT_EQ(DataManager::get_instance()->hunt->ground, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, EveryKeyAtOnce, ::testing::ValuesIn(atOnceCases()), [](const auto& info) {
    return std::string(info.param.extreme.name) + (info.param.midGame ? "MidGame" : "");
});

// The whole sweep (tools/extreme-values.sh): each key group alone, at each extreme. With
// SWEEP_SHARD=i/n in the environment only every n-th group from the i-th is played.
TEST_F(ExtremeValues, DISABLED_EachKeyGroupAlone) {
    const auto keys = stored_test::storedKeys();
    int shard = 0, shards = 1;
    if (const char* spec = std::getenv("SWEEP_SHARD")) std::sscanf(spec, "%d/%d", &shard, &shards);
    if (shards < 1) shards = 1;
    int group = -1;
    for (const auto& [name, expanded] : keys) {
        if (++group % shards != shard) continue;
        for (const Extreme& extreme : extremes()) {
            SCOPED_TRACE(name + " = " + extreme.name);
            for (bool midGame : {false, true}) {
                playStretch(
                    [&](rt::KeyValueStore& store) {
                        for (const std::string& key : expanded) extreme.set(store, key);
                    },
                    midGame);
                GameFixture::TearDown();  // the next stretch boots afresh
            }
        }
    }
}

}  // namespace
