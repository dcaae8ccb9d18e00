// The earlier close-popup state machine as a table: from each state, one close leads to the
// screen beneath, opening or closing what that screen implies.
#include <functional>
#include <string>

#include "OldHubFixture.h"
#include "application/ItemInfoManager.h"
#include "runtime/ui/Menu.h"
#include "state/DataManager.h"
#include "tournament/TourManager.h"

namespace oldhub_test {
namespace {

using Close = OldHubFixture;

struct CloseCase {
    const char* name;
    // Opens the state's popup (or just sets the state) on a fresh hub.
    std::function<void(Close&)> open;
    // State that open must leave behind; it is asserted before the close, so a row cannot pass
    // from the wrong starting point.
    int before;
    int after;
    // What the close opened or closed, looked at once the fades are over.
    std::function<void(Close&)> check;
};

// For rows where the state reached is all there is to check.
void nothing(Close&) {}

TEST_F(Close, EachStateClosesToTheScreenBeneath) {
    buildOld();
    const CloseCase cases[] = {
        {"options", [](Close& t) { t.old->doOption(); }, kOldOption, kOldNone,
         [](Close& t) { EXPECT_EQ(t.childrenOf(t.old->m_OptionLayer), 0u); }},
        {"talk panel", [](Close& t) { t.old->doTalk(); }, kOldTalkPanel, kOldNone,
         [](Close& t) { EXPECT_EQ(t.old->m_Dimmer->getOpacity(), 0); }},
        {"finished choice",
         [](Close& t) {
             // The choice is reached through its real path, panel, then box, then event, so that
             // the close has a talk box to return to.
             t.old->doTalk();
             t.old->createTalkbox();
             t.old->doTalkEvent(1);
         },
         kOldTalkChoice, kOldTalkBox,
         [](Close& t) {
             // A fatal assertion inside a lambda leaves only the lambda; that is enough to keep
             // the next two lines from using a null menu.
             ASSERT_TRUE(t.old->m_TalkBoxMenu);
             EXPECT_TRUE(t.old->m_TalkBoxMenu->isEnabled());
             EXPECT_GT(t.old->m_TalkBoxMenu->getChildrenCount(), 0u);
         }},
        {"talk box",
         [](Close& t) {
             t.old->doTalk();
             t.old->createTalkbox();
         },
         kOldTalkBox, kOldActivity,
         [](Close& t) {
             EXPECT_GT(t.childrenOf(t.old->m_SimulLayer), 0u);
             // Label 1 carries the highlight colour while the activity screen is open; the
             // activity row below expects it to pass back to label 0 once that screen closes.
             EXPECT_EQ(t.old->m_MenuLabel[1]->getColor(), rt::Color3B(255, 225, 175));
         }},
        {"merchant", [](Close& t) { t.old->doCloudSave(); }, kOldShop, kOldNone, nothing},
        {"material over merchant", [](Close& t) { t.old->m_PopupState = kOldShopPop; }, kOldShopPop, kOldShop,
         nothing},
        {"recipes", [](Close& t) { t.old->m_PopupState = kOldRecipes; }, kOldRecipes, kOldSmithBox, nothing},
        {"smith box", [](Close& t) { t.old->m_PopupState = kOldSmithBox; }, kOldSmithBox, kOldActivity, nothing},
        {"activity", [](Close& t) { t.old->doButton(2); }, kOldActivity, kOldNone,
         [](Close& t) {
             EXPECT_EQ(t.childrenOf(t.old->m_SimulLayer), 0u);
             EXPECT_EQ(t.old->m_MenuLabel[0]->getColor(), rt::Color3B(255, 225, 175));
             EXPECT_EQ(t.old->m_MenuLabel[1]->getColor(), rt::Color3B(168, 122, 51));
         }},
        {"diary, one-off result",
         [](Close& t) {
             t.old->m_PopupState = kOldDiary;
             // Mode 2 on page 3 differs from what the close should leave, mode 1 on page 0, so the
             // check cannot pass on untouched values.
             t.data->diaryMode = 2;
             t.data->diaryPage = 3;
         },
         kOldDiary, kOldNone,
         [](Close& t) {
             EXPECT_EQ(t.data->diaryMode, 1);
             EXPECT_EQ(t.data->diaryBrowse, 1);
             EXPECT_EQ(t.data->diaryPage, 0);
         }},
        {"league list", [](Close& t) { t.old->m_PopupState = kOldLeagues; }, kOldLeagues, kOldTalkBox,
         [](Close& t) { EXPECT_TRUE(t.old->m_TalkBoxMenu); }},
        {"new bracket",
         [](Close& t) {
             t.old->m_PopupState = kOldNewBracket;
             // A league other than 0 is set so that its reset shows. Both bracket rows expect that
             // reset, but this one lands on the league list and the one in play on the bare hub.
             t.old->m_TourManager->currentLeague = 2;
         },
         kOldNewBracket, kOldLeagues, [](Close& t) { EXPECT_EQ(t.old->m_TourManager->currentLeague, 0); }},
        {"bracket in play",
         [](Close& t) {
             t.old->m_PopupState = kOldBracketInPlay;
             t.old->m_TourManager->currentLeague = 3;
         },
         kOldBracketInPlay, kOldNone, [](Close& t) { EXPECT_EQ(t.old->m_TourManager->currentLeague, 0); }},
        {"leaving for the hunt", [](Close& t) { t.old->m_PopupState = kOldLeaving; }, kOldLeaving, kOldLeaving,
         nothing},
    };
    // All rows run on the one hub built above, so each must start from kOldNone and be cleaned up
    // afterwards, or its leftovers would reach the next row.
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        old->m_PopupState = kOldNone;
        c.open(*this);
        // Being in the test body, this ends the whole table on failure, since a close from an
        // unexpected state would say nothing about the row.
        ASSERT_EQ(old->m_PopupState, c.before);
        old->doClosePop();
        EXPECT_EQ(old->m_PopupState, c.after);
        EXPECT_TRUE(logged("SceneState : " + std::to_string(c.after)));
        // The state changes at once, but layers empty and the dimmer clears only after their
        // fades, so the row's check has to wait.
        settle();
        c.check(*this);
        // Back to the bare hub for the next row, whatever this one left open.
        talk->releaseNodes();
        old->setTouch();
    }
}

TEST_F(Close, EquipmentCloseTalksOfChangedGearOnceThenOfTheSame) {
    buildOld();
    const stKnightInfo& k = *data->knight;
    int* seen = talk->equipSnapshot;
    // One differing slot is enough to count as changed gear, whatever the other slots hold.
    seen[0] = k.sword + 1;
    old->m_PopupState = kOldEquip;
    old->doClosePop();
    EXPECT_EQ(talk->TalkState, 3);  // event 8: something changed
    EXPECT_EQ(old->m_PopupState, kOldTalkChoice);
    // The close also stores the gear now worn, which is why the second close, with nothing altered
    // in between, takes the other branch.
    EXPECT_EQ(seen[0], k.sword);
    // The first close moved on to the talk choice, so the equipment state is set again by hand.
    old->m_PopupState = kOldEquip;
    old->doClosePop();
    EXPECT_EQ(talk->TalkState, 4);  // event 7: all three the same
}

TEST_F(Close, GiftCloseTalksOfTheGiftAndClearsTheFlag) {
    buildOld();
    talk->giftGiven = 1;
    old->m_PopupState = kOldGift;
    old->doClosePop();
    EXPECT_EQ(talk->TalkState, 14);
    // The flag is used up by one close; the second finds 0 and gives talk state 15 instead of 14.
    EXPECT_EQ(talk->giftGiven, 0);
    old->m_PopupState = kOldGift;
    old->doClosePop();
    EXPECT_EQ(talk->TalkState, 15);
}

TEST_F(Close, OneCloseAlsoClosesAnOpenItemPopup) {
    buildOld();
    ItemInfoManager* info = old->m_ItemInfoManager;
    old->doItemInfo(41);
    ASSERT_TRUE(info->isOpen());
    // The options open on top of the item popup without closing it, so two things are open and a
    // single close must end both.
    old->doOption();
    old->doClosePop();
    EXPECT_FALSE(info->isOpen());
    EXPECT_EQ(old->m_PopupState, kOldNone);
}

TEST_F(Close, ClosingTheBareHubEndsTheGame) {
    buildOld();
    // buildOld() leaves no popup open, so this close has no screen beneath to fall back to.
    old->doClosePop();
    game->frames(2);
    EXPECT_TRUE(game->hasQuit());
}

}  // namespace
}  // namespace oldhub_test
