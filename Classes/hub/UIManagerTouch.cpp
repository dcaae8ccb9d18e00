// Every hub touch that no popup button took: it lights the tab under the finger, and when lifted
// turns the diary page, ends a conversation, switches the equipment or shop lists, or switches tabs.
#include "application/ScrollMenu.h"
#include "hub/UIManager.h"
#include "runtime/input/Touch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "state/SimulManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"

namespace {
bool contains(const rt::Node* node, const rt::Vec2& at) {
    return node && node->getBoundingBox().containsPoint(at);
}
}  // namespace

bool UIManager::onTouchBegan(rt::Touch* touch, rt::Event*) {
    ScrollMenu::forgetTap();
    lightTabUnder(touch->getLocation());
    return true;
}

void UIManager::onTouchMoved(rt::Touch* touch, rt::Event*) {
    lightTabUnder(touch->getLocation());
}

void UIManager::lightTabUnder(const rt::Vec2& at) {
    if (!tabBarAnswers()) return;
    for (int i = 0; i < kTabCount; ++i)
        if (contains(tabButtons[i], at)) selectMainButton(i);
}

void UIManager::onTouchEnded(rt::Touch* touch, rt::Event*) {
    // A list's button took this tap (Give Gift starts the thanks): advancing that conversation too
    // would skip its first line.
    if (ScrollMenu::takeTap(touch)) return;
    const rt::Vec2 at = touch->getLocation();
    if (diary && diary->closed == 0) {
        // The tutorial's pointer waits hidden under the diary (keepTutorialUnderDiary).
        diary->Next();
        return;
    }
    if (talk && talk->TalkState >= 1) {
        endOrAdvanceTalk();
        return;
    }
    if (popupState == kPopupEquip) {
        touchEquipTabs(at);
        return;
    }
    if (popupState == kPopupShop) {
        touchShopTabs(at);
        return;
    }
    touchTabBar(at);
}

void UIManager::endOrAdvanceTalk() {
    if (talk->queuedCount() > 0) {
        talk->Next();
        return;
    }
    // The end action may start another conversation or close the box; the box then advances only
    // when the conversation it showed is still the one on screen, so the new conversation keeps its
    // first line and no removed box is touched.
    const int conversation = talk->TalkState;
    const rt::Sprite* box = talk->bubbleNode();
    runTalkEndAction(conversation);
    const bool sameTalk = talk->TalkState == conversation && talk->queuedCount() == 0 &&
                          talk->bubbleNode() == box && talk->isBoxOpen() == (box != nullptr);
    if (sameTalk) talk->Next();
}

void UIManager::openTalkMenu() {
    const stKnightInfo* knight = data->knight.get();
    if (knight) {
        const int snapshot[6] = {knight->sword,      knight->armor,      knight->helmet,
                                 knight->swordGrade, knight->armorGrade, knight->helmetGrade};
        for (int i = 0; i < 6; ++i) talk->equipSnapshot[i] = snapshot[i];
    }
    talk->giftGiven = 0;
    createTalkBox();
}

int UIManager::loveAfterTalk(int love, int maxLove, int answer) {
    static const int kChange[5] = {0, 5, -1, 3, -1};
    if (answer >= 1 && answer <= 4) love += kChange[answer];
    if (love > maxLove) love = maxLove;
    // Held at 0, as every other love change is.
    if (love < 0) love = 0;
    return love;
}

void UIManager::runTalkEndAction(int conversation) {
    const int step = data->tutorialStep;
    switch (conversation) {
        case 1:
        case 7:
        case 24:
            openTalkMenu();
            break;
        case 2:
            doChangeEquip();
            break;
        case 3:
            doBackButton();
            if (data->tutorialStep == 14) doTutorial(14, w / 2.0f, h / 2.0f - 140.0f);
            break;
        case 4:
        case 10:
        case 14:
        case 15:
        case 18:
        case 19:
            doBackButton();
            break;
        case 5:
        case 6:
            doBattle();
            break;
        case 9:
            doQuest();
            break;
        case 11:
            doQuestClear();
            break;
        case 12:
            doQuestFail();
            break;
        case 13:
            doGift();
            break;
        case 16:
            data->love = loveAfterTalk(data->love, data->maxLove, data->talkTopic);
            data->setLOVE(data->love, 1);
            doTalking();
            break;
        case 17:
            createShop();
            break;
        case 20:
            if (step == 0 && tabButtons[kTabHunt]) {
                doTutorial(0, tabButtons[kTabHunt]->getPositionX(), tabButtons[kTabHunt]->getPositionY());
            } else if (step == 15 && tabButtons[kTabShop]) {
                doTutorial(15, tabButtons[kTabShop]->getPositionX(), tabButtons[kTabShop]->getPositionY());
            } else if (mainTab == kTabSmithy) {
                // The talk played on the smithy tab: switching to the current tab does nothing, which
                // would leave the knight standing in the smithy with no activity screen.
                removeKnight();
                createSimul(1);
            } else {
                doMainButton(kTabSmithy);
            }
            break;
        case 21:
            ++data->levelTalkCount;
            data->SaveLevelTalk();
            openTalkMenu();
            break;
        case 22:
            ++data->loveTalkCount;
            data->SaveLoveTalk();
            openTalkMenu();
            break;
        case 23:
            ++data->recipeTalkCount;
            data->SaveRecipeTalk();
            openTalkMenu();
            break;
        default:
            // 8 opens its choice itself; 25 and 26 end quietly; 27 on are the smithy's visitors.
            talkOver(conversation);
            break;
    }
}

void UIManager::talkOver(int conversation) {
    if (conversation >= kFirstVisitorTalk && simul) simul->talkEnded = true;
}

void UIManager::replaceList() {
    if (listScrollView) listScrollView->removeFromParent();
    listScrollView = nullptr;
}

void UIManager::touchEquipTabs(const rt::Vec2& at) {
    const int step = data->tutorialStep;
    if (step == 12 || step == 13) {
        if (contains(equipTabs[1], at)) {
            replaceList();
            createEquipScroll(2);
        }
        return;
    }
    for (int kind = 1; kind <= 3; ++kind) {
        if (!contains(equipTabs[kind - 1], at)) continue;
        replaceList();
        createEquipScroll(kind);
        return;
    }
}

void UIManager::touchShopTabs(const rt::Vec2& at) {
    const bool sellOnly = data->tutorialDone != 1;
    if (sellOnly && data->tutorialStep != 17) return;
    int page = 0;
    if (contains(sellTab, at))
        page = 1;
    else if (!sellOnly && contains(buyTab, at))
        page = 2;
    if (page == 0) return;
    shopPage = page;
    replaceList();
    createShopScroll(page);
}

void UIManager::touchTabBar(const rt::Vec2& at) {
    if (data->tutorialDone == 1) {
        if (!tabBarAnswers()) return;
        for (int i = 0; i < kTabCount; ++i)
            if (contains(tabButtons[i], at)) doMainButton(i);
        return;
    }
    const int tab = tutorialTab(data->tutorialStep);
    if (tab == kTabNone || !contains(tabButtons[tab], at)) return;
    if (data->tutorialStep == 10) tutorialLayer->removeAllChildren();
    doMainButton(tab);
}

int UIManager::tutorialTab(int step) {
    switch (step) {
        case 1:
        case 19:
            return kTabHunt;
        case 10:
            return kTabRoom;
        case 16:
            return kTabShop;
        default:
            return kTabNone;
    }
}
