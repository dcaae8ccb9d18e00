// The equipment popup on the real hub: the list by kind, equipping, and what the knight says after.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"

namespace {

// Drives the equipment popup inside a running hub and checks both what it shows and what it
// stores. A test enters the hub, opens the list for one kind of gear, then taps captions found by
// their text row, so the real touch path is used. Equipping is followed through the save keys, the
// knight's data, the stat labels and the talk state after closing. Later fixtures cover the
// tutorial steps that lead here and the switching between kinds.
class EquipScreenTest : public popups_test::PopupFixture {
  protected:
    void openEquipment(int kind) {
        ui->createTalkBox();
        ui->doTalkEvent(1);
        // The kind has to be set before doChangeEquip, which takes no argument and builds the list
        // for it.
        ui->equipKind = kind;
        ui->doChangeEquip();
        game->advance(0.6);
    }
};

TEST_F(EquipScreenTest, TheArmourListShowsTheWornPieceFirstAndAnEquipButton) {
    enterSettledHub();
    openEquipment(2);
    EXPECT_EQ(ui->popupState, kPopupEquip);
    EXPECT_EQ(ui->equipListLength, 2);
    EXPECT_NE(label(labelRow(53)), nullptr);  // "Equipped Now" on the worn one
    EXPECT_NE(label(labelRow(52)), nullptr);  // "Equip" on the spare
    ASSERT_NE(ui->listScrollView, nullptr);
    EXPECT_FLOAT_EQ(ui->listScrollView->getContentOffset().y, 315.0f);  // (3 - 2) x 250 + 65
}

TEST_F(EquipScreenTest, EquippingSavesThePieceAndRefreshesTheStats) {
    enterSettledHub();
    openEquipment(2);
    // Taken as a copy, since the label's text is replaced when the piece is equipped.
    const std::string defBefore = ui->equipStatLabels[2]->getString();
    ASSERT_TRUE(tapCaption(labelRow(52)));
    EXPECT_EQ(key("Armor"), 2);
    EXPECT_EQ(key("ArmorGrade"), 2);
    EXPECT_EQ(data->knight->armor, 2);
    EXPECT_NE(ui->equipStatLabels[2]->getString(), defBefore);
    // The label shows the defence as a whole number, with the fraction cut off.
    EXPECT_EQ(ui->equipStatLabels[2]->getString(), std::to_string(static_cast<int>(data->knight->def)));
    EXPECT_EQ(key("Sword"), 1);  // only the kind's two keys change
}

TEST_F(EquipScreenTest, ClosingTellsWhetherTheEquipmentChanged) {
    enterSettledHub();
    // The snapshot is what closing compares the worn pieces with. Setting it to 1, 1, 1 matches
    // the gear worn at the start, so the first close must count as unchanged.
    talk()->equipSnapshot[0] = 1, talk()->equipSnapshot[1] = 1, talk()->equipSnapshot[2] = 1;
    openEquipment(2);
    ui->doBackButton();
    EXPECT_EQ(talk()->TalkState, 4);  // unchanged
    EXPECT_EQ(ui->popupState, kPopupTalk);
    openEquipment(2);
    ASSERT_TRUE(tapCaption(labelRow(52)));
    ui->doBackButton();
    EXPECT_EQ(talk()->TalkState, 3);  // changed
    // Index 1 is the armour; closing after a change also brings the snapshot up to date.
    EXPECT_EQ(talk()->equipSnapshot[1], 2);
}

TEST_F(EquipScreenTest, ATapOnTheListLeavesItWhereItOpensAndEquippingRebuildsItThere) {
    seedSave();
    // Three more pieces on top of the settled save's two make the five rows expected below. They
    // are stored before enterHub so that the hub starts with them.
    for (int piece = 25; piece <= 27; ++piece) game->store().setIntegerForKey("Inven" + std::to_string(piece) + "_0Num", 1);
    enterHub();
    game->advance(1.0);
    // The talk menu's equipment row, its conversation read to its end, the armour list.
    ui->createTalkBox();
    ui->doTalkEvent(1);
    // Each tap moves the conversation on. The limit of ten keeps a stuck conversation from hanging
    // the test, and the check after the loop then fails.
    for (int i = 0; i < 10 && talk()->TalkState != 0; ++i) {
        game->tap(320.0f, 568.0f);
        game->advance(0.3);
    }
    ASSERT_EQ(ui->popupState, kPopupEquip);
    game->tap(ui->equipTabs[1]);
    game->advance(0.6);
    ASSERT_EQ(ui->equipListLength, 5);
    // Each extra piece lowers the opening offset by 250: two pieces open at 315, five at -435.
    ASSERT_FLOAT_EQ(ui->listScrollView->getContentOffset().y, -435.0f);  // (3 - 5) x 250 + 65
    game->tap(ui->w / 2.0f + 141.0f, 804.0f);  // on the first row, beside its button
    game->advance(0.5);
    EXPECT_FLOAT_EQ(ui->listScrollView->getContentOffset().y, -435.0f);
    ASSERT_TRUE(tapCaption(labelRow(52)));
    game->advance(0.5);
    // Equipping rebuilds the list, which must open at the same offset again.
    EXPECT_FLOAT_EQ(ui->listScrollView->getContentOffset().y, -435.0f);
}

TEST_F(EquipScreenTest, TheStatBubbleExplainsTheTappedNumber) {
    enterSettledHub();
    openEquipment(1);
    // State 0 is also what the conversation loop in the test above waits for before it goes on.
    talk()->TalkState = 0;
    ASSERT_TRUE(game->tap(ui->equipStatLabels[0]));
    game->frames(2);
    EXPECT_EQ(ui->infoLine1->getString(), "HP");
    EXPECT_EQ(ui->infoLine2->getString(), "HP of swordstress");
}

}  // namespace

namespace {

class EquipTutorialTest : public popups_test::PopupFixture {};

TEST_F(EquipTutorialTest, TheArmourStepPointsAtTheEquipButtonOnScreen) {
    enterSettledHub();
    // Set before the popup opens, because opening it is what moves the tutorial from 12 to 13.
    data->tutorialStep = 12;
    ui->createTalkBox();
    ui->equipKind = 2;
    ui->doChangeEquip();
    game->advance(0.6);
    EXPECT_EQ(data->tutorialStep, 13);
    rt::Label* caption = label(labelRow(52));
    ASSERT_NE(caption, nullptr);
    const rt::Node* button = caption->getParent();
    const rt::Rect box = button->getBoundingBox();
    // A bounding box is given in the coordinates of the node's parent, so the button's parent does
    // the conversion, not the button itself.
    const rt::Vec2 onScreen = button->getParent()->convertToWorldSpace(rt::Vec2(box.getMidX(), box.getMidY()));
    std::vector<rt::Sprite*> pointers = game->findByPicture("tutorial/tutorial.png");
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_NEAR(pointers[0]->getPositionX(), onScreen.x, 1.0f);
    // Across, the pointer must be centred on the button; vertically it may stand up to 120 away.
    EXPECT_NEAR(pointers[0]->getPositionY(), onScreen.y, 120.0f);
}

TEST_F(EquipTutorialTest, TheTalkMenuLeadsThroughTheEquipmentRowAlone) {
    enterSettledHub();
    data->tutorialStep = 10;
    ui->createTalkBox();
    EXPECT_EQ(data->tutorialStep, 11);
    int enabled = 0;
    // The cast passes over children of the menu that are not items.
    for (rt::Node* child : ui->talkMenu->getChildren())
        if (auto* item = dynamic_cast<rt::MenuItem*>(child)) enabled += item->isEnabled() ? 1 : 0;
    EXPECT_EQ(enabled, 2);  // the catcher and the equipment row
}

}  // namespace

namespace {

class EquipTabsTest : public popups_test::PopupFixture {};

TEST_F(EquipTabsTest, SwitchingKindsRedrawsTheTabsOnceAndOpensTheListAtItsTop) {
    enterSettledHub();
    ui->createTalkBox();
    ui->equipKind = 2;
    ui->doChangeEquip();
    game->advance(0.6);
    // Armour is open at the start, so this order changes the kind on every pass and ends on
    // armour, which the checks after the loop need.
    for (int kind : {1, 3, 2}) {
        if (ui->listScrollView) ui->listScrollView->removeFromParent();  // as the tab touch does
        // Cleared at once, so that nothing uses the pointer to the removed list.
        ui->listScrollView = nullptr;
        ui->createEquipScroll(kind);
        game->advance(0.1);
        SCOPED_TRACE(kind);
        // A second match would mean that the tabs of the previous kind were left standing.
        EXPECT_EQ(game->findByText(labelRow(155)).size(), 1u);
        EXPECT_EQ(game->findByPicture("gear/button_armoron.png").size(), kind == 2 ? 1u : 0u);
    }
    EXPECT_EQ(ui->equipListLength, 2);
    EXPECT_FLOAT_EQ(ui->listScrollView->getContentOffset().y, 315.0f);
}

}  // namespace
