// From the smithy's Craft Item to the piece in the inventory, for each of the three games: the
// hub's craft stores the job, the game is played, its close button leads back to the hub.
#include <gtest/gtest.h>

#include <string>

#include "MiniFixture.h"
#include "hub/HubFixture.h"
#include "minigame/MiniScene.h"
#include "runtime/ui/Sprite.h"
#include "state/PendingCraft.h"

namespace {

// The type indexes the array directly, with slot 0 blank. GoogleTest takes only non-empty names of
// letters, digits and underscores as a test's suffix.
std::string gameName(int type) {
    const char* names[] = {"", "Sewing", "Leather", "Hammering"};
    return names[type];
}

// HubFixture already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class CraftRoadTest : public hub_test::HubFixture, public ::testing::WithParamInterface<int> {
  protected:
    // The first recipe of the game type made of materials only, made craftable as owning its
    // ingredients makes it.
    int craftableRecipeOf(int type) {
        // Ids up to 39 are materials and 0 is an empty slot, which passes the check too. Stock is
        // set to exactly what the recipe needs, at id - 1. With no match the result is -1, which
        // the test must check before using it as an index.
        for (int index = 0; index < 89; ++index) {
            stRecipeInfo& recipe = data->recipeInfo[index];
            if (recipe.miniGameType != type) continue;
            bool materialsOnly = true;
            for (int id : recipe.ingredientIds) materialsOnly = materialsOnly && id <= 39;
            if (!materialsOnly) continue;
            for (int slot = 0; slot < 4; ++slot)
                if (recipe.ingredientIds[slot] > 0)
                    data->itemInfo[recipe.ingredientIds[slot] - 1].count = recipe.ingredientCounts[slot];
            recipe.unlocked = recipe.craftable = true;
            return index;
        }
        return -1;
    }
    MiniScene* miniScene() const { return game->runningLayer<MiniScene>(); }
    // Taps when the game's own zones say the tap is a Perfect.
    static bool perfectMoment(MiniScene* mini) {
        switch (mini->gameType()) {
            case MiniScene::kSewing:
                return mini->CheckRect(mini->cursor()).intersectsRect(mini->NodeRect(mini->target()));
            case MiniScene::kHammering:
                // Between nodes the list is empty, so this test has to come before front().
                return !mini->liveNodes().empty() &&
                       mini->CheckRect(mini->cursor())
                           .intersectsRect(mini->NodeRect(mini->liveNodes().front()));
            default:
                return false;  // the leather game is left to the scissors' own course
        }
    }
};

TEST_P(CraftRoadTest, CraftPlayAndReturnWithThePiece) {
    const int type = GetParam();
    make().store().setIntegerForKey("MiniTuto1", 4);
    game->store().setIntegerForKey("MiniTuto2", 4);
    game->store().setIntegerForKey("MiniTuto3", 4);
    enterHub();
    const int recipe = craftableRecipeOf(type);
    ASSERT_GE(recipe, 0) << "no recipe of game type " << type;
    // Result ids from 40 up are crafted items, and the inventory counts them from 0: id 43 is item
    // 3.
    const int item = data->recipeInfo[recipe].resultItemId - 40;
    int before[5];
    // The counts are taken before the craft because the end of the test checks the change in each
    // grade, not an absolute number.
    for (int grade = 0; grade < 5; ++grade) before[grade] = data->getInven(item, grade);

    ui->doCraft(recipe);
    EXPECT_TRUE(PendingCraft::isPending());
    game->frames(2);
    MiniScene* mini = miniScene();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->gameType(), type);

    int frames = 0;
    // The tap goes straight to the scene's handler, in the same frame in which the zones overlap,
    // before the next frame moves them apart. The cap of 20000 frames keeps a game that never ends
    // from hanging the run; the assertion after the loop then fails.
    while (mini->isResultPending() && frames++ < 20000) {
        if (mini->gameState() == MiniScene::kPlaying && perfectMoment(mini))
            mini->onTouchBegan(nullptr, nullptr);
        game->frames(1);
    }
    ASSERT_FALSE(mini->isResultPending());
    const int grade = MiniScene::itemGradeFromScore(mini->score());
    // The stored job has to be gone once the result is given, while the game's scene is still up.
    EXPECT_FALSE(PendingCraft::isPending());
    game->advance(0.6);
    EXPECT_EQ(game->picturesOnScreen("info/tier" + std::to_string(grade + 1) + ".png").size(), 1u);
    EXPECT_EQ(game->textsOnScreen(" : " + std::to_string(mini->score()), true).size(), 1u);

    // Exactly one close button is required before front() is tapped.
    auto close = game->picturesOnScreen("hunting/button_hunting_close.png");
    ASSERT_EQ(close.size(), 1u);
    ASSERT_TRUE(game->tap(close.front()));
    game->frames(2);
    EXPECT_EQ(miniScene(), nullptr);
    ASSERT_NE(hubLayer(), nullptr);
    // This reads the store rather than the game state, so the piece must have been saved. Going
    // through all five grades also catches a piece put under the wrong one: for grade 3 only the
    // key ending in _3Num may grow, by 1.
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(
            game->store().getIntegerForKey("Inven" + std::to_string(item) + "_" + std::to_string(g) + "Num"),
            before[g] + (g == grade ? 1 : 0))
            << "grade " << g;
    // The leather game gets no taps from perfectMoment, so its grade isn't held to a minimum.
    if (type != MiniScene::kLeather) {
        EXPECT_GE(grade, 3) << "a Perfect at every chance scores high";
    }
}

INSTANTIATE_TEST_SUITE_P(EachGame, CraftRoadTest,
                         ::testing::Values(MiniScene::kSewing, MiniScene::kLeather, MiniScene::kHammering),
                         [](const ::testing::TestParamInfo<int>& info) { return gameName(info.param); });

}  // namespace
