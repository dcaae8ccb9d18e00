// The league bracket: the entrants of the current round on the left, the places of the next on the
// right, Give Up and Engage below. Each return from a won bout reopens it and lights the winners'
// lines. The page itself is drawn by bracket::buildPage (BracketPage.h), which the earlier
// interface uses too.
#include "application/SoundManager.h"
#include "hub/BracketPage.h"
#include "hub/PopupParts.h"
#include "hub/UIManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/Sequence.h"
#include "runtime/scene/Layer.h"
#include "state/DataManager.h"
#include "tournament/TourManager.h"

using namespace popup_parts;

namespace {
constexpr int kGiveUpRow = 36;
constexpr int kEngageRow = 37;
constexpr float kLeagueEffDelay = 0.85f;
}  // namespace

void UIManager::createTourList() {
    if (!data || !tour || !bracketLayer) return;
    inputAllowed = 0;
    popupState = kPopupTourList;
    bracket::PageLook look;
    look.makeText = [this](const std::string& text, bool entrant) { return makeLabel(text, entrant ? 3 : 0); };
    look.giveUpCaption = labelText(kGiveUpRow);
    look.engageCaption = labelText(kEngageRow);
    look.giveUp = [this] { doBackButton(); };
    look.engage = [this] { ChangeScene(kSceneTournament); };
    look.cover = [this] { Empty(); };
    bracket::buildPage(bracketLayer, w, h, *tour, data->knight.get(), look);
    fadeInChildren(bracketLayer);
}

void UIManager::doLeagueContinue() {
    if (menuBarLayer)
        for (rt::Node* child : menuBarLayer->getChildren()) child->runAction(rt::FadeOut::create(kFadeSeconds));
    createTourList();
    if (bracketLayer)
        bracketLayer->runAction(rt::Sequence::create(rt::DelayTime::create(kLeagueEffDelay), rt::CallFunc::create([this] {
                                                         doLeagueEff(tour ? tour->currentRound : 0);
                                                     })));
}

void UIManager::doLeagueEff(int round) {
    if (!tour) return;
    bracket::lightAdvance(bracketLayer, w, *tour, round);
}

void UIManager::closeTourList() {
    SoundManager::PlaySound(kButtonSound);
    if (bracketLayer) bracketLayer->removeAllChildren();
    // Backing out before the first bout leaves no league chosen and no fee owed.
    if (tour && tour->currentRound == 0) tour->abandonLeague();
    createTour();
}
