// The action behind both buttons of a recipe row: craft an unlocked recipe whose ingredients are
// owned and go to the mini-game, refuse one with missing ingredients, or buy a locked recipe.
#include "application/SoundManager.h"
#include "hub/UIManager.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/ScrollView.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"
#include "state/SimulManager.h"

namespace {
constexpr int kCraftActivity = 1;
constexpr int kOkGoldShort = 1;
constexpr int kOkMaterialsShort = 2;
constexpr int kRecipeCount = 89;
constexpr int kRecipeListStep = 8;
}  // namespace

void UIManager::doCraft(int recipeIndex) {
    if (!data || recipeIndex < 0 || recipeIndex >= kRecipeCount) return;
    const stRecipeInfo& r = data->recipeInfo[recipeIndex];

    if (r.unlocked && r.craftable) {
        SoundManager::PlaySound("sound/button1.wav");
        {
            // The activity, the spent ingredients, the gain and the job land together.
            rt::StoreBatch batch;
            if (simul) simul->doSimul(kCraftActivity);
            data->doCraft(recipeIndex);
            // Ingredients are spent now, so the gain and the job are kept now: a game that ends inside
            // the mini-game loses neither (the next load gives the piece at the lowest grade).
            data->SaveMastery();
            PendingCraft::begin(*data, r.miniGameType, r.rarity, r.resultItemId - 40);
        }
        // Crafted at the recipe list's step without its pointer (the list scrolled past the hint):
        // the craft moves the tutorial on as the pointed craft does, or back from the mini-game the
        // step would wait for a pointer that never comes, with every way on refused.
        if (data->tutorialStep == kRecipeListStep) {
            data->tutorialStep = kRecipeListStep + 1;
            if (tutorialLayer) tutorialLayer->removeAllChildren();
        }
        ChangeScene(kSceneMiniGame);
        return;
    }
    if (r.unlocked) {
        SoundManager::PlaySound("sound/button2.wav");
        rt::log("Material Less");
        okKind = kOkMaterialsShort;
        createOK(noticeLayer);
        return;
    }
    const int mastery = data->smith ? data->smith->mastery : 0;
    if (mastery < r.requiredMastery) return;
    if (r.unlockPrice > data->gold) {
        SoundManager::PlaySound("sound/button2.wav");
        okKind = kOkGoldShort;
        createOK(noticeLayer);
        rt::log("%s Unlock Price Less", r.name.c_str());
        return;
    }
    SoundManager::PlaySound("sound/button1.wav");
    {
        rt::StoreBatch batch;  // the price and the unlock land together
        data->gold -= r.unlockPrice;
        data->SaveGold();
        data->SaveRecipe(recipeIndex);
    }
    if (scrollContainer) scrollContainer->removeAllChildrenWithCleanup(true);
    if (listScrollView) listScrollView->removeFromParentAndCleanup(true);
    listScrollView = nullptr;
    scrollContainer = nullptr;
    docreateSmith(smithCategory - 1);
}
