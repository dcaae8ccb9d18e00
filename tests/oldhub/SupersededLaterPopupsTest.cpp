// The earlier activity screen, lists, equipment and gifts, merchant, smithy and tournament popups
// on a running hub after the set-up.
#include <algorithm>
#include <string>

#include "OldHubFixture.h"
#include "application/ScrollMenu.h"
#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "runtime/platform/Language.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "tournament/TourManager.h"

namespace oldhub_test {
namespace {

using Later = OldHubFixture;

// Activity ids count from 1, so id 5 is simulList[4]. Ids also sort the activities for these
// tests: 1 leads to the smith box and 15 to a visitor's conversation.
constexpr int kPlainActivity = 5;
constexpr int kVisitorActivity = 15;

// The activity screen open with one activity of `seconds` planned in the first slot.
void planActivity(Later& t, int id, int seconds) {
    SimulManager* s = t.old->m_SimulManager;
    s->simulList[id - 1].duration = seconds;
    s->slot[0] = id;
    s->slot[1] = s->slot[2] = 0;
    // Start and end both at 0 mean that nothing is running. This has to be set before doButton
    // builds the screen, or a run left by an earlier step would be taken up again.
    s->startTime = s->endTime = 0;
    t.old->doButton(2);
    // A failed ASSERT leaves this helper alone; the calling test goes on, so its own checks may
    // fail after this one.
    ASSERT_EQ(t.old->m_PopupState, kOldActivity);
    t.old->doSimul(0);
}

// The time left is read from the store, not from a member, so the value can be compared across
// rebuilding, closing and reopening the screen.
int secondsLeft(Later& t) {
    return t.game->store().getIntegerForKey("SimulDelayTime");
}

TEST_F(Later, ActivityCountsDownOnceASecondAcrossARebuild) {
    buildOld();
    planActivity(*this, kPlainActivity, 60);
    EXPECT_EQ(secondsLeft(*this), 60);
    game->advance(1.0);
    EXPECT_EQ(secondsLeft(*this), 59);
    game->advance(1.0);
    EXPECT_FLOAT_EQ(old->m_SimulGauge->getPercentage(), 1.0f);  // 0 -> 1 % over the first second
    // Rebuilding the screen twice within a second starts no second chain.
    old->createSimul(1);
    game->advance(0.4);
    old->createSimul(1);
    game->advance(7.6);
    // Two seconds passed before the rebuilds and 0.4 + 7.6 = 8 after the first of them, so 60 - 10
    // = 50 remain. A second chain of ticks would have taken more away.
    EXPECT_EQ(secondsLeft(*this), 50);
    game->advance(50.0);
    EXPECT_EQ(secondsLeft(*this), 0);
    // Reaching 0 does not finish the activity: start and end times are still set, and it takes one
    // more tick to clear them.
    EXPECT_GT(old->m_SimulManager->endTime, old->m_SimulManager->startTime);
    game->advance(1.0);  // the 61st tick shows the result
    EXPECT_EQ(old->m_SimulManager->endTime, 0);
    // The gauge may be gone once the result is shown; its absence is accepted as full.
    EXPECT_FLOAT_EQ(old->m_SimulGauge ? old->m_SimulGauge->getPercentage() : 100.0f, 100.0f);
}

// The first plain activity (no smith box, no visitor) that has an animation; 0 when none.
int firstAnimatedActivity(const SimulManager& s) {
    // The search begins at 2 to pass over the smith box and stops before the visitor. Since 0 is
    // no valid id, callers must check for it before they use the result as id - 1.
    for (int id = 2; id < kVisitorActivity; ++id)
        if (s.simulList[id - 1].iconKind > 0) return id;
    return 0;
}

// The skeletal animations of the screen: the running activity's, looping while it counts down,
// and the result's, for 2 s, with its skin in the earlier screens' language.
TEST_F(Later, ActivityAndResultAnimationsStandTheirTimeAndPlace) {
    // The suffix is appended to the result's name to form its skin: a second-grade result in
    // Korean plays "cool" with the skin "coolkr".
    struct Device {
        rt::LanguageType language;
        const char* skinSuffix;
    };
    buildOld();
    SimulManager* s = old->m_SimulManager;
    const int animated = firstAnimatedActivity(*s);
    ASSERT_GT(animated, 0);
    for (const Device& device : {Device{rt::LanguageType::KOREAN, "kr"}, Device{rt::LanguageType::JAPANESE, "jp"},
                                 Device{rt::LanguageType::FRENCH, ""}}) {
        SCOPED_TRACE(device.skinSuffix);
        // Set before the activity starts, so the language is already in force when the result's
        // skin is chosen.
        rt::Language::getInstance().setCurrentLanguage(device.language);
        planActivity(*this, animated, 3);
        const float W = old->m_VisibleSize.width, H = old->m_VisibleSize.height;
        // A plain pointer, good just while the activity runs. It is not used again after the clock
        // moves on below, because the end of the count removes the animation.
        rt::SkeletonAnimation* running = old->m_SimulAnimation.get();
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->getParent(), old->m_SimulLayer.get());
        EXPECT_EQ(running->getLocalZOrder(), 11);
        EXPECT_EQ(running->getPosition(), rt::Vec2(W / 2 - 226, 344));
        EXPECT_EQ(running->getSkeletonFile(), "spine/actions.json");
        // The activity's icon name serves twice, as the animation to play and as the skin to wear.
        const std::string& icon = s->simulList[animated - 1].iconName;
        ASSERT_NE(running->getCurrent(), nullptr);
        EXPECT_EQ(running->getCurrent()->animation, icon);
        EXPECT_TRUE(running->getCurrent()->loop);
        EXPECT_EQ(running->getSkin(), icon);

        game->advance(3.5);  // three ticks count the seconds down; it still runs
        EXPECT_NE(old->m_SimulAnimation.get(), nullptr);
        game->advance(0.6);  // the fourth tick ends it and shows the result
        EXPECT_EQ(old->m_SimulAnimation.get(), nullptr);
        // Filters by skeleton file and by parent, so other animations on the running hub do not
        // disturb the counts. It searches afresh at each call, which lets it be used before and
        // after the result goes.
        auto animations = [&](const char* skeleton) {
            std::vector<rt::SkeletonAnimation*> found;
            for (rt::SkeletonAnimation* a : game->findAll<rt::SkeletonAnimation>())
                if (a->getSkeletonFile() == skeleton && a->getParent() == old->m_SimulLayer.get()) found.push_back(a);
            return found;
        };
        EXPECT_TRUE(animations("spine/actions.json").empty());
        const auto results = animations("spine/results.json");
        ASSERT_EQ(results.size(), 1u);
        const char* names[] = {"awesome", "cool", "good", "bad"};
        // Grades count from 1 for "awesome" to 4 for "bad"; a grade of 0 would read before the
        // start of the names, so the test ends here instead.
        ASSERT_GE(s->resultGrade, 1);
        const std::string name = names[s->resultGrade - 1];
        EXPECT_EQ(results[0]->getPosition(), rt::Vec2(W / 2, H / 2 - 80));
        EXPECT_EQ(results[0]->getLocalZOrder(), 8);
        ASSERT_NE(results[0]->getCurrent(), nullptr);
        EXPECT_EQ(results[0]->getCurrent()->animation, name);
        EXPECT_FALSE(results[0]->getCurrent()->loop);
        EXPECT_EQ(results[0]->getSkin(), name + device.skinSuffix);
        // The result appears at about 4.0 s and stands for 2 s. The clock is at 4.1 now, so 1.8
        // more gives 5.9, just before the end, and the 0.3 that follows gives 6.2, just after it.
        game->advance(1.8);
        EXPECT_EQ(animations("spine/results.json").size(), 1u);
        game->advance(0.3);
        EXPECT_TRUE(animations("spine/results.json").empty());
        game->advance(2.5);  // the second sentence, if any, and the buttons again
    }
}

TEST_F(Later, AnActivityLeftMidRunShowsOneAnimationWhenReopenedAndEndsIt) {
    buildOld();
    SimulManager* s = old->m_SimulManager;
    const int animated = firstAnimatedActivity(*s);
    ASSERT_GT(animated, 0);
    planActivity(*this, animated, 4);
    // One tick has passed, so about 3 of the 4 seconds are left when the screen is closed.
    game->advance(1.5);
    old->doClosePop();  // 14 -> 0: the screen fades away with its animation
    game->advance(2.0);
    EXPECT_EQ(old->m_SimulAnimation.get(), nullptr);
    old->doButton(2);
    // Counts over the whole game and not just the activity layer, so an animation left over from
    // the first opening would make the number 2.
    const auto actions = [&] {
        size_t n = 0;
        for (rt::SkeletonAnimation* a : game->findAll<rt::SkeletonAnimation>())
            n += a->getSkeletonFile() == "spine/actions.json";
        return n;
    };
    EXPECT_EQ(actions(), 1u);
    // Three ticks use up the seconds left and a fourth ends the activity, so 4.5 s is enough with
    // a little to spare.
    game->advance(4.5);  // the count resumes where it stood and ends
    EXPECT_EQ(actions(), 0u);
    EXPECT_EQ(s->endTime, 0);
}

TEST_F(Later, TheTickStopsOutsideTheActivityScreen) {
    buildOld();
    planActivity(*this, kPlainActivity, 30);
    game->advance(2.0);
    // Read directly before closing. The three seconds that pass afterwards must not change it, as
    // the count belongs to the open screen and not to the clock.
    const int left = secondsLeft(*this);
    old->doClosePop();  // 14 -> 0
    game->advance(3.0);
    EXPECT_EQ(secondsLeft(*this), left - 0);
}

TEST_F(Later, AVisitorActivityEndsWhenItsConversationEnds) {
    buildOld();
    planActivity(*this, kVisitorActivity, 2);
    // Two ticks count the seconds down and the third, at about 3 s, opens the conversation in
    // place of the result.
    game->advance(3.1);
    EXPECT_EQ(talk->TalkState, 28);
    // The activity still counts as running while the visitor talks; its times are cleared after
    // the conversation's nodes are released.
    EXPECT_GT(old->m_SimulManager->endTime, 0);
    talk->releaseNodes();
    game->advance(0.5);
    EXPECT_EQ(old->m_SimulManager->endTime, 0);
    EXPECT_EQ(old->m_SimulManager->startTime, 0);
}

TEST_F(Later, OneOrTwoPlannedActivitiesCentreTheirButtons) {
    buildOld();
    SimulManager* s = old->m_SimulManager;
    const float W = old->m_VisibleSize.width;
    // With both times at 0 the screen is built for planning, not for a running activity.
    s->startTime = s->endTime = 0;
    s->slot[0] = 3, s->slot[1] = 0, s->slot[2] = 0;
    old->createSimul(1);
    // A single button stands in the middle. Two stand 214 to either side of it, at 106 and 534 on
    // a width of 640, and the buttons without an activity are hidden, not removed.
    EXPECT_FLOAT_EQ(old->m_SimulButton[0]->getPositionX(), W / 2);
    EXPECT_FALSE(old->m_SimulButton[1]->isVisible());
    s->slot[1] = 4;
    old->createSimul(1);
    EXPECT_FLOAT_EQ(old->m_SimulButton[0]->getPositionX(), W / 2 - 214);
    EXPECT_FLOAT_EQ(old->m_SimulButton[1]->getPositionX(), W / 2 + 214);
    EXPECT_FALSE(old->m_SimulButton[2]->isVisible());
}

TEST_F(Later, StockBarShowsMaterialsBlueWhileTheirToolRunsAndOnlyGoodsInStock) {
    buildOld();
    SimulManager* s = old->m_SimulManager;
    s->goodsCount[0] = 17;  // wood, sped by tool timer 3
    // The counts 17 and 18 differ so that each label can be found by its text alone.
    s->goodsCount[1] = 18;
    s->toolMinutes[2] = 5;
    s->toolMinutes[0] = 0;
    // Goods g is kept at goodsCount[g + 2], behind the entries for materials, so goods 4 is
    // goodsCount[6]. It alone gets stock, and so its icon alone is looked for as present.
    for (int g = 1; g <= 10; ++g) s->goodsCount[g + 2] = g == 4 ? 2 : 0;
    old->createSimul(1);
    const auto wood = game->findByText("17");
    const auto iron = game->findByText("18");
    ASSERT_FALSE(wood.empty());
    ASSERT_FALSE(iron.empty());
    EXPECT_EQ(wood.back()->getColor(), rt::Color3B(0, 0, 255));
    EXPECT_NE(iron.back()->getColor(), rt::Color3B(0, 0, 255));
    EXPECT_FALSE(game->findByPicture("simul/icon_sell4.png").empty());
    EXPECT_TRUE(game->findByPicture("simul/icon_sell3.png").empty());
}

// Content height is pitch times rows plus extra, and the scroll offset is offsetBase less pitch
// times rows. For 23 weapon recipes that gives 378 * 23 + 30 = 8724 and 660 - 8694 = -8034, which
// is the view's 690 less the content.
struct ListCase {
    const char* name;
    int state;
    int category;
    float pitch, extra, view, offsetBase;
};

// Recipe counts are fixed by category, while equipment and gifts follow the lists in the game
// data, so the expected geometry adapts to what is owned.
int rowsOf(Later& t, const ListCase& c) {
    if (c.state == kOldRecipes) return c.category == 4 ? 20 : 23;
    if (c.state == kOldEquip) return static_cast<int>(t.data->swordList.size());
    if (c.state == kOldGift) return static_cast<int>(t.data->giftList.size());
    return TourManager::kLeagueCount;
}

TEST_F(Later, ListsTakeTheirGeometryAndReplaceTheirView) {
    buildOld();
    const ListCase cases[] = {
        {"recipes, weapons", kOldRecipes, 1, 378, 30, 690, 660},
        {"recipes, other items", kOldRecipes, 4, 378, 30, 690, 660},
        {"equipment", kOldEquip, 0, 270, 0, 790, 810},
        {"gifts", kOldGift, 0, 270, 53, 843, 810},
        {"leagues", kOldLeagues, 0, 170, 53, 630, 577},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        old->m_PopupState = c.state;
        old->m_SmithCategory = c.category;
        // Kind 1 makes the equipment list show swords, which is the list rowsOf counts; another
        // kind here would need another row count.
        old->m_EquipKind = 1;
        old->createScroll();
        old->createScroll();
        const int n = rowsOf(*this, c);
        ASSERT_TRUE(old->m_ScrollView && old->m_ScrollLayer);
        EXPECT_FLOAT_EQ(old->m_ScrollLayer->getContentSize().height, c.pitch * n + c.extra);
        EXPECT_FLOAT_EQ(old->m_ScrollView->getViewSize().height, c.view);
        EXPECT_FLOAT_EQ(old->m_ScrollView->getPositionY(), 120.0f);
        EXPECT_FLOAT_EQ(old->m_ScrollView->getContentOffset().y, c.offsetBase - c.pitch * n);
        // createScroll ran twice for each case, so one scroll view among the children shows that
        // the second call removed the first one's view.
        int views = 0;
        for (rt::Node* child : old->getChildren()) views += dynamic_cast<rt::ScrollView*>(child) ? 1 : 0;
        EXPECT_EQ(views, 1);
        // Every row button, the smithy's ingredients among them, is in the clipped menu.
        for (auto* item : game->findAll<rt::MenuItemImage>())
            if (item->getParent() && item->getParent()->getParent() == old->m_ScrollLayer.get()) {
                EXPECT_NE(dynamic_cast<ScrollMenu*>(item->getParent()), nullptr);
            }
    }
}

TEST_F(Later, OnlyUnlockedLeaguesTakeTouches) {
    buildOld();
    // The unlock value is the index of the highest open league, so n opens n + 1 leagues: 0 leaves
    // one open and 5 opens six.
    const int cases[][2] = {{0, 1}, {2, 3}, {5, 6}};
    for (const auto& c : cases) {
        old->m_TourManager->unlockLeague = c[0];
        old->m_PopupState = kOldLeagues;
        old->createScroll();
        int enabled = 0;
        // The menu may hold children that are not items; the cast leaves them out of the count.
        for (rt::Node* n : old->m_ScrollMenu->getChildren())
            if (auto* item = dynamic_cast<rt::MenuItem*>(n)) enabled += item->isEnabled() ? 1 : 0;
        EXPECT_EQ(enabled, c[1]) << c[0];
    }
}

TEST_F(Later, MerchantOffersDistinctDrawsAtTheirPrices) {
    buildOld();
    // Ground 1 corresponds to row 0 of the stage item table, which is read below to find what the
    // merchant may offer.
    data->hunt->ground = 1;
    old->createShop();
    ASSERT_EQ(old->m_ShopOffers, 3);
    // Gathers the items of that row. A cell of 0 is an empty place, not an item, so it is left
    // out.
    std::vector<int> stageOne;
    for (int cell = 0; cell < 10; ++cell)
        if (int id = g_StageItemData.number(0, cell)) stageOne.push_back(id);
    for (int k = 0; k < 3; ++k) {
        const int m = old->m_ShopPick[k];
        EXPECT_NE(std::find(stageOne.begin(), stageOne.end(), m), stageOne.end()) << m;
        // Item numbers count from 1, hence row m - 1. The price is two and a half times the
        // table's value with the fraction cut off, not rounded.
        EXPECT_EQ(old->m_ShopPrice[k], static_cast<int>(2.5 * g_MonsterItemData.number(m - 1, 1)));
    }
    EXPECT_NE(old->m_ShopPick[0], old->m_ShopPick[1]);
    EXPECT_NE(old->m_ShopPick[1], old->m_ShopPick[2]);
    EXPECT_NE(old->m_ShopPick[0], old->m_ShopPick[2]);
    // The product is 2417.5, so this fixes the cut: rounding up would give 2418.
    EXPECT_EQ(static_cast<int>(2.5 * 967), 2417);
}

TEST_F(Later, MerchantWithNoGroundReachedOffersNothing) {
    buildOld();
    data->hunt->ground = 0;
    // Here doCloudSave is the way to the merchant. The popup that follows opens from there even
    // with no offers, and closing it leads back to the merchant, whereas the same call from
    // kOldNone is ignored.
    old->doCloudSave();
    EXPECT_EQ(old->m_ShopOffers, 0);
    EXPECT_TRUE(game->findByPicture("merchant/merchant_list_bg.png").empty());
    old->doShopPop();
    EXPECT_EQ(old->m_PopupState, kOldShopPop);
    old->doClosePop();
    EXPECT_EQ(old->m_PopupState, kOldShop);
    old->m_PopupState = kOldNone;
    old->doShopPop();
    EXPECT_EQ(old->m_PopupState, kOldNone);
}

// The first locked recipe whose unlock value is `value`, -1 when none.
int lockedRecipeOf(DataManager* d, int value) {
    // Recipes that are already unlocked or can already be crafted are passed over. The value
    // looked for is held in requiredMastery, and the unlocking test uses it as the price in gold.
    for (int r = 0; r < 89; ++r)
        if (!d->recipeInfo[r].unlocked && !d->recipeInfo[r].craftable && d->recipeInfo[r].requiredMastery == value)
            return r;
    return -1;
}

TEST_F(Later, UnlockingARecipeStoresItsKeyByRecipeNumberAndTakesTheGold) {
    buildOld();
    const int r = lockedRecipeOf(data, 202);
    ASSERT_GE(r, 0);
    // The failing case comes first because the second one unlocks the recipe for good. With 150
    // gold the price of 202 is out of reach and nothing changes; with 1000 the recipe opens and
    // 798 is left.
    const struct {
        int gold;
        bool unlocks;
    } cases[] = {{150, false}, {1000, true}};
    for (const auto& c : cases) {
        data->gold = c.gold;
        // The member and the store are brought to the same amount before the purchase, so neither
        // holds gold from the case before.
        data->SaveGold();
        old->doSmithType(r);
        EXPECT_EQ(data->recipeInfo[r].unlocked, c.unlocks);
        // Recipes are indexed from 0 in memory and numbered from 1 in the key, so index 0 is
        // stored as "Recipe1Unlock".
        EXPECT_EQ(game->store().getIntegerForKey("Recipe" + std::to_string(r + 1) + "Unlock"), c.unlocks ? 1 : 0);
        EXPECT_EQ(data->gold, c.unlocks ? c.gold - 202 : c.gold);
    }
    EXPECT_EQ(old->m_Text[1], std::to_string(data->gold));
}

TEST_F(Later, SmithyOpensFromTheBoxOnly) {
    buildOld();
    old->doSmith();
    EXPECT_EQ(old->m_PopupState, kOldNone);
    // The box is set up by hand, state first and then its layer, since doSmith goes by the state
    // and does nothing from kOldNone. Closing the recipes later returns to this box, not to the
    // plain hub.
    old->m_PopupState = kOldSmithBox;
    old->createSmithBox();
    old->doSmith();
    EXPECT_EQ(old->m_PopupState, kOldRecipes);
    EXPECT_EQ(old->m_SmithRowCount, 23);
    EXPECT_TRUE(logged("SBox"));
    old->doClosePop();
    EXPECT_EQ(old->m_PopupState, kOldSmithBox);
}

TEST_F(Later, EquipmentAndGiftsOpenFromATalkChoiceOnly) {
    buildOld();
    for (int wrong : {kOldNone, kOldTalkBox}) {
        old->m_PopupState = wrong;
        old->doChangeEquip();
        old->doGift();
        EXPECT_EQ(old->m_PopupState, wrong);
    }
    old->m_PopupState = kOldTalkChoice;
    // A value other than 1 is set on purpose, to show that opening the equipment starts again at
    // the first kind.
    old->m_EquipKind = 3;
    old->doChangeEquip();
    EXPECT_EQ(old->m_PopupState, kOldEquip);
    EXPECT_EQ(old->m_EquipKind, 1);
    ASSERT_TRUE(old->m_EquipCloseItem);
    // A second build replaces the list layer with its close item.
    rt::Layer* first = old->m_EquipListLayer.get();
    old->createEquip();
    EXPECT_NE(old->m_EquipListLayer.get(), first);
    int listLayers = 0;
    for (rt::Node* child : old->getChildren()) listLayers += child == first ? 1 : 0;
    EXPECT_EQ(listLayers, 0);
    old->m_PopupState = kOldTalkChoice;
    old->doGift();
    EXPECT_EQ(old->m_PopupState, kOldGift);
}

TEST_F(Later, PuttingOnArmourStoresItsNumberWithinTheKind) {
    buildOld();
    // The inventory index counts from 0 over all equipment, so 30 is equipment number 31. As
    // armour that is 31 - 23 = 8, the number stored under "Armor", while m_LastArmor keeps 31. The
    // 2 comes back as the stored grade.
    data->setInven(30, 2, 1);
    // Refreshes the item lists after the inventory has changed; without it the search below could
    // miss the new armour.
    data->SettingItemInfo();
    old->m_PopupState = kOldTalkChoice;
    old->doChangeEquip();
    // The kind is chosen after doChangeEquip, since opening the screen sets it back to 1.
    old->m_EquipKind = 2;
    old->createScroll();
    int position = -1;
    // doEquipType takes a position in the list on show, not an item number, so the armour's place
    // has to be looked up first.
    for (size_t i = 0; i < data->armorList.size(); ++i)
        if (data->armorList[i]->invenIndex == 30) position = static_cast<int>(i);
    ASSERT_GE(position, 0);
    old->doEquipType(position);
    EXPECT_EQ(game->store().getIntegerForKey("Armor"), 8);
    EXPECT_EQ(game->store().getIntegerForKey("ArmorGrade"), 2);
    EXPECT_EQ(old->m_LastArmor, 31);
}

TEST_F(Later, TournamentPopupsDriveTheLiveLeagueManager) {
    buildOld();
    TourManager* tour = old->m_TourManager;
    // The popups hold the shared manager, so entering and leaving a league here changes the state
    // that the rest of the game sees.
    ASSERT_EQ(tour, TourManager::get_instance());
    old->doBattle();
    EXPECT_EQ(old->m_PopupState, kOldNone);
    old->m_PopupState = kOldTalkChoice;
    old->doBattle();
    EXPECT_EQ(old->m_PopupState, kOldLeagues);
    EXPECT_EQ(old->m_LeagueCount, TourManager::kLeagueCount);
    // With no gold at all, league 1 still opens and the amount stays at 0.
    data->gold = 0;
    data->SaveGold();
    old->doLeague(1);
    EXPECT_EQ(old->m_PopupState, kOldNewBracket);
    EXPECT_EQ(tour->currentLeague, 1);
    EXPECT_EQ(tour->chara[0].name, data->knight->name);
    EXPECT_EQ(data->gold, 0);
    // The list stays underneath the new bracket, so its close button is switched off until the
    // bracket is closed. That keeps touches for the popup on top.
    EXPECT_FALSE(old->m_TourCloseItem->isEnabled());
    EXPECT_FALSE(game->findByPicture("tournament/button_fall.png").empty());
    old->doLeague(2);  // only from the league list
    EXPECT_EQ(tour->currentLeague, 1);
    old->doClosePop();
    EXPECT_EQ(old->m_PopupState, kOldLeagues);
    // Closing a bracket that has just been drawn gives up the league again, so the list can be
    // used for another choice.
    EXPECT_EQ(tour->currentLeague, 0);
    EXPECT_TRUE(old->m_TourCloseItem->isEnabled());
    // A league in play opens its bracket from anywhere and draws its lines after 0.85 s.
    tour->setLeague(2);
    old->doLeagueContinue();
    EXPECT_EQ(old->m_PopupState, kOldBracketInPlay);
    // Waits past the delayed drawing of the lines. Closing then goes straight to kOldNone, not to
    // the list, because this bracket was not opened from it.
    game->advance(1.5);
    old->doClosePop();
    EXPECT_EQ(old->m_PopupState, kOldNone);
}

TEST_F(Later, EveryLaterPopupOpensAndClosesCleanly) {
    seedHunt(2, 900);
    buildOld();
    // Closes step by step, since a popup may lead back to the one beneath it. The limit of four
    // keeps a popup that will not close from looping for ever; the check at the end would then
    // report it.
    auto closeAll = [&] {
        for (int i = 0; i < 4 && old->m_PopupState != kOldNone; ++i) {
            old->doClosePop();
            game->advance(0.6);
        }
        talk->releaseNodes();
        old->setTouch();
    };
    data->hunt->ground = 2;
    old->doCloudSave();
    game->advance(0.6);
    old->doShopPop();
    game->advance(0.6);
    closeAll();
    // Equipment, gifts and leagues open just from a talk choice, so that state is set by hand
    // before each of them.
    old->m_PopupState = kOldTalkChoice;
    old->doChangeEquip();
    game->advance(0.6);
    old->doEquipType(0);
    closeAll();
    old->m_PopupState = kOldTalkChoice;
    old->doGift();
    game->advance(0.6);
    old->doGiftType(0);
    closeAll();
    old->m_PopupState = kOldTalkChoice;
    old->doBattle();
    game->advance(0.6);
    old->doLeague(1);
    game->advance(2.0);
    closeAll();
    old->doButton(2);
    // Activity 1 is put in the first slot because starting it leads to the smith box, from which
    // the smithy can be opened.
    old->m_SimulManager->slot[0] = 1;
    old->doSimul(0);  // the smith box
    game->advance(0.6);
    old->doSmith();
    game->advance(0.6);
    old->doSmithType(0);
    closeAll();
    planActivity(*this, kPlainActivity, 2);
    // Covers the two counted seconds, the tick that ends the activity and the two seconds its
    // result stands.
    game->advance(5.0);
    closeAll();
    // One more second lets delayed actions run after everything is closed, so one that still
    // reaches for a removed popup would show up here.
    game->advance(1.0);
    EXPECT_EQ(old->m_PopupState, kOldNone);
}

}  // namespace
}  // namespace oldhub_test
