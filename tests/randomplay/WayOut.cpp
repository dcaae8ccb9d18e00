#include "randomplay/WayOut.h"

#include <cstdio>
#include <typeinfo>
#include <vector>

#include "application/LogoScene.h"
#include "application/WebviewManager.h"
#include "host/EditBoxTyping.h"
#include "host/ScreenQuery.h"
#include "hub/MainScene.h"
#include "hunting/HuntNeighbours.h"
#include "hunting/HuntScene.h"
#include "hub/UIManager.h"
#include "randomplay/RunningLayer.h"
#include "state/DataManager.h"
#include "story/DiaryManager.h"
#include "runtime/ui/Sprite.h"
#include "story/TalkManager.h"

namespace random_play {

namespace {

std::string tapLine(const rt::Vec2& at) {
    char line[64];
    std::snprintf(line, sizeof line, "tap %.1f %.1f", at.x, at.y);
    return line;
}

// From the pointer's centre to what it points at.
constexpr float kPointerReach = 60.0f;
// The tutorial step of the recipe list, whose pointer shows a swipe.
constexpr int kRecipeListStep = 8;

// What confirms or closes what is shown, in English (random play runs in English).
const char* const kConfirmTexts[] = {"Confirm", "OK", "Close", "Cancel", "Back to Smithy", "FIGHT", "Give Up", "No"};
const char* const kClosePictures[] = {
    "hunting/button_hunting_close.png",     "hunting/button_hunting_mainmenu.png",
    "main/main_popup/button_mainpopup_cancel.png", "main/talk/button_talkbar_close.png",
    "main/talk/button_talk_close.png",      "tournament/fight/button_fight.png",
};

UIManager* hubInterface() {
    return runningLayer<MainScene>() ? UIManager::getInstance() : nullptr;
}

// The tab the hub takes a tap on now: the tutorial's, or the smithy.
int tabToTap(const UIManager& ui) {
    const DataManager* data = ui.data;
    if (data && data->tutorialDone != 1) return UIManager::tutorialTab(data->tutorialStep);
    return kTabSmithy;
}

}  // namespace

bool pastTheLogo() {
    return rt::Director::getInstanceIfExists() && !runningLayer<LogoScene>();
}

bool atHub() {
    MainScene* hub = runningLayer<MainScene>();
    UIManager* ui = hubInterface();
    if (!hub || !ui || !ui->data) return false;
    // Whether a popup is over the tab bar the tab's hit test below tells (the popup state can
    // outlive a popup, and a tab bar that answers is what counts).
    if (ui->exitShown != 0) return false;
    if (ui->diary && ui->diary->closed == 0) return false;
    if (ui->talk && ui->talk->TalkState != 0) return false;
    const rt::Sprite* smithy = ui->tabButtons[kTabSmithy];
    if (!smithy || host::ScreenQuery::hitTest(host::ScreenQuery::touchPoint(smithy)).node != hub) return false;
    const DataManager& data = *ui->data;
    if (data.tutorialDone == 1) return true;
    // A way on: a pointer shows it, a tab answers, the activity buttons answer (steps 4 to 7), or
    // waiting brings it (the knight away, an activity under way).
    const int step = data.tutorialStep;
    return !host::ScreenQuery::findPicture(UIManager::kPointerPicture).empty() ||
           UIManager::tutorialTab(step) != kTabNone || (step >= 4 && step <= 7) || data.huntingNow == 1 ||
           ui->inputAllowed == 0;
}

std::string whereTheGameIs(bool withWhatIsShown) {
    std::string where;
    if (UIManager* ui = hubInterface()) {
        where = "the hub: tab " + std::to_string(ui->mainTab) + ", popup " + std::to_string(ui->popupState) +
                ", talk " + std::to_string(ui->talk ? ui->talk->TalkState : -1) + ", diary " +
                (ui->diary && ui->diary->closed == 0 ? "open" : "closed") + ", input " +
                std::to_string(ui->inputAllowed);
        if (ui->data)
            where += ", tutorial step " + std::to_string(ui->data->tutorialStep) + ", hunting " +
                     std::to_string(ui->data->huntingNow);
    } else if (HuntScene* map = runningLayer<HuntScene>()) {
        where = "the map: touch state " + std::to_string(map->getTouchState()) + ", diary " +
                (hunt_neighbours::isDiaryOpen() ? "open" : "closed") + ", item popup " +
                (hunt_neighbours::isItemPopupOpen() ? "open" : "closed") + ", hunting " +
                std::to_string(map->getHuntingFlag());
    } else {
        rt::Director* director = rt::Director::getInstanceIfExists();
        rt::Scene* scene = director ? director->getRunningScene() : nullptr;
        where = "a scene without the hub";
        if (scene && !scene->getChildren().empty()) where += " (" + std::string(typeid(*scene->getChildren().front()).name()) + ")";
    }
    return withWhatIsShown ? where + "; on screen: " + host::ScreenQuery::describe() : where;
}

std::string wayOutLine(int step) {
    if (host::EditBoxTyping::isTyping()) return step % 2 == 0 ? "type Aria" : "enter";
    UIManager* ui = hubInterface();
    // The hub's back key closes a web page, and answers No to the exit question.
    if (ui && ((ui->webview && ui->webview->hidden == 0) || ui->exitShown != 0)) return "key back";
    // Of the rows the talk menu or a conversation offers, the last: the farewell, or No.
    for (int choice = 9; choice >= 1; --choice) {
        const std::vector<rt::Node*> shown = host::ScreenQuery::findText("Choice " + std::to_string(choice));
        if (!shown.empty()) return tapLine(host::ScreenQuery::touchPoint(shown.back()));
    }

    std::vector<std::string> ways;
    // The tutorial's pointer points with its tip (up, or down when flipped) at what it shows, a
    // little beyond its own picture; the pointer itself takes no touch.
    const std::vector<rt::Node*> pointers = host::ScreenQuery::findPicture(UIManager::kPointerPicture);
    if (!pointers.empty()) {
        const auto* pointer = dynamic_cast<const rt::Sprite*>(pointers.back());
        const rt::Vec2 centre = host::ScreenQuery::touchPoint(pointers.back());
        const float reach = pointer && pointer->isFlippedY() ? -kPointerReach : kPointerReach;
        ways.push_back(tapLine(rt::Vec2(centre.x, centre.y + reach)));
        ways.push_back(tapLine(centre));
    }
    // At the recipe list's step the pointer is a swipe hint, travelling up the list: it asks for
    // the list to be dragged up (its Close waits on the tutorial).
    if (ui && ui->data && ui->data->tutorialStep == kRecipeListStep && ui->listScrollView && !pointers.empty())
        ways.push_back("drag 600.0 200.0 600.0 900.0 0.5");
    for (const char* text : kConfirmTexts) {
        const std::vector<rt::Node*> shown = host::ScreenQuery::findText(text);
        if (!shown.empty()) ways.push_back(tapLine(host::ScreenQuery::touchPoint(shown.back())));
    }
    for (const char* picture : kClosePictures) {
        const std::vector<rt::Node*> shown = host::ScreenQuery::findPicture(picture);
        if (!shown.empty()) ways.push_back(tapLine(host::ScreenQuery::touchPoint(shown.back())));
    }
    ways.push_back("tap 320.0 568.0");
    if (ui) {
        const int tab = tabToTap(*ui);
        if (tab != kTabNone && ui->tabButtons[tab] && host::ScreenQuery::isReallyVisible(ui->tabButtons[tab]))
            ways.push_back(tapLine(host::ScreenQuery::touchPoint(ui->tabButtons[tab])));
    } else {
        ways.push_back("key back");  // the hub's back key asks whether to quit; elsewhere it closes
    }
    // Later waits are longer: a mini-game or a bout ends by itself.
    ways.push_back(step < 45 ? "wait 3" : "wait 20");
    return ways[static_cast<size_t>(step) % ways.size()];
}

}  // namespace random_play
