// The earlier hub frame on a running hub: its set-up, the figure's part setters and change
// operations, the menu bar and its tabs, and the scene change.
#include <string>

#include "OldHubFixture.h"
#include "content/ItemTables.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"
#include "state/GameData.h"

namespace oldhub_test {
namespace {

using Frame = OldHubFixture;

// setUp is called three times here: once through the fixture, once more on the same layer, and
// once with null. The second call must hand back the hub already built and the third must return
// null, so callers may repeat the set-up without first checking whether it has run.
TEST_F(Frame, SetUpBuildsEveryLayerCoverAndStatusBarOnce) {
    const int madeBefore = SupersededHub::instancesMade();  // counted for the whole process
    buildOld();
    const rt::WeakPtr<rt::Layer>* layers[] = {
        &old->m_BGLayer,       &old->m_KnightLayer,    &old->m_MainLayer,      &old->m_OptionLayer,
        &old->m_TalkLayer,     &old->m_TalkBoxLayer,   &old->m_EquipLayer,     &old->m_GiftLayer,
        &old->m_ShopLayer,     &old->m_ShopPopLayer,   &old->m_SmithLayer,     &old->m_SmithBoxLayer,
        &old->m_DiaryLayer,    &old->m_TourLayer,      &old->m_SmithInfoLayer, &old->m_EquipListLayer,
        &old->m_GiftListLayer, &old->m_TourListLayer,  &old->m_TourBracketLayer, &old->m_SimulLayer,
        &old->m_SimulTalkLayer};
    // These are weak pointers, so a true value means that something else, such as the node tree,
    // still owns the layer after the set-up has returned.
    for (const auto* layer : layers) EXPECT_TRUE(*layer);
    // The main layer is not a new one: it is the running hub's own child layer, so whatever is put
    // on it lands on the live screen.
    EXPECT_EQ(old->m_MainLayer.get(), hubLayer()->getChildLayer());
    EXPECT_TRUE(old->m_FadeCover);
    EXPECT_TRUE(old->m_LevelLabel && old->m_ExpLabel && old->m_GoldLabel && old->m_ExpBar);
    EXPECT_TRUE(old->m_Dimmer && old->m_RoomBG && old->m_OptionButton);
    EXPECT_TRUE(old->m_TalkManager && old->m_SimulManager);
    for (int i = 0; i < SupersededHub::kTabCount; ++i) EXPECT_TRUE(old->m_MenuButton[i] && old->m_MenuLabel[i]);
    EXPECT_TRUE(logged("MAINSCENE_BG"));
    EXPECT_TRUE(logged("MAINSCENE_UI"));
    EXPECT_EQ(SupersededHub::setUp(hubLayer()), old);
    // The difference covers both calls on the real layer, so 1 shows that the second one made no
    // further instance.
    EXPECT_EQ(SupersededHub::instancesMade() - madeBefore, 1);
    EXPECT_EQ(SupersededHub::setUp(nullptr), nullptr);
}

// The menu bar's last step hands its layer to the interface layer, which puts its status bar on
// the menu bar; a hub that already holds the interface layer keeps it as it is.
TEST_F(Frame, MenuBarHandsItsLayerToAnInterfaceLayerNoHubHolds) {
    // Counts the name plates whose direct parent is the given layer; plates elsewhere on the hub
    // are found by the same picture but add 0.
    auto statusBarsOn = [&](rt::Node* layer) {
        size_t n = 0;
        for (rt::Sprite* plate : game->findByPicture("main/bar_main_name.png")) n += plate->getParent() == layer;
        return n;
    };
    // A dimmer is recognised by two marks together, local order 20 and the colour layer type, so
    // another kind of node at the same order is not counted.
    auto dimmersOn = [&](rt::Node* layer) {
        size_t n = 0;
        for (rt::Node* child : layer->getChildren())
            n += child->getLocalZOrder() == 20 && dynamic_cast<rt::ColorLayer*>(child) != nullptr;
        return n;
    };
    struct Case {
        const char* name;
        bool heldByTheHub;
        size_t statusBars;
    };
    for (const Case& c : {Case{"held by the running hub", true, 0}, Case{"held by no hub", false, 1}}) {
        SCOPED_TRACE(c.name);
        // Entering and setting up are separate steps here because hostLayer has to be cleared
        // between them for the second case.
        enterHub();
        rt::Layer* main = hubLayer()->getChildLayer();
        // Taken before the set-up so that line-up with the later menu bar can be judged. It is
        // compared by address alone, which works whether or not the first menu bar still exists.
        rt::Layer* menuBar = ui->menuBarLayer;
        if (!c.heldByTheHub) ui->hostLayer = nullptr;
        old = SupersededHub::setUp(hubLayer());
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(ui->hostLayer, main);
        // Taking over an unheld interface layer brings one more dimmer onto the main layer, hence
        // 2 instead of 1. The same case also replaces the menu bar and puts one status bar on it.
        EXPECT_EQ(dimmersOn(main), c.heldByTheHub ? 1u : 2u);
        EXPECT_EQ(ui->menuBarLayer == menuBar, c.heldByTheHub);
        EXPECT_EQ(statusBarsOn(ui->menuBarLayer), c.statusBars);
        // Ends the hub so that the next case starts afresh. The test framework calls TearDown
        // again after the body, so it has to bear being run twice, and enterHub has to work with
        // no SetUp in between.
        TearDown();
    }
}

TEST_F(Frame, ATouchOnTheHubClearsTheMovedMark) {
    buildOld();
    hubLayer()->m_TouchMoved = true;
    game->tap(320.0f, 568.0f);
    EXPECT_FALSE(hubLayer()->m_TouchMoved);
}

// The home position is the reference for the away test below: the body stands 25 left of the
// middle and the touch rectangle is 950 wide. Tab pictures count from 1 and labels from 0, so the
// first tab is on1 with label 0.
TEST_F(Frame, FigureAtHomeHasTouchRectAndFirstTabLit) {
    buildOld();
    const float w = old->m_VisibleSize.width;
    EXPECT_EQ(old->m_KnightAway, 0);
    EXPECT_FLOAT_EQ(old->m_KnightBody->getPositionX(), w / 2 - 25);
    EXPECT_FLOAT_EQ(old->m_KnightRect.size.width, 950.0f);
    EXPECT_FALSE(game->findByPicture("main/botton_mainmenu_on1.png").empty());
    EXPECT_EQ(old->m_MenuLabel[0]->getColor(), rt::Color3B(255, 225, 175));
}

TEST_F(Frame, FigureAwayStandsAScreenLeftWithNoTouchRect) {
    seedHunt(10, 600);  // within ground 10's own length, so it is not taken as a clock jump
    buildOld();
    const float w = old->m_VisibleSize.width;
    ASSERT_EQ(old->m_KnightAway, 1);
    // Each part keeps its own offset from the middle and is moved by exactly one screen width.
    // With a width of 640 the body would stand at 295 at home and at -345 here.
    EXPECT_FLOAT_EQ(old->m_KnightBody->getPositionX(), w / 2 - 25 - w);
    EXPECT_FLOAT_EQ(old->m_KnightSword->getPositionX(), w / 2 - 118 - w);
    EXPECT_FLOAT_EQ(old->m_KnightHair->getPositionX(), w / 2 - 38 - w);
    EXPECT_FLOAT_EQ(old->m_KnightRect.size.width, 0.0f);
    EXPECT_FLOAT_EQ(old->m_KnightRect.size.height, 0.0f);
}

// Number 0 stands for the base picture with both stats 0; any other number counts from 1 within
// its kind.
struct SetterCase {
    int kind;  // 1 sword, 2 armour, 3 helmet
    int number;
    const char* picture;
};

TEST_F(Frame, PartSettersTakeBaseOrNumberedPicturesAndStats) {
    buildOld();
    // The setters receive just a number, so the grades are stored first; the expected stats below
    // are worked out with these same three grades.
    game->store().setIntegerForKey("SwordGrade", 2);
    game->store().setIntegerForKey("ArmorGrade", 4);
    game->store().setIntegerForKey("HelmetGrade", 1);
    const SetterCase cases[] = {
        {1, 0, "main/character/base_sword.png"},     {1, 5, "main/character/sword/sword5.png"},
        {2, 0, "main/character/base_hand_armor.png"}, {2, 7, "main/character/armor/hand_armor7.png"},
        {3, 0, "main/character/base_backhair.png"},  {3, 23, "main/character/helmet/back_helmet23.png"},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(std::string(c.picture));
        int first = 0, second = 0;
        if (c.kind == 1) {
            old->setSword(c.number);
            first = old->m_SwordAtk, second = old->m_SwordSpd;
        } else if (c.kind == 2) {
            old->setArmor(c.number);
            first = old->m_ArmorDef, second = old->m_ArmorHp;
        } else {
            old->setHelmet(c.number);
            first = old->m_HelmetHp, second = old->m_HelmetCri;
        }
        EXPECT_FALSE(game->findByPicture(c.picture).empty());
        const auto& table = c.kind == 1 ? g_WeaponData : c.kind == 2 ? g_ArmorData : g_HelmetData;
        const int grade = c.kind == 1 ? 2 : c.kind == 2 ? 4 : 1;
        // Item numbers start at 1 and table rows at 0: sword 5 reads row 4, column 1, at grade 2.
        // The test for 0 must come first, since number 0 would otherwise ask for row -1.
        EXPECT_EQ(first, c.number == 0 ? 0 : GameData::ItemStat(table.number(c.number - 1, 1), grade));
        EXPECT_EQ(second, c.number == 0 ? 0 : GameData::ItemStat(table.number(c.number - 1, 2), grade));
    }
}

// The equipment number runs on across the kinds while the stored one starts again at 1 in each.
// Armour 24 is stored as 24 - 23 = 1, armour 46 as 23, and helmet 47 as 47 - 46 = 1; 0 takes the
// piece off and stays 0.
struct ChangeCase {
    int kind;
    int equipment;
    const char* key;
    int stored;
};

TEST_F(Frame, ChangeOperationsStoreTheKindsNumberAndSwapPictures) {
    buildOld();
    const ChangeCase cases[] = {
        {1, 3, "Sword", 3},   {1, 0, "Sword", 0},   {2, 24, "Armor", 1},  {2, 46, "Armor", 23},
        {2, 0, "Armor", 0},   {3, 47, "Helmet", 1}, {3, 0, "Helmet", 0},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.equipment));
        if (c.kind == 1) old->ChangeSword(c.equipment);
        if (c.kind == 2) old->ChangeArmor(c.equipment);
        if (c.kind == 3) old->ChangeHelmet(c.equipment);
        EXPECT_EQ(game->store().getIntegerForKey(c.key), c.stored);
    }
    old->ChangeArmor(24);
    // Row 0 belongs to armour 1, which is what equipment number 24 becomes. The stat is expected
    // at grade 0, as this test stores no grade of its own.
    EXPECT_EQ(old->m_ArmorDef, GameData::ItemStat(g_ArmorData.number(0, 1), 0));
    // Unlike the stored key, this member keeps the running number across the kinds.
    EXPECT_EQ(old->m_LastArmor, 24);
    EXPECT_FALSE(game->findByPicture("main/character/armor/armor1.png").empty());
    old->ChangeArmor(0);
    EXPECT_EQ(old->m_ArmorDef, 0);
    EXPECT_EQ(old->m_ArmorHp, 0);
}

TEST_F(Frame, ButtonStatesFollowTheStoredSwitch) {
    buildOld();
    // Each pair is the switch value and the button state it must give. Just 1 leads to state 2;
    // the value 2 is treated like 0 and gives state 1.
    const int cases[][2] = {{1, 2}, {0, 1}, {2, 1}};
    for (const auto& c : cases) {
        old->setBGM(c[0]);
        old->setSound(c[0]);
        EXPECT_EQ(old->m_BGMButtonState, c[1]);
        EXPECT_EQ(old->m_SoundButtonState, c[1]);
    }
}

TEST_F(Frame, HighlightLightsOneButton) {
    buildOld();
    old->setMainButton(1);
    EXPECT_EQ(old->m_MenuLabel[1]->getColor(), rt::Color3B(255, 225, 175));
    // The first tab is lit by the set-up, so its darker colour here shows that lighting one button
    // also puts out the one lit before.
    EXPECT_EQ(old->m_MenuLabel[0]->getColor(), rt::Color3B(168, 122, 51));
    EXPECT_FALSE(game->findByPicture("main/botton_mainmenu_on2.png").empty());
}

TEST_F(Frame, TabsActOnlyWithNoPopupOpen) {
    buildOld();
    old->m_PopupState = kOldOption;
    old->doButton(2);
    EXPECT_EQ(old->m_PopupState, kOldOption);
    // The tab is still the one from the set-up: a press refused because of an open popup does not
    // even record the tab.
    EXPECT_EQ(old->m_MainTab, 1);
    old->m_PopupState = kOldNone;
    // The diary tab with no hunt stage does nothing.
    old->doButton(4);
    EXPECT_EQ(old->m_PopupState, kOldNone);
    // With no popup in the way the tab is recorded, although the diary itself has nothing to open.
    EXPECT_EQ(old->m_MainTab, 4);
    old->doButton(2);
    EXPECT_EQ(old->m_PopupState, kOldActivity);
    EXPECT_GT(childrenOf(old->m_SimulLayer), 0u);
    // The menu bar fades out rather than vanishing, so its opacity is read after the fade has had
    // time to end.
    game->advance(0.6);
    EXPECT_EQ(ui->menuBarLayer->getOpacity(), 0);
}

TEST_F(Frame, HuntTabLeavesForTheHuntAfterHalfASecond) {
    buildOld();
    old->doButton(3);
    // The state changes at once, before the hub goes, so the half second of waiting already counts
    // as leaving.
    EXPECT_EQ(old->m_PopupState, kOldLeaving);
    game->advance(0.7);
    // The hub is gone by now, so old must not be used after this point.
    EXPECT_EQ(hubLayer(), nullptr);
}

TEST_F(Frame, AnUnknownSceneCodeStopsTheTickAndStays) {
    buildOld();
    MainScene* hub = hubLayer();
    ASSERT_TRUE(hub->isScheduled(MainScene::kTickKey));
    old->ChangeScene(3);
    // Two frames give a scene change the chance to happen, so the hub still being there afterwards
    // means something.
    game->frames(2);
    EXPECT_EQ(hubLayer(), hub);
    EXPECT_FALSE(hub->isScheduled(MainScene::kTickKey));
}

}  // namespace
}  // namespace oldhub_test
