// The league popup: the six leagues with their fees, the locked ones greyed out. Entering one the
// player can afford opens its bracket; the fee is charged at the first bout.
#include "hub/UIManager.h"

#include "application/ScrollMenu.h"
#include "application/SoundManager.h"
#include "content/TextFormatter.h"
#include "hub/HubListGeometry.h"
#include "hub/PopupParts.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "tournament/TourManager.h"

using namespace popup_parts;

namespace {
constexpr int kTournamentRow = 34;
constexpr int kEnterRow = 35;
constexpr int kFirstLeagueNameRow = 28;
const rt::Color3B kGoldColour{255, 183, 58};
const rt::Color3B kBlack{0, 0, 0};

// The fee grows with the square of the league number, which counts from 1: league 1 costs 500,
// league 2 costs 2000 and league 6 costs 18000. The price on the button, the check in doLeague and
// the pending fee all come from here, so they cannot disagree.
int leagueFee(int league) { return league * league * 500; }
}  // namespace

// Builds the popup in two layers, with the scrolling rows as a third part. The guard comes before
// any state changes, so a hub without its data or layers keeps its popupState and input as they
// were.
void UIManager::createTour() {
    if (!data || !tourLayer || !tourTopLayer) return;
    popupState = kPopupTour;
    // Stays 0 while the popup is open; closeTour sets it back to 1.
    inputAllowed = 0;
    picture(tourTopLayer, kBottomBarPicture, rt::Vec2(w / 2.0f, 0.0f), 0, kBottomCentre);
    rt::Menu* closeMenu = menuOn(tourTopLayer, 1);
    rt::MenuItemImage* close =
        button(kCloseButtonPicture, rt::Vec2(w / 2.0f, 9.0f), kBottomCentre, [this] { doBackButton(); });
    addCaption(close, labelText(kCloseRow), 0);
    closeMenu->addChild(close);
    picture(tourLayer, "tournament/paper2_bg.png", rt::Vec2(w / 2.0f, 0.0f), 1, kBottomCentre);
    picture(tourLayer, "tournament/icon_tournament.png", rt::Vec2(w / 2.0f - 5.0f, h / 2.0f + 313.0f), 2,
            kBottomCentre);
    place(makeLabel(labelText(kTournamentRow), 0), tourLayer, rt::Vec2(w / 2.0f, 840.0f), 2, kBlack);
    rt::Sprite* bar = picture(tourLayer, "tournament/bar_tournament_money.png", rt::Vec2(w / 2.0f, 765.0f), 2,
                              kBottomCentre);
    const rt::Size b = bar->getContentSize();
    // The position is measured inside the bar, from the bar's own size. The text is written once,
    // so a later change of gold does not show until the popup is built again.
    place(makeLabel(formatText("%d", {data->gold}), 0), bar, rt::Vec2(b.width / 2 + 70, b.height / 2), 0,
          kGoldColour, kRightMiddle);
    // Must come before the fades below, since it creates the scrollContainer that the last of them
    // works on.
    createTourScroll();
    fadeInChildren(tourLayer);
    fadeInChildren(tourTopLayer);
    fadeInChildren(scrollContainer);
}

void UIManager::createTourScroll() {
    // The row count is settled first because the content height, the start offset and the position
    // of each row are all worked out from it. Without a tour manager the full set of leagues is
    // still listed.
    tourRowCount = tour ? tour->leagueCount : TourManager::kLeagueCount;
    scrollContainer = rt::Layer::create();
    listScrollView = listView(hostLayer, scrollContainer, w, hub_lists::kLeagueViewHeight,
                              tourRowCount * hub_lists::kLeagueRowPitch + 53.0f, this);
    tourStartOffset = hub_lists::leagueStartOffset(tourRowCount);
    createTourScrollUI();
}

void UIManager::createTourScrollUI() {
    if (!scrollContainer) return;
    ScrollMenu* rows =
        ScrollMenu::nullcreate(rt::Vec2(0.0f, hub_lists::kViewY), rt::Size(w, hub_lists::kLeagueViewHeight));
    rows->setPosition(rt::Vec2(0.0f, 0.0f));
    scrollContainer->addChild(rows, 1);
    // Uses the offset that createTourScroll stored just before calling here, so that assignment
    // has to stay ahead of the call.
    if (listScrollView) listScrollView->setContentOffset(rt::Vec2(0.0f, tourStartOffset), false);
    const int unlocked = tour ? tour->unlockLeague : 0;
    for (int i = 0; i < tourRowCount; ++i) {
        const float base = hub_lists::leagueRowBase(tourRowCount, i);
        // Rows count from 0 but leagues from 1. Pictures, fees and doLeague take the league
        // number, while the name row and the lock test take i.
        const int league = i + 1;
        picture(scrollContainer, "tournament/tournament_list_bg.png", rt::Vec2(w / 2.0f, base + 53), 0, kBottomCentre);
        picture(scrollContainer, formatText("tournament/icon_tournament%d.png", {league}),
                rt::Vec2(w / 2.0f - 204, base + 69), 2, kBottomCentre);
        place(makeLabel(labelText(kFirstLeagueNameRow + i), 0), scrollContainer, rt::Vec2(w / 2.0f, base + 168), 1,
              kBlack);
        // The league is captured by value because the callback runs long after this pass of the
        // loop has ended.
        rt::MenuItemImage* enter = button("tournament/button_tournament.png", rt::Vec2(w / 2.0f, base + 92),
                                          kBottomCentre, [this, league] { doLeague(league); });
        const rt::Size b = enter->getContentSize();
        place(makeLabel(labelText(kEnterRow), 0), enter, rt::Vec2(35, b.height / 2), 0, rt::Color3B(255, 255, 255),
              kLeftMiddle);
        place(makeLabel(formatText("%dG", {leagueFee(league)}), 0), enter, rt::Vec2(b.width - 35, b.height / 2), 0,
              kGoldColour, kRightMiddle);
        rows->addChild(enter);
        // unlockLeague is compared with the zero-based row, so 0 leaves just league 1 open and 2
        // leaves leagues 1 to 3 open. A locked row keeps its button, disabled, and gets the grey
        // overlay at z 1, above the row background at 0 and below the league icon at 2.
        if (unlocked < i) {
            enter->setEnabled(false);
            picture(scrollContainer, "tournament/tournament_list_off.png", rt::Vec2(w / 2.0f, base + 53), 1,
                    kBottomCentre);
        }
    }
}

// Goes from the league list to the bracket. Too little gold leaves the popup standing with just
// the refusal sound: with 1999 gold league 2 is refused, with 2000 it opens. No gold is taken
// here; the amount is only noted in pendingFee.
void UIManager::doLeague(int league) {
    if (!data || !tour || league < 1 || league > TourManager::kLeagueCount) return;
    if (data->gold < leagueFee(league)) {
        SoundManager::PlaySound(kRefusedSound);
        return;
    }
    SoundManager::PlaySound(kButtonSound);
    fadeOutChildren(tourLayer);
    fadeOutChildren(tourTopLayer);
    fadeOutChildren(scrollContainer);
    // The view that faded goes once its rows have: a Give Up within the fade builds a new one,
    // which the shared reference then names.
    if (rt::ScrollView* fading = listScrollView) {
        listScrollView = nullptr;
        fading->runAction(rt::Sequence::create(rt::DelayTime::create(kFadeSeconds),
                                               rt::CallFunc::create([fading] { fading->removeFromParent(); })));
    }
    // Only the pointer is dropped. The fading rows still belong to the old view and go with it
    // when the delayed removal runs.
    scrollContainer = nullptr;
    // The fee and the league are set before createTourList, so the bracket is built with the
    // chosen league already in place.
    tour->pendingFee = leagueFee(league);
    tour->setLeague(league);
    createTourList();
}

// Undoes createTour: input is allowed again, the layers fade and the list view is given up. The
// rows are faded while scrollContainer still names them; the pointer is cleared last.
void UIManager::closeTour() {
    SoundManager::PlaySound(kButtonSound);
    inputAllowed = 1;
    fadeOutChildren(tourLayer);
    fadeOutChildren(tourTopLayer);
    fadeOutChildren(scrollContainer);
    dropListView(listScrollView);
    scrollContainer = nullptr;
    // Leaving the leagues before a bout leaves none in play and no fee owed, so the next hub start
    // does not pull the player back into a bracket.
    if (tour && tour->currentRound == 0) tour->abandonLeague();
    // No popup remains; whoever called says what comes next (the talk menu sets its own state).
    popupState = kPopupNone;
}
