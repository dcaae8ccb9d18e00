// Every operation of the screens that writes more than one key lands whole or not at all. The game
// is booted and led to the moment before the operation, on a store kept in memory; for each kill a
// child process is forked from there, its store moved to a file copy, and it carries out the
// operation (the call the button or the tick makes) until it is killed right after its n-th write
// statement (every n in turn) or at a random moment. The file must then hold the state before the
// operation or the state after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "hunting/HuntScene.h"
#include "minigame/MiniScene.h"
#include "platform/TempFolder.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"
#include "state/SimulManager.h"
#include "state/StoreKills.h"
#include "story/DiaryManager.h"
#include "story/OpeningScene.h"
#include "story/TalkManager.h"
#include "support/Harness.h"
#include "support/StoreCommits.h"

namespace {

namespace fs = std::filesystem;

struct Game {
    harness::Harness& h;
    UIManager& ui;
    DataManager& data;
};

using Between = std::function<void()>;

struct ScreenOperation {
    const char* name;
    // Saved before the load, over the settled game (or over nothing, for a new game).
    std::vector<std::pair<const char*, int>> numbers;
    bool newGame = false;
    std::function<void(harness::Harness&)> seed;
    // In the parent, in the hub: up to the moment before the operation.
    std::function<void(Game&)> setUp;
    // In the child: the operation, as the screen carries it out; `between` after each one.
    std::function<void(Game&, const Between&)> act;
};

// A settled game past its tutorial: level 3, gold, two spare pieces and two gifts, and a known stock
// whose restock is not due.
void seedSettledGame(harness::Harness& h) {
    rt::KeyValueStore& kv = h.store();
    kv.setBoolForKey("isStart", true);
    kv.setIntegerForKey("OPENING", 1);
    kv.setIntegerForKey("Tutorial", 22);
    kv.setStringForKey("KnightName", "Aria");
    kv.setIntegerForKey("LV", 3);
    kv.setIntegerForKey("GOLD", 20000);
    kv.setIntegerForKey("MAXLOVE", 60);
    kv.setIntegerForKey("LOVE", 40);
    kv.setIntegerForKey("MASTERY", 300);
    for (const char* k : {"Sword", "Armor", "Helmet"}) kv.setIntegerForKey(k, 1);
    kv.setIntegerForKey("Inven0_0Num", 1);
    kv.setIntegerForKey("Inven23_0Num", 1);
    kv.setIntegerForKey("Inven24_2Num", 1);  // a spare armour, for sale
    kv.setIntegerForKey("Inven46_0Num", 1);
    kv.setIntegerForKey("Inven79_2Num", 2);  // two Gnome Dolls, gifts
    for (int id = 1; id <= 39; ++id) kv.setIntegerForKey("Item" + std::to_string(id) + "Num", 5);
    const int items[4] = {1, 41, 110, 2};
    const int grades[4] = {1, 5, 2, 3};
    for (int slot = 1; slot <= 4; ++slot) {
        kv.setIntegerForKey("ShopIndex" + std::to_string(slot), items[slot - 1]);
        kv.setIntegerForKey("ShopGrade" + std::to_string(slot), grades[slot - 1]);
    }
    kv.setIntegerForKey("ShopRefrashTime", static_cast<int>(h.now() + 600));
}

bool tapText(harness::Harness& h, const std::string& text) {
    const std::vector<rt::Node*> shown = h.textsOnScreen(text);
    if (shown.empty()) return false;
    h.tap(shown.back());
    return true;
}

template <class T>
T* scene(harness::Harness& h) {
    return h.runningLayer<T>();
}

void openShop(Game& g, int page) {
    g.ui.shopPage = page;
    g.ui.createShop();
    g.h.advance(0.2);
}

void openTalkMenu(Game& g) {
    g.ui.doMainButton(kTabRoom);
    g.h.advance(0.6);
    g.ui.createTalkBox();
    g.h.advance(0.6);
}

// A quest of the kind and target held, cleared or not; every third quest moves maximum love.
std::vector<std::pair<const char*, int>> quest(int kind, int target, int number, bool cleared) {
    return {{"QuestType", kind}, {"QuestIndex", target}, {"QuestNum", number}, {"QuestClear", cleared ? 1 : 0}};
}

// A hunt on ground 1, a minute long, that ends while the game is away: its diary opens on the
// tick after the return.
void seedHunt(harness::Harness& h) {
    h.store().setIntegerForKey("HuntType", 1);
    h.store().setStringForKey("HuntEndTime", std::to_string(h.now() + 60));
    h.store().setStringForKey("HuntStartTime", std::to_string(h.now()));
}

void awayPastTheHunt(Game& g) {
    g.h.goBackground();
    g.h.passTime(600);
    g.h.goForeground();
    g.h.advance(1.5);
}

const std::vector<ScreenOperation>& operations() {
    static const std::vector<ScreenOperation> all = {
        {"BuyAPiece", {}, false, nullptr, [](Game& g) { openShop(g, 2); },
         [](Game& g, const Between& between) {
             g.ui.BuyGem(1);
             between();
         }},
        {"BuyAMaterial", {}, false, nullptr, [](Game& g) { openShop(g, 2); },
         [](Game& g, const Between& between) {
             g.ui.BuyGem(0);
             between();
         }},
        {"Sell", quest(8, 24, 1, false), false, nullptr, [](Game& g) { openShop(g, 1); },
         [](Game& g, const Between& between) {
             g.ui.SellItem(0);
             between();
         }},
        {"UnlockARecipe", {}, false, nullptr,
         [](Game& g) {
             g.ui.doMainButton(kTabSmithy);
             g.h.advance(0.6);
             g.ui.createSmithBox();
             g.ui.docreateSmith(0);
             g.h.advance(0.6);
         },
         [](Game& g, const Between& between) {
             for (int r = 0; r < 23; ++r) {
                 const stRecipeInfo& recipe = g.data.recipeInfo[r];
                 if (recipe.unlocked || recipe.requiredMastery > g.data.smith->mastery) continue;
                 g.ui.doCraft(r);
                 between();
                 return;
             }
         }},
        {"PayTheDiaryWithALevelUp", {{"EXP", 120}}, false, seedHunt, awayPastTheHunt,
         [](Game& g, const Between& between) {
             for (int page = 0; page < 40 && g.ui.diary && g.ui.diary->closed == 0; ++page) {
                 g.ui.diary->Next();
                 between();
             }
         }},
        {"RollTheHuntsReturn", {}, false, seedHunt,
         [](Game& g) {
             g.h.goBackground();
             g.h.passTime(600);
         },
         [](Game& g, const Between& between) {
             // The first tick back rolls her diary and keeps her fight for the notice.
             g.h.goForeground();
             g.h.advance(1.5);
             between();
         }},
        {"EnterALeague", {}, false, nullptr,
         [](Game& g) {
             openTalkMenu(g);
             g.ui.doTalkEvent(2);
             g.ui.doBattle();
             g.h.advance(0.6);
             g.ui.doLeague(1);  // the Rookie League
             g.h.advance(0.6);
         },
         [](Game& g, const Between& between) {
             g.ui.ChangeScene(kSceneTournament);
             between();
         }},
        {"ClearAQuest", quest(1, 0, 1, true), false, nullptr, openTalkMenu,
         [](Game& g, const Between& between) {
             g.ui.doQuestClear();
             between();
         }},
        {"ClearEveryThirdQuest", quest(1, 0, 3, true), false, nullptr, openTalkMenu,
         [](Game& g, const Between& between) {
             g.ui.doQuestClear();
             between();
         }},
        {"GiveUpAQuest", quest(2, 1, 1, false), false, nullptr, openTalkMenu,
         [](Game& g, const Between& between) {
             g.ui.doQuestFail();
             between();
         }},
        {"DrawAQuest", {}, false, nullptr, openTalkMenu,
         [](Game& g, const Between& between) {
             g.ui.doTalkEvent(3);
             between();
         }},
        {"GiveAGift", {}, false, nullptr,
         [](Game& g) {
             openTalkMenu(g);
             g.ui.doTalkEvent(5);
             g.ui.doGift();
             g.h.advance(0.6);
         },
         [](Game& g, const Between& between) {
             g.ui.doUseGift(0);
             between();
         }},
        {"SendTheKnightOff", {}, false, nullptr,
         [](Game& g) {
             g.ui.ChangeScene(kSceneHunt);
             g.h.advance(3.0);
             scene<HuntScene>(g.h)->selectHunt(1);
             g.h.advance(0.6);
         },
         [](Game& g, const Between& between) {
             scene<HuntScene>(g.h)->doHunt();
             between();
         }},
        {"StartAnActivity", {}, false, nullptr,
         [](Game& g) {
             g.ui.doMainButton(kTabSmithy);
             g.h.advance(0.6);
         },
         [](Game& g, const Between& between) {
             for (int slot = 0; slot < 3; ++slot) {
                 const int id = g.ui.simul->slot[slot];
                 if (id == 1 || id == 23) continue;  // the craft and the order open screens of their own
                 g.ui.doSimul(slot);
                 between();
                 return;
             }
         }},
        {"TickTheHubWithToolsRepaired", {{"BuffTime1", 30}, {"BuffTime2", 30}, {"BuffTime3", 30}}, false, nullptr,
         [](Game&) {},
         [](Game& g, const Between& between) {
             g.ui.RefrashUI();
             between();
         }},
        {"EndAMiniGame", quest(6, 0, 1, false), false, nullptr,
         [](Game& g) {
             PendingCraft::begin(g.data, 1, 1, 0);
             g.ui.ChangeScene(kSceneMiniGame);
             g.h.advance(0.5);
         },
         [](Game& g, const Between& between) {
             scene<MiniScene>(g.h)->SettingItem();
             between();
         }},
        {"ResetTheGame", {}, false, nullptr, [](Game&) {},
         [](Game& g, const Between& between) {
             g.ui.doRESET();
             between();
         }},
        {"EndTheOpening", {}, true, nullptr,
         [](Game& g) {
             g.h.tap(320, 568);  // the title
             g.h.advance(1.2);
             TalkManager* talk = TalkManager::getInstance();
             for (int taps = 0; taps < 200; ++taps) {
                 OpeningScene* opening = scene<OpeningScene>(g.h);
                 if (!opening) return;
                 if (opening->nameField()) {
                     // Below the naming popup the tap reaches the scene, which then waits for the name.
                     if (opening->waitingForName())
                         tapText(g.h, "Confirm");
                     else
                         g.h.tap(320, 300);
                     g.h.advance(0.3);
                     continue;
                 }
                 if (talk->TalkState == 44 && talk->queuedCount() == 0) return;  // the next tap ends it
                 g.h.tap(320, 568);
                 g.h.advance(0.3);
             }
         },
         [](Game& g, const Between& between) {
             g.h.tap(320, 568);
             between();
         }},
    };
    return all;
}

void PrintTo(const ScreenOperation& operation, std::ostream* out) {
    *out << operation.name;
}

class KillDuringScreenOperation : public ::testing::TestWithParam<ScreenOperation> {};

TEST_P(KillDuringScreenOperation, EveryKillLeavesTheStoreBeforeOrAfterIt) {
    const ScreenOperation& operation = GetParam();
    TempFolder folder;
    harness::Harness h;
    // The children play on file copies of this store.
    h.store().open(":memory:");
    if (!operation.newGame) seedSettledGame(h);
    for (const auto& [k, value] : operation.numbers) h.store().setIntegerForKey(k, value);
    if (operation.seed) operation.seed(h);
    ASSERT_TRUE(h.boot());
    h.advance(2.0);
    h.tap(320.0f, 568.0f);
    h.frames(29);
    Game game{h, *UIManager::getInstance(), *DataManager::get_instance()};
    if (!operation.newGame) {
        ASSERT_NE(h.runningLayer<MainScene>(), nullptr) << "the title did not lead to the hub";
        h.advance(1.0);
    }
    operation.setUp(game);

    const std::string work = folder.file("work.db");
    store_kills::Operations kills;
    kills.path = work;
    kills.reset = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(work + suffix);
        h.store().backupTo(work);
    };
    kills.prepare = [&] {
        store_commits::watch(work);
        rt::KeyValueStore::getInstance().open(work);
    };
    kills.play = [&](const Between& between) { operation.act(game, between); };
    const store_kills::Report report = store_kills::killEverywhere(kills, 20, 99);
    std::printf("%s: %s\n", operation.name, store_kills::summary(report).c_str());
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_TRUE(report.changed) << operation.name << " wrote nothing";
}

INSTANTIATE_TEST_SUITE_P(Operation, KillDuringScreenOperation, ::testing::ValuesIn(operations()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
