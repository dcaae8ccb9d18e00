// The earlier hub's one close: it closes the popup the state names, fades the screen beneath back
// in and moves the state to that screen, reopening the talk box or playing the talk event that the
// closed popup implies.
#include "superseded/SupersededHub.h"

#include "application/ItemInfoManager.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/render/SpriteFrameCache.h"
#include "runtime/render/TextureCache.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"
#include "superseded/SupersededFades.h"
#include "tournament/TourManager.h"

using namespace old_fades;

namespace {

// Equals the distance leaveTalkPanel moves the knight to the left; the two must change together or
// the knight ends up off its place.
constexpr float kKnightShift = 70.0f;

// Keeps the node in the scene for the length of the fade, then lets it remove itself. Null is
// ignored, so a popup that was never built needs no check by the caller.
void removeLater(rt::Node* node) {
    if (node) node->runAction(rt::Sequence::create(rt::DelayTime::create(kFadeSeconds), rt::RemoveSelf::create()));
}

}  // namespace

void SupersededHub::restoreMainScreen() {
    reveal(m_MainLayer.get(), m_KnightAway == 1);
}

// A relative move, so it must answer exactly one earlier shift to the left. Running it twice would
// leave the knight 70 too far to the right.
void SupersededHub::knightBack() {
    if (rt::Layer* knight = m_KnightLayer.get()) knight->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(kKnightShift, 0)));
}

// Every case sets the next state before it starts fades or rebuilds, so code called from there
// already sees the screen being returned to. Popups close one level at a time: a recipe list goes
// to the smith box, that to the activity screen, and that to the bare hub.
void SupersededHub::doClosePop() {
    // An open item window is closed along with the popup beneath it; it does not use up the call.
    if (m_ItemInfoManager && m_ItemInfoManager->isOpen()) m_ItemInfoManager->CloseItemInfoPop();

    // Turns the list's touch off, disables its close item and removes it after the fade.
    auto dropList = [this](rt::MenuItemImage* closeItem, bool withRecipeInfo) {
        // The list stays in the scene during the fade, so without this it could still be scrolled,
        // or its close item pressed a second time, which would close the next screen as well.
        if (rt::ScrollView* view = m_ScrollView.get()) view->setTouchEnabled(false);
        if (closeItem) closeItem->setEnabled(false);
        if (withRecipeInfo) removeLater(m_SmithInfoLayer.get());
        removeLater(m_ScrollLayer.get());
        removeLater(m_ScrollView.get());
    };
    rt::Sprite* dimmer = m_Dimmer.get();

    // Keeps the state the call began with, as the cases overwrite m_PopupState.
    const int closing = m_PopupState;
    switch (closing) {
        case kOldNone:
            // The bare hub closes the game. The director ends it, so the scene leaves (and runs its
            // exit) once, in the frame loop, not under this very call.
            rt::log("SceneState : %d", m_PopupState);
            // Returns at once, so the cache sweep at the end is skipped.
            rt::Director::getInstance()->end();
            return;
        case kOldOption:
            m_PopupState = kOldNone;
            restoreMainScreen();
            knightBack();
            dismiss(m_OptionLayer.get(), true);
            break;
        case kOldTalkPanel:
            m_PopupState = kOldNone;
            restoreMainScreen();
            fadeNode(dimmer, false);
            dismiss(m_TalkLayer.get(), false);
            break;
        // The choice panel lies over the talk box, so closing it goes back to the box, not to the
        // hub.
        case kOldTalkChoice:
            m_PopupState = kOldTalkBox;
            // Built before it is revealed, and its menu is enabled last, through m_TalkBoxMenu.
            createTalkbox();
            reveal(m_TalkBoxLayer.get(), true);
            fadeNode(dimmer, false);
            dismiss(m_TalkLayer.get(), false);
            if (rt::Menu* menu = m_TalkBoxMenu.get()) menu->setEnabled(true);
            break;
        case kOldTalkBox:
            m_PopupState = kOldNone;
            restoreMainScreen();
            // The dimmer is cleared at once here, where closing the talk panel fades it.
            if (dimmer) dimmer->setOpacity(0);
            dismiss(m_TalkLayer.get(), false);
            dismiss(m_TalkBoxLayer.get(), true);
            setMainButton(1);
            doButton(2);
            break;
        case kOldEquip: {
            m_PopupState = kOldTalkBox;
            dismiss(m_EquipLayer.get(), false);
            dismiss(m_EquipListLayer.get(), false);
            knightBack();
            reveal(m_TalkBoxLayer.get(), true);
            dismiss(m_ScrollLayer.get(), true);
            dropList(m_EquipCloseItem.get(), false);
            const stKnightInfo* k = m_DataManager ? m_DataManager->knight.get() : nullptr;
            if (k && m_TalkManager) {
                // Compares what the knight wears with the last snapshot. With 3, 1, 2 in both,
                // event 7 plays; if the sword is now 4, event 8 plays.
                int* seen = m_TalkManager->equipSnapshot;
                const bool same = seen[0] == k->sword && seen[1] == k->armor && seen[2] == k->helmet;
                doTalkEvent(same ? 7 : 8);
                // Updated after the comparison, so the next visit is measured against what is worn
                // now.
                seen[0] = k->sword;
                seen[1] = k->armor;
                seen[2] = k->helmet;
            }
            break;
        }
        case kOldLeagues:
            m_PopupState = kOldTalkBox;
            dismiss(m_TourLayer.get(), true);
            knightBack();
            reveal(m_TalkBoxLayer.get(), true);
            dismiss(m_ScrollLayer.get(), true);
            dismiss(m_TourListLayer.get(), false);
            // The recipe details belong to the smith's list, so this case passes false and leaves
            // them alone.
            dropList(m_TourCloseItem.get(), false);
            createTalkbox();
            if (rt::Menu* menu = m_TalkBoxMenu.get()) menu->setEnabled(true);
            break;
        case kOldGift:
            m_PopupState = kOldTalkBox;
            dismiss(m_GiftLayer.get(), false);
            dismiss(m_GiftListLayer.get(), false);
            knightBack();
            reveal(m_TalkBoxLayer.get(), true);
            dismiss(m_ScrollLayer.get(), true);
            dropList(m_GiftCloseItem.get(), false);
            if (m_TalkManager) {
                // doGiftType sets giftGiven to 1. Leaving without a gift plays event 9, leaving
                // after one or more plays event 10.
                doTalkEvent(m_TalkManager->giftGiven == 0 ? 9 : 10);
                // Cleared for the next visit, which would otherwise count this gift again.
                m_TalkManager->giftGiven = 0;
            }
            break;
        case kOldShop:
            m_PopupState = kOldNone;
            fadeNode(dimmer, false);
            dismiss(m_ShopLayer.get(), true);
            break;
        // One step back: the shop's own layer is not touched, so it needs no reveal.
        case kOldShopPop:
            m_PopupState = kOldShop;
            dismiss(m_ShopPopLayer.get(), false);
            break;
        case kOldRecipes:
            m_PopupState = kOldSmithBox;
            restoreMainScreen();
            setMainUI(0);
            reveal(m_SmithBoxLayer.get(), true);
            dismiss(m_SmithLayer.get(), false);
            dismiss(m_SmithInfoLayer.get(), false);
            dismiss(m_ScrollLayer.get(), true);
            // The one case that passes true, which also removes the recipe details after the fade.
            dropList(m_SmithCloseItem.get(), true);
            break;
        case kOldActivity:
            // A countdown still running stops with this change, since SimulTick does nothing
            // outside kOldActivity. Its remaining seconds stay in the store.
            m_PopupState = kOldNone;
            setMainUI(255);
            fadeNode(m_RoomBG.get(), true);
            dismiss(m_SimulLayer.get(), true);
            lightTab(0, true);
            lightTab(1, false);
            if (m_KnightAway == 1)
                if (rt::Sprite* recall = m_RecallPopup.get()) recall->setVisible(true);
            break;
        case kOldSmithBox:
            m_PopupState = kOldActivity;
            // Undoes the dimming doSimul applied when it opened the box over the activity screen.
            fadeNode(dimmer, false);
            dismiss(m_SmithBoxLayer.get(), true);
            break;
        case kOldDiary:
            m_PopupState = kOldNone;
            if (m_DataManager) {
                m_DataManager->diaryPage = 0;
                // Mode 2 is turned back into mode 1 before SettingDiary is called, so the diary is
                // set up from the changed values. In other modes just the page is reset.
                if (m_DataManager->diaryMode == 2) {
                    m_DataManager->diaryMode = 1;
                    m_DataManager->diaryBrowse = 1;
                    m_DataManager->SettingDiary();
                }
            }
            dismiss(m_DiaryLayer.get(), true);
            lightTab(0, true);
            lightTab(3, false);
            break;
        case kOldNewBracket:
            // A bracket not yet begun returns to the league list. Its layers were kept, so they
            // are revealed, not rebuilt, and the close item has to be enabled again.
            m_PopupState = kOldLeagues;
            if (m_TourManager) m_TourManager->reset();
            reveal(m_TourLayer.get(), true);
            reveal(m_ScrollLayer.get(), true);
            reveal(m_TourListLayer.get(), false);
            if (rt::MenuItemImage* close = m_TourCloseItem.get()) close->setEnabled(true);
            dismiss(m_TourBracketLayer.get(), true);
            break;
        case kOldBracketInPlay:
            // A bracket in play goes straight to the bare hub, past the league list.
            m_PopupState = kOldNone;
            if (m_TourManager) m_TourManager->reset();
            dismiss(m_TourBracketLayer.get(), true);
            knightBack();
            reveal(m_MainLayer.get(), false);
            break;
        // An unlisted state stays as it is; the log and the cache sweep still run.
        default:
            break;
    }
    rt::log("SceneState : %d", m_PopupState);
    // Nodes handed to removeLater are still in the scene at this moment, so the sweep runs before
    // they are gone.
    rt::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    rt::TextureCache::getInstance().removeUnusedTextures();
}
