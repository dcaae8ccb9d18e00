// The earlier tournament popups: the frame with the league list, the choice of a league, the
// bracket of the league in play, and its advance lines. They drive the live league manager.
#include "superseded/SupersededHub.h"

#include "content/LabelTable.h"
#include "hub/BracketPage.h"
#include "hub/UIManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/Sequence.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "superseded/SupersededFades.h"
#include "tournament/TourManager.h"

using namespace old_fades;

namespace {
const rt::Vec2 kBottom(0.5f, 0.0f);
constexpr float kPageTextSize = 30.0f;
constexpr float kEntrantTextSize = 25.0f;
constexpr int kGiveUpRow = 36;
constexpr int kEngageRow = 37;

// Every node of a layer and their children at full opacity become transparent, for the opener.
void hideOpaque(rt::Node* layer) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) {
        if (child->getOpacity() == 255) child->setOpacity(0);
        for (rt::Node* grandchild : child->getChildren())
            if (grandchild->getOpacity() == 255) grandchild->setOpacity(0);
    }
}

void revealTransparent(rt::Node* layer) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) {
        if (child->getOpacity() == 0) fadeNode(child, true);
        for (rt::Node* grandchild : child->getChildren())
            if (grandchild->getOpacity() == 0) fadeNode(grandchild, true);
    }
}

}  // namespace

void SupersededHub::doBattle() {
    if (m_PopupState != kOldTalkChoice) return;
    m_PopupState = kOldLeagues;
    leaveTalkPanel();
    createTour();
    createScroll();
    old_fades::setOpacity(m_ScrollLayer.get(), true, 0);
    reveal(m_TourLayer.get(), true);
    reveal(m_ScrollLayer.get(), true);
    reveal(m_TourListLayer.get(), false);
}

void SupersededHub::createTour() {
    rt::Layer* layer = m_TourLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    rt::Layer* list = freshLayer(m_TourListLayer, 5);
    const float W = m_VisibleSize.width;
    const std::string font = m_DataManager->getFont();
    auto put = [&](rt::Node* parent, const char* file, const rt::Vec2& at, int z) {
        rt::Sprite* s = rt::Sprite::create(file);
        s->setAnchorPoint(kBottom);
        s->setPosition(at);
        parent->addChild(s, z);
        return s;
    };
    put(list, kBarPicture, rt::Vec2(W / 2, 0), 0);
    m_TourCloseItem = addCloseButton(list);
    put(layer, "tournament/paper2_bg.png", rt::Vec2(W / 2, 0), 1);
    put(layer, "tournament/icon_tournament.png", rt::Vec2(W / 2, 866), 2);
    rt::Label* title = rt::Label::createWithTTF(g_LabelData.text(34, 0, m_DataManager->getLang()), font, 30);
    title->setPosition(rt::Vec2(W / 2, 840));
    title->setColor(rt::Color3B(0, 0, 0));
    layer->addChild(title, 2);
    rt::Sprite* bar = put(layer, "tournament/bar_tournament_money.png", rt::Vec2(W / 2, 765), 2);
    rt::Label* gold = rt::Label::createWithTTF(m_Text[1], font, 30);
    gold->setAnchorPoint(rt::Vec2(1, 0.5f));
    gold->setPosition(rt::Vec2(bar->getContentSize().width / 2 + 70, bar->getContentSize().height / 2));
    gold->setColor(rt::Color3B(255, 183, 58));
    bar->addChild(gold, 1);
    old_fades::setOpacity(layer, true, 0);
    old_fades::setOpacity(list, false, 0);
}

void SupersededHub::doLeague(int league) {
    if (m_PopupState != kOldLeagues || !m_TourManager) return;
    if (league < 1 || league > TourManager::kLeagueCount) return;
    m_PopupState = kOldNewBracket;
    fadeOut(m_TourLayer.get(), true);
    fadeOut(m_ScrollLayer.get(), true);
    fadeOut(m_TourListLayer.get(), false);
    // Entering is free here: no fee is checked or recorded.
    m_TourManager->setLeague(league);
    if (rt::MenuItemImage* close = m_TourCloseItem.get()) close->setEnabled(false);
    createTourList();
    reveal(m_TourBracketLayer.get(), true);
}

// The live bracket page, without its cover, in the earlier screens' font and label column; its
// nodes are left transparent for the opener, all but the texts that appear late on their own.
void SupersededHub::createTourList() {
    rt::Layer* layer = m_TourBracketLayer.get();
    if (!layer || !m_DataManager || !m_TourManager) return;
    const std::string font = m_DataManager->getFont();
    const int lang = m_DataManager->getLang();
    bracket::PageLook look;
    look.makeText = [font](const std::string& text, bool entrant) {
        return rt::Label::createWithTTF(text, font, entrant ? kEntrantTextSize : kPageTextSize);
    };
    look.giveUpCaption = g_LabelData.text(kGiveUpRow, 0, lang);
    look.engageCaption = g_LabelData.text(kEngageRow, 0, lang);
    look.giveUp = [this] { doClosePop(); };
    look.engage = [this] { ChangeScene(kSceneTournament); };
    bracket::buildPage(layer, m_VisibleSize.width, m_VisibleSize.height, *m_TourManager, m_DataManager->knight.get(),
                       look);
    hideOpaque(layer);
}

void SupersededHub::doLeagueContinue() {
    m_PopupState = kOldBracketInPlay;
    if (rt::Layer* knight = m_KnightLayer.get()) knight->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(-70, 0)));
    fadeOut(m_MainLayer.get(), m_KnightAway == 1);
    createTourList();
    revealTransparent(m_TourBracketLayer.get());
    // The round is the one read now; a bracket closed within the wait lights nothing, or its lines
    // would grow over the screen it gave way to.
    const int round = m_TourManager ? m_TourManager->currentRound : 0;
    runAction(rt::Sequence::create(rt::DelayTime::create(0.85f), rt::CallFunc::create([this, round] {
                                       if (m_PopupState == kOldBracketInPlay) doLeagueEff(round);
                                   })));
}

void SupersededHub::doLeagueEff(int round) {
    if (m_TourManager) bracket::lightAdvance(m_TourBracketLayer.get(), m_VisibleSize.width, *m_TourManager, round);
}
