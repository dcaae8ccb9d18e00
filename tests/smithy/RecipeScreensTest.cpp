// The category box and the recipe list: badges by craftable recipes, the three row states, the
// list's opening offset, ingredient counts, unlocking with enough and too little gold, missing
// materials, the header bubble, the item popup from a row, and a craft that leads to the mini-game
// with its job kept so that a game killed inside the mini-game still gets its piece.
#include <gtest/gtest.h>

#include <string>

#include "application/ItemInfoManager.h"
#include "content/TextFormatter.h"
#include "hub/ActivityScreen.h"
#include "minigame/MiniScene.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "smithy/SmithyFixture.h"
#include "state/PendingCraft.h"
#include "story/TalkManager.h"

namespace smithy_test {
namespace {

// Drives the category box and the recipe list by calling the hub's own functions, mostly
// docreateSmith and doCraft, and checks the results in the scene, in the data manager and in the
// store. Ingredient counts are written to the store and read back into the data manager before a
// list is opened, since the rows are built from there. The category lists hold pointers and are
// sorted again as recipes change, so tests keep a recipe's index rather than its place in a list.
class RecipeScreensTest : public SmithyFixture {
  protected:
    static std::string pictureOf(const rt::MenuItemImage* item) {
        // An item whose normal image is missing or is not a sprite gives an empty name, which
        // matches no picture.
        const auto* normal = dynamic_cast<const rt::Sprite*>(item->getNormalImage());
        return normal ? normal->getPictureName() : std::string();
    }
    // The first unlocked recipe of the category (0..3) whose ingredients are all materials.
    const stRecipeInfo* materialRecipe(int category) const {
        for (const stRecipeInfo* r : data->smithList[category]) {
            if (!r->unlocked) continue;
            bool materials = true;
            // Ids below 40 are materials, and an unused slot's 0 passes as well: 0, 3, 0, 12 is
            // accepted, while a single 41 rules the recipe out.
            for (int id : r->ingredientIds) materials = materials && id < 40;
            if (materials) return r;
        }
        return nullptr;
    }
    // Stores the recipe's ingredient counts (less `short_` of the last one) and rebuilds the items.
    void stockFor(const stRecipeInfo& r, int shortBy = 0) {
        for (int j = 0; j < 4; ++j) {
            if (r.ingredientIds[j] == 0) continue;
            // Only the last slot is made short: a need of 5 with shortBy 1 stores 4, and the other
            // slots get their full count.
            const int count = r.ingredientCounts[j] - (j == 3 ? shortBy : 0);
            game->store().setIntegerForKey(formatText("Item%dNum", {r.ingredientIds[j]}), count);
        }
        // Without this the data manager would go on with the counts it loaded earlier.
        data->SettingItemInfo();
    }
    // Reads the store and not the data manager, so a check through it proves that the value was
    // saved.
    int stored(const std::string& key) { return game->store().getIntegerForKey(key); }
    // The first unlocked material recipe of the category (0..3) stocked for one craft, its list
    // open; its RecipeIndex.
    int openStockedRecipe(int category) {
        // Items, then what can be crafted, then the order of the lists: materialRecipe reads the
        // sorted lists, so they have to be current first.
        data->SettingItemInfo();
        data->CheckRecipe();
        data->SettingRecipeSort();
        const int index = materialRecipe(category)->recipeIndex;
        stockFor(data->recipeInfo[index]);
        ui->docreateSmith(category);
        return index;
    }
    // Buttons (or plates) showing the picture; a button's pressed picture is not counted twice.
    size_t shown(const char* picture) const {
        size_t n = 0;
        // A menu item holds several images under it, and only its normal one counts. A sprite with
        // any other parent is a plate and counts as it is.
        for (rt::Sprite* sprite : game->findByPicture(picture))
            if (!dynamic_cast<rt::MenuItemImage*>(sprite->getParent()) ||
                static_cast<rt::MenuItemImage*>(sprite->getParent())->getNormalImage() == sprite)
                ++n;
        return n;
    }
};

TEST_F(RecipeScreensTest, OnlyCategoriesWithACraftableRecipeWearABadge) {
    enterSmithy();
    data->SettingItemInfo();
    data->CheckRecipe();
    data->SettingRecipeSort();
    const stRecipeInfo* sword = materialRecipe(0);
    ASSERT_NE(sword, nullptr);
    stockFor(*sword);
    // stockFor renews the item counts only, so the badges are right only if opening the box works
    // out again what can be crafted.
    ui->createSmithBox();
    EXPECT_GE(ui->badgeCounts[0], 1);
    std::vector<rt::Sprite*> badges = game->findByPicture("common/notification.png");
    // Each category has its badge node even with nothing to craft. It is then hidden, not left
    // out.
    ASSERT_EQ(badges.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(badges[i]->isVisible(), ui->badgeCounts[i] > 0);
    }
    EXPECT_TRUE(badges[0]->isVisible());
}

TEST_F(RecipeScreensTest, RowsShowUnlockCraftAndProficiencyStatesAndOpenAtTheTop) {
    // Stored before the hub is entered, so that the game loads with this mastery.
    make().store().setIntegerForKey("MASTERY", 202);
    enterSmithy();
    ui->createSmithBox();
    ui->docreateSmith(0);
    game->advance(0.6);
    const std::vector<stRecipeInfo*>& rows = data->smithList[0];
    ASSERT_EQ(ui->recipeListLength, static_cast<int>(rows.size()));
    ASSERT_GE(rows.size(), 3u);
    EXPECT_FALSE(rows.front()->unlocked);
    size_t unlocked = 0;
    for (const stRecipeInfo* r : rows) unlocked += r->unlocked ? 1 : 0;
    EXPECT_EQ(shown("list/button_lock.png"), 1u);
    EXPECT_EQ(shown("list/button_make.png"), unlocked);
    // Just one locked row can be bought, and the other locked ones get the second lock picture.
    // With 8 rows and 3 unlocked that makes 3 craft buttons, 1 purchase button and 8 - 3 - 1 = 4
    // plain locks.
    EXPECT_EQ(shown("list/button_lock2.png"), rows.size() - unlocked - 1);
    EXPECT_TRUE(showsText(formatText("%d", {rows.front()->unlockPrice})));
    ASSERT_NE(ui->listScrollView, nullptr);
    // The offset drops by 378 for each row: 3 rows give 660 - 1134 = -474.
    EXPECT_FLOAT_EQ(ui->listScrollView->getContentOffset().y,
                    660.0f - 378.0f * static_cast<float>(rows.size()));
    // The category is kept one higher than the argument, so docreateSmith(0) leaves 1.
    EXPECT_EQ(ui->smithCategory, 1);
}

TEST_F(RecipeScreensTest, AnIngredientShortOfItsNeedIsRedAndOneThatMeetsItIsNot) {
    enterSmithy();
    data->SettingItemInfo();
    data->CheckRecipe();
    data->SettingRecipeSort();
    const stRecipeInfo* sword = materialRecipe(0);
    ASSERT_NE(sword, nullptr);
    const int index = sword->recipeIndex;
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        stockFor(data->recipeInfo[index], shortBy);
        ui->docreateSmith(0);
        // Fetched again by index after the list is rebuilt, so the amount text looked for is the
        // one now on show.
        const stRecipeInfo& r = data->recipeInfo[index];
        std::vector<rt::Label*> counts = game->findByText(r.ingredientAmounts[3]);
        ASSERT_FALSE(counts.empty());
        const rt::Color4B colour = counts[0]->getTextColor();
        // Compared with shortBy > 0 to check both ways: pure red when one is missing, any other
        // colour when the need is just met.
        EXPECT_EQ(colour.g == 0 && colour.b == 0 && colour.r == 255, shortBy > 0);
        // Closes the list, so that the second round cannot find a label of the first.
        ui->closeSmith();
    }
}

struct UnlockCase {
    const char* name;
    int goldLessPrice;  // gold = price + this
    bool unlocks;
};
// The two cases stand on either side of the limit: with a price of 500, a purse of 500 buys and
// 499 does not.
const UnlockCase kUnlocks[] = {{"ExactlyThePrice", 0, true}, {"OneGoldShort", -1, false}};

class UnlockTest : public RecipeScreensTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, BuysTheCheapestPurchasableRecipeOnlyWithEnoughGold) {
    const UnlockCase& c = GetParam();
    make().store().setIntegerForKey("MASTERY", 202);
    enterSmithy();
    ui->createSmithBox();
    ui->docreateSmith(0);
    const stRecipeInfo* first = data->smithList[0].front();
    ASSERT_FALSE(first->unlocked);
    // Index and price are copied now, because the purchase sorts the list again and its front
    // becomes another recipe.
    const int index = first->recipeIndex;
    const int price = first->unlockPrice;
    data->gold = price + c.goldLessPrice;
    // Saved as well, so that the store's gold starts from this amount and a refusal leaves it at
    // price - 1.
    data->SaveGold();
    const size_t refusals = effectCount("sound/button2.wav");
    ui->doCraft(index);
    // The store counts recipes from 1: index 0 is kept under Recipe1Unlock.
    EXPECT_EQ(stored(formatText("Recipe%dUnlock", {index + 1})), c.unlocks ? 1 : 0);
    EXPECT_EQ(stored("GOLD"), c.unlocks ? 0 : price - 1);
    if (c.unlocks) {
        EXPECT_TRUE(data->recipeInfo[index].unlocked);
        EXPECT_NE(data->smithList[0].front()->recipeIndex, index);  // it stands among the unlocked now
        EXPECT_TRUE(showsText("0"));                                // the header's gold
    } else {
        EXPECT_EQ(effectCount("sound/button2.wav"), refusals + 1);
        // The notice for too little gold is kind 1, the one for missing materials kind 2.
        EXPECT_EQ(ui->okKind, 1);
        EXPECT_TRUE(logged("Unlock Price Less"));
    }
}

INSTANTIATE_TEST_SUITE_P(Gold, UnlockTest, ::testing::ValuesIn(kUnlocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecipeScreensTest, AGreetingLeftOpenUnderCraftItemEndsWithTheHub) {
    enterSmithy();
    const int index = openStockedRecipe(0);
    // Opened after the list, so the greeting is still waiting when the craft leaves the hub. The
    // talk manager outlives the scene, and its state would otherwise reach the next hub.
    greet();
    ui->doCraft(index);
    game->frames(2);
    backToHub();
    expectNoConversationLeft();
}

TEST_F(RecipeScreensTest, ACraftAtTheListsStepWithoutItsPointerMovesTheTutorialOn) {
    enterSmithy();
    // The fixture enters with the tutorial finished, so it is reopened here at the step under
    // test.
    data->tutorialDone = 0;
    data->tutorialStep = 8;  // the list never scrolled far enough for its pointer
    const int index = openStockedRecipe(1);
    ui->doCraft(index);
    EXPECT_EQ(data->tutorialStep, 9) << "as the pointed craft leaves it";
    game->frames(2);
    // Back from the mini-game: the room tab's pointer, and the room tab answers.
    data->backFromMiniGame = 1;
    backToHub();
    // Building the hub shows the next pointer and moves the step from 9 to 10.
    EXPECT_EQ(data->tutorialStep, 10);
    EXPECT_FALSE(visiblePictures(UIManager::kPointerPicture).empty());
    tapTab(kTabRoom);
    game->advance(0.6);
    EXPECT_EQ(ui->mainTab, kTabRoom);
}

TEST_F(RecipeScreensTest, MissingMaterialsRaiseTheNoticeAndChangeNothing) {
    enterSmithy();
    // Opening the list comes before materialRecipe, which reads the category lists. Nothing has
    // been stocked, so the recipe found is not craftable.
    ui->docreateSmith(0);
    const stRecipeInfo* sword = materialRecipe(0);
    ASSERT_NE(sword, nullptr);
    ASSERT_FALSE(sword->craftable);
    const int gold = data->gold;
    ui->doCraft(sword->recipeIndex);
    EXPECT_TRUE(logged("Material Less"));
    EXPECT_EQ(ui->okKind, 2);
    EXPECT_EQ(effectCount("sound/button2.wav"), 1u);
    EXPECT_EQ(data->gold, gold);
    // A refused craft must not leave a job behind, or the next load would hand out a piece nobody
    // paid for.
    EXPECT_FALSE(PendingCraft::isPending());
}

TEST_F(RecipeScreensTest, ACraftSpendsTheIngredientsKeepsTheJobAndLeadsToTheMiniGame) {
    enterSmithy();
    const int index = openStockedRecipe(0);
    const stRecipeInfo& r = data->recipeInfo[index];
    ASSERT_TRUE(r.craftable);
    // Copied before the craft, which raises the value itself.
    const int mastery = data->smith->mastery;
    const int lastIngredient = r.ingredientIds[3];
    ui->doCraft(index);
    // The stock was for exactly one craft, so nothing of the last ingredient may remain.
    EXPECT_EQ(stored(formatText("Item%dNum", {lastIngredient})), 0);
    // A craft gains three times the recipe's value: 5 would add 15.
    EXPECT_EQ(stored("MASTERY"), mastery + 3 * r.masteryValue) << "the gain is stored at once";
    EXPECT_TRUE(PendingCraft::isPending());
    // Pieces are counted from the first gear id, 40: item 40 is piece 0 and item 63 is piece 23.
    EXPECT_EQ(stored(PendingCraft::kItemKey), r.resultItemId - 40);
    EXPECT_EQ(data->miniGameItem, r.resultItemId - 40);
    EXPECT_EQ(data->miniGameType, r.miniGameType);
    EXPECT_EQ(data->miniGameRarity, r.rarity);
    // The change of scene needs frames to take effect before the running scene can be searched.
    game->frames(2);
    bool inMiniGame = false;
    for (rt::Node* child : game->runningScene()->getChildren())
        inMiniGame = inMiniGame || dynamic_cast<MiniScene*>(child) != nullptr;
    EXPECT_TRUE(inMiniGame);
}

TEST_F(RecipeScreensTest, AGameKilledInsideTheMiniGameGetsThePieceAtTheNextLoad) {
    enterSmithy();
    data->SettingItemInfo();
    data->CheckRecipe();
    data->SettingRecipeSort();
    const int index = materialRecipe(0)->recipeIndex;
    stockFor(data->recipeInfo[index]);
    ui->docreateSmith(0);
    // Copied out now, because the data manager that holds the recipe is released below.
    const int piece = data->recipeInfo[index].resultItemId - 40;
    // No frame runs after this, so the mini-game cannot give the piece itself.
    ui->doCraft(index);
    // The process ends here; the next start loads the store afresh.
    DataManager::ReleaseInstance();
    // Loading settles the kept job: the mark is cleared and one piece of the settled grade is
    // added. The fixture's data pointer is stale from here on, so only next is used.
    DataManager* next = DataManager::get_instance();
    EXPECT_FALSE(PendingCraft::isPending());
    EXPECT_EQ(next->getInven(piece, PendingCraft::kSettledGrade), 1);
}

TEST_F(RecipeScreensTest, TheHeaderNumbersExplainThemselvesButNotDuringAConversation) {
    enterSmithy();
    ui->docreateSmith(0);
    game->advance(0.6);
    std::vector<rt::Node*> gold = game->findByTag(191);
    ASSERT_EQ(gold.size(), 1u);
    TalkManager::getInstance()->TalkState = 5;
    // The same node is tapped twice, so only the conversation state can account for the different
    // results.
    game->tap(gold[0]);
    EXPECT_EQ(ui->infoLine1->getString(), "");
    TalkManager::getInstance()->TalkState = 0;
    game->tap(gold[0]);
    // The node's tag is also the row of its title, 191, and the row after it holds the
    // explanation.
    EXPECT_EQ(ui->infoLine1->getString(), ui->labelText(191));
    EXPECT_EQ(ui->infoLine2->getString(), ui->labelText(192));
    EXPECT_EQ(ui->infoBubble->getParent(), ui->bubbleLayer);
}

TEST_F(RecipeScreensTest, AResultIconOpensItsItemPopupOverTheList) {
    enterSmithy();
    ui->docreateSmith(0);
    game->advance(0.6);
    const stRecipeInfo* first = data->smithList[0].front();
    std::vector<rt::Node*> icons = game->findByTag(first->resultItemId);
    rt::Node* icon = nullptr;
    for (rt::Node* n : icons)
        if (dynamic_cast<rt::Sprite*>(n) && game->isReallyVisible(n)) icon = n;
    ASSERT_NE(icon, nullptr);
    game->tap(icon);
    ItemInfoManager* pop = ItemInfoManager::getInstane();
    EXPECT_TRUE(pop->isOpen());
    // The popup must hang on the layer above the list, or the rows would cover it.
    EXPECT_EQ(pop->parent.get(), ui->recipeTopLayer);
    EXPECT_EQ(pop->name, first->name);
}

TEST_F(RecipeScreensTest, AtTheCraftingTutorialStepOnlyArmourOpensAndTheBoxStays) {
    enterSmithy();
    data->tutorialDone = 0;
    data->tutorialStep = 7;
    ui->createSmithBox();
    std::vector<rt::MenuItemImage*> items = game->findAll<rt::MenuItemImage>();
    int enabledCategories = 0;
    for (rt::MenuItemImage* item : items) {
        // The category buttons share one picture, so the enabled ones are counted to show that
        // just one is left open.
        if (pictureOf(item) == "main/talk/button_talkbar1.png" && item->isEnabled()) ++enabledCategories;
        if (pictureOf(item) == "main/talk/button_talkbar_close.png") {
            EXPECT_FALSE(item->isEnabled());
        }
    }
    EXPECT_EQ(enabledCategories, 1);
    EXPECT_EQ(data->tutorialStep, 8);  // the pointer was shown
    // Showing the box moved the step on, so it is put back to ask for closing at the step that
    // forbids it.
    data->tutorialStep = 7;
    ui->closeSmithBox();
    // The badges belong to the box, so finding any shows that it still stands.
    EXPECT_FALSE(game->findByPicture("common/notification.png").empty());
}

}  // namespace
}  // namespace smithy_test
