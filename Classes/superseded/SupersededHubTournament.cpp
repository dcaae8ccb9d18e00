// The earlier tournament popups: the frame with the league list, the choice of a league, the
// bracket of the league in play, and its advance lines. They drive the live league manager.
#include "superseded/SupersededHub.h"

#include "hub/BracketLayout.h"
#include "hub/UIManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/Sequence.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "shell/LabelTable.h"
#include "shell/TextFormatter.h"
#include "state/DataManager.h"
#include "superseded/SupersededFades.h"
#include "tournament/TourManager.h"

using namespace old_fades;

namespace {
const rt::Vec2 kBottom(0.5f, 0.0f);
const rt::Color3B kNameColour(66, 49, 47);
const rt::Color3B kLevelColour(250, 65, 50);
constexpr float kLeftColumn = -150.0f;
constexpr float kRightColumn = 150.0f;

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

void SupersededHub::createTourList() {
    rt::Layer* layer = m_TourBracketLayer.get();
    if (!layer || !m_DataManager || !m_TourManager) return;
    layer->removeAllChildren();
    TourManager& tour = *m_TourManager;
    if (const stKnightInfo* k = m_DataManager->knight.get())
        tour.setChara(0, 0, k->level, k->name, k->sword, k->armor, k->helmet);
    const float W = m_VisibleSize.width;
    const std::string font = m_DataManager->getFont();
    const int lang = m_DataManager->getLang();
    auto put = [&](rt::Node* parent, const std::string& file, const rt::Vec2& at, int z, const rt::Vec2& anchor) {
        rt::Sprite* s = rt::Sprite::create(file);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        parent->addChild(s, z);
        return s;
    };
    auto label = [&](rt::Node* parent, const std::string& text, float size, const rt::Vec2& at, const rt::Color3B& c) {
        rt::Label* l = rt::Label::createWithTTF(text, font, size);
        l->setPosition(at);
        l->setColor(c);
        parent->addChild(l, 1);
        return l;
    };
    put(layer, "tournament/paper2_bg.png", rt::Vec2(W / 2, 0), 1, kBottom);
    put(layer, formatText("tournament/icon_tournament%d.png", {tour.currentLeague}), rt::Vec2(W / 2, 859), 2, kBottom);
    rt::Menu* menu = rt::Menu::create();
    menu->setPosition(rt::Vec2(0, 0));
    layer->addChild(menu, 2);
    auto button = [&](float x, int row, std::function<void()> pressed) {
        rt::MenuItemImage* b = rt::MenuItemImage::create("tournament/button_fall.png", "tournament/button_fall.png",
                                                         [pressed](rt::Ref*) { pressed(); });
        b->setAnchorPoint(kBottom);
        b->setPosition(rt::Vec2(x, 8));
        label(b, g_LabelData.text(row, 0, lang), 30,
              rt::Vec2(b->getContentSize().width / 2, b->getContentSize().height / 2), rt::Color3B(255, 255, 255));
        menu->addChild(b);
    };
    button(W / 2 - 185, 36, [this] { doClosePop(); });
    button(W / 2 + 185, 37, [this] { ChangeScene(kSceneTournament); });
    label(layer, tour.roundTitle, 30, rt::Vec2(W / 2, 824), rt::Color3B(0, 0, 0))->setAnchorPoint(kBottom);

    // The entrants of the round in the left column, the places of the next in the right.
    auto plate = [&](int slot, float x, float y) {
        const TourManager::s_Chara& c = tour.chara[slot];
        rt::Sprite* p = put(layer, c.id == 1 || slot == 0 ? "tournament/namebox3.png" : "tournament/namebox1.png",
                            rt::Vec2(x, y), 2, rt::Vec2(0.5f, 0.5f));
        if (c.id == 0 && slot != 0) return;
        const float bw = p->getContentSize().width;
        label(p, c.name, 25, rt::Vec2(bw / 2, 52), kNameColour);
        label(p, formatText("Lv.%d", {c.level}), 25, rt::Vec2(bw / 2, 27), kLevelColour);
    };
    const int round = tour.currentRound;
    if (round <= 1) {
        for (int i = 0; i < 8; ++i) plate(bracket::kQuarterFirst + i, W / 2 + kLeftColumn, bracket::quarterBoxY(i));
        if (round == 1)
            for (int j = 0; j < 4; ++j) plate(bracket::kSemiFirst + j, W / 2 + kRightColumn, bracket::semiJoinY(j));
    } else {
        for (int k = 0; k < 4; ++k) plate(bracket::kSemiFirst + k, W / 2 + kLeftColumn, bracket::semiBoxY(k));
        for (int m = 0; m < 2; ++m) plate(bracket::kFinalFirst + m, W / 2 + kRightColumn, bracket::finalJoinY(m));
    }
    hideOpaque(layer);
}

void SupersededHub::doLeagueContinue() {
    m_PopupState = kOldBracketInPlay;
    if (rt::Layer* knight = m_KnightLayer.get()) knight->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(-70, 0)));
    fadeOut(m_MainLayer.get(), m_KnightAway == 1);
    createTourList();
    revealTransparent(m_TourBracketLayer.get());
    const int round = m_TourManager ? m_TourManager->currentRound : 0;
    runAction(rt::Sequence::create(rt::DelayTime::create(0.85f), rt::CallFunc::create([this, round] { doLeagueEff(round); })));
}

void SupersededHub::doLeagueEff(int round) {
    rt::Layer* layer = m_TourBracketLayer.get();
    if (!layer || !m_UIManager) return;
    // The live bracket draws the same lines; it draws them here on the earlier layer.
    rt::Layer* live = m_UIManager->bracketLayer;
    m_UIManager->bracketLayer = layer;
    m_UIManager->doLeagueEff(round);
    m_UIManager->bracketLayer = live;
}
