/*
 * Keeps one interface object alive while scenes come and go. DataInit works out the layout points
 * and takes the managers; SettingLayer then hangs a new stack of layers on the scene's host and
 * forgets the references into the old one, and MainSceneEnter or OpeningSceneEnter fills the
 * background layer after that. popupState tells the on-screen back what to close, while the
 * device's back key goes to the webview or the exit question. After a cloud restore,
 * resetInterfaceState puts these states back to their starting values.
 */
#include "hub/UIManager.h"

#include "application/ItemInfoManager.h"
#include "application/RecallPopup.h"
#include "application/SoundManager.h"
#include "application/WebviewManager.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "state/SimulManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"
#include "tournament/TourManager.h"

UIManager* UIManager::instance = nullptr;

namespace {
constexpr const char* kRoomBackground = "main/main_roombg.png";
constexpr const char* kSmithyBackground = "simul/main_shopbg.png";
constexpr const char* kTalkBackdrop = "main/talk/talk_bg_black.png";
constexpr const char* kButtonSound = "sound/button1.wav";
constexpr int kExitQuestionRow = 251;
}  // namespace

// DataInit runs once `instance` is set, not inside the constructor, so code it reaches that asks
// for the interface gets this object instead of starting another.
UIManager* UIManager::getInstance() {
    if (!instance) {
        instance = new UIManager();
        instance->DataInit();
    }
    return instance;
}

// Never creates the object: the answer is null before the first getInstance and after
// releaseInstance.
UIManager* UIManager::peekInstance() {
    return instance;
}

// Pointers kept from getInstance are dead after this; the next getInstance builds a new object.
// With no instance, deleting null does nothing.
void UIManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

UIManager::UIManager() {
    // Read only once, so the Director must know its visible size before the first getInstance; the
    // layout points and the background positions are worked out from w and h.
    const rt::Size visible = rt::Director::getInstance()->getVisibleSize();
    w = visible.width;
    h = visible.height;
    // The sell rows write these on a dark chip, which the orange and green read on: ATK's violet
    // and HP's magenta are their light tints there.
    statColors[0] = rt::Color3B(176, 130, 255);
    statColors[1] = rt::Color3B(217, 145, 8);
    statColors[2] = rt::Color3B(240, 110, 180);
    statColors[3] = rt::Color3B(70, 212, 40);
}

UIManager::~UIManager() {
    delete figure;
}

void UIManager::DataInit() {
    // Fetched ahead of takeManagers because refreshStatusTexts returns early without it.
    data = DataManager::get_instance();
    refreshStatusTexts();
    // The x values below are offsets from the middle of the screen and the y values are absolute.
    // At a width of 720, cx is 360 and the first point stands at x = 360 - 253 = 107.
    const float cx = w / 2.0f;
    const float points[4][2] = {{-253, 1001}, {-163, 1001}, {-73, 1001}, {16, 954}};
    for (int i = 0; i < 4; ++i) layoutPoints[i] = rt::Vec2(cx + points[i][0], points[i][1]);
    const float rowA[10][2] = {{-234, 713}, {16, 583},   {139, 642}, {254, 589}, {-183, 482},
                               {29, 458},   {245, 400},  {-223, 323}, {-42, 323}, {130, 323}};
    const float rowB[10][2] = {{-171, 694}, {-23, 599},  {89, 765},   {225, 599}, {-242, 479},
                               {-23, 479},  {203, 438},  {-242, 323}, {10, 323},  {203, 323}};
    for (int i = 0; i < 10; ++i) {
        layoutRowA[i] = rt::Vec2(cx + rowA[i][0], rowA[i][1]);
        layoutRowB[i] = rt::Vec2(cx + rowB[i][0], rowB[i][1]);
    }
    takeManagers();
}

void UIManager::takeManagers() {
    simul = SimulManager::getInstance();
    tour = TourManager::get_instance();
    talk = TalkManager::getInstance();
    data = DataManager::get_instance();
    diary = DiaryManager::getInstance();
    itemInfo = ItemInfoManager::getInstane();
    sound = SoundManager::getInstance();
    webview = WebviewManager::get_instance();
}

void UIManager::refreshStatusTexts() {
    // With no data or no knight the texts keep their earlier values.
    if (!data || !data->knight) return;
    const stKnightInfo& knight = *data->knight;
    statusName = knight.name;
    statusLevel = "Lv." + std::to_string(knight.level);
    statusGold = std::to_string(data->gold);
    statusLove = std::to_string(data->love) + "/" + std::to_string(data->maxLove);
    statusExp = std::to_string(knight.exp) + "/" + std::to_string(knight.maxExp);
}

void UIManager::SettingLayer(rt::Layer* host) {
    hostLayer = host;
    // The managers are fetched again on every attachment: one released and made anew since (a
    // second game booted in this process) would otherwise be used through a dangling pointer.
    takeManagers();
    // At z 20 the black cover lies over every layer of the table below except the exit layer at
    // 100, so the exit question can still be seen while the screen is dark.
    dimmer = rt::ColorLayer::create(rt::Color4B(0, 0, 0, 255));
    host->addChild(dimmer, 20);
    // The stack's order matters among equal z-orders: a layer added later is drawn above.
    struct Slot {
        rt::WeakPtr<rt::Layer>* layer;
        int z;
    };
    // smithLayer and talkLayer share z 5, for example, and talkLayer is drawn above because its
    // row comes later; moving rows among equal z values changes what covers what.
    const Slot slots[] = {
        {&backgroundLayer, 0}, {&knightLayer, 1},    {&activityLayer, 2},  {&menuBarLayer, 4},
        {&optionLayer, 4},     {&smithLayer, 5},     {&recipeLayer, 6},    {&recipeTopLayer, 8},
        {&tourLayer, 6},       {&tourTopLayer, 8},   {&bracketLayer, 9},   {&equipLayer, 6},
        {&equipTopLayer, 8},   {&giftLayer, 6},      {&giftTopLayer, 8},   {&shopLayer, 6},
        {&shopTopLayer, 8},    {&bubbleLayer, 9},    {&talkLayer, 5},      {&questionLayer, 9},
        {&noticeLayer, 9},     {&diaryLayer, 10},    {&tutorialLayer, 15}, {&exitLayer, 100},
    };
    for (const Slot& slot : slots) {
        *slot.layer = rt::Layer::create();
        host->addChild(*slot.layer, slot.z);
    }
    // Nodes of the previous scene are gone with it: forget the references into them.
    forgetSceneNodes();
    if (webview) webview->createWebview(host, 101);
}

// Clears references only and takes no node off its parent, so it belongs where the old scene's
// nodes are gone or about to go.
void UIManager::forgetSceneNodes() {
    scrollContainer = nullptr;
    listScrollView = nullptr;
    roomBG = smithBG = talkBG = nullptr;
    recallRoot = nullptr;
    recallLabel = nullptr;
    for (int i = 0; i < kTabCount; ++i) {
        tabButtons[i] = nullptr;
        tabLabels[i] = nullptr;
    }
    expBar = nullptr;
    levelLabel = expLabel = goldLabel = loveLabel = nullptr;
    simulGoldLabel = simulMasteryLabel = nullptr;
    talkMenu = nullptr;
    // The figure's pictures left with the old knight layer; the record itself goes too.
    delete figure;
    // Set to null so that neither a second call nor the destructor deletes the record again.
    figure = nullptr;
    knightShown = 0;
    exitShown = 0;
}

// Needs SettingLayer first, which makes the dimmer and the background layer. The dimmer starts
// fully black and fades out over the new scene.
void UIManager::MainSceneEnter() {
    dimmer->setOpacity(255);
    dimmer->runAction(rt::FadeOut::create(kFadeSeconds));
    const rt::Vec2 centre(w / 2.0f, h / 2.0f);
    roomBG = rt::Sprite::create(kRoomBackground);
    roomBG->setPosition(centre);
    // Both backgrounds start invisible in the same place; SettingBG later fades one in and the
    // other out.
    roomBG->setOpacity(0);
    backgroundLayer->addChild(roomBG, 0);
    smithBG = rt::Sprite::create(kSmithyBackground);
    smithBG->setPosition(centre);
    smithBG->setOpacity(0);
    backgroundLayer->addChild(smithBG, 0);
    OpeningSceneEnter();
}

// Can also be called without MainSceneEnter, as the hub link's settle does. The room and smithy
// pictures are then missing, and only this backdrop, one step above their z, is made.
void UIManager::OpeningSceneEnter() {
    talkBG = rt::Sprite::create(kTalkBackdrop);
    talkBG->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    talkBG->setOpacity(0);
    backgroundLayer->addChild(talkBG, 1);
}

void UIManager::SettingBG(int kind) {
    // Both are null when only OpeningSceneEnter has run, and then nothing fades. Kind 1 shows the
    // room, kind 2 the smithy, and other values leave the pictures as they are.
    if (roomBG && smithBG) {
        if (kind == 1) {
            roomBG->runAction(rt::FadeIn::create(kFadeSeconds));
            smithBG->runAction(rt::FadeOut::create(kFadeSeconds));
        } else if (kind == 2) {
            roomBG->runAction(rt::FadeOut::create(kFadeSeconds));
            smithBG->runAction(rt::FadeIn::create(kFadeSeconds));
        }
    }
    // Checked whatever the kind. The button is null after forgetSceneNodes, so the tutorial step
    // is left out until the room tab exists to give its position.
    if (data && data->tutorialStep == 9 && tabButtons[kTabRoom]) {
        const rt::Vec2 at = tabButtons[kTabRoom]->getPosition();
        doTutorial(9, at.x, at.y);
    }
}

void UIManager::Empty() {
    rt::log("Empty Space");
}

// The bubbles are cleared and the sound is played for every popup state, even one the switch does
// not handle.
void UIManager::doBackButton() {
    rt::log("Back Button");
    if (bubbleLayer) bubbleLayer->removeAllChildren();
    SoundManager::PlaySound(kButtonSound);
    switch (popupState) {
        // With no popup open, back ends the game at once, without the exit question. popupState
        // must therefore not stay at kPopupNone while a popup is open.
        case kPopupNone:
            rt::Director::getInstance()->end();
            break;
        case kPopupTalk:
            // 18 is the conversation conversationFor gives for the farewell. Back then leaves the
            // room and shows the menu bar again; in any other conversation it returns to the talk
            // box.
            if (talk && talk->TalkState == 18) {
                popupState = kPopupNone;
                closeTalkBox();
                closeRoom();
                setChildrenOpacity(menuBarLayer, 255);
            } else {
                createTalkBox();
            }
            break;
        case kPopupTour:
            closeTour();
            createTalkBox();
            break;
        case kPopupTourList:
            // In round 0 back only steps from the list to the tour popup. From round 1 on it gives
            // the league up: the manager is reset, and the list, the popup and the room all close.
            if (!tour || tour->currentRound == 0) {
                popupState = kPopupTour;
                closeTourList();
            } else {
                if (tour) tour->reset();
                closeTourList();
                closeTour();
                closeRoom();
                setChildrenOpacity(menuBarLayer, 255);
            }
            break;
        case kPopupEquip:
            closeEquip();
            break;
        case kPopupGift:
            closeGift();
            break;
        case kPopupShop:
            closeShop();
            break;
        case kPopupOption:
            popupState = kPopupNone;
            closeOption();
            break;
        default:
            break;
    }
}

void UIManager::AndBackButton() {
    // An open webview takes the key first, so one press never both closes it and raises the exit
    // question.
    if (webview && webview->hidden == 0) {
        webview->CloseWebview();
        return;
    }
    // exitShown makes the key a toggle: the first press builds the question, the next takes it
    // down.
    if (exitShown == 0) {
        exitShown = 1;
        CreateEXIT();
    } else {
        exitShown = 0;
        if (exitLayer) exitLayer->removeAllChildren();
    }
}

void UIManager::CreateEXIT() {
    if (!exitLayer) return;
    recall_popup::buildQuestion(dialogStyle(), exitLayer, 0, kExitQuestionRow, [this] { doEXIT(1); },
                                [this] { doEXIT(0); }, [this] { Empty(); });
}

void UIManager::doEXIT(int answer) {
    if (answer == 1) {
        rt::Director::getInstance()->end();
        return;
    }
    // Declining takes the back key's path: exitShown is 1 while the question stands, so with no
    // webview showing the closing branch runs.
    AndBackButton();
}

// MainScene calls this just before it replaces the scene with the logo, so the old nodes are still
// on screen here and leave with that scene.
void UIManager::resetInterfaceState() {
    popupState = kPopupNone;
    mainTab = kTabNone;
    lightTab = kTabNone;
    inputAllowed = 1;
    exitShown = 0;
    shopPage = 1;
    buyListShown = 0;
    arrowsShown = 0;
    returnNotice = 0;
    simulShown = 0;
    okKind = 0;
    equipKind = 1;
    equipListLength = 0;
    shopRowCount = 0;
    for (float& offset : smithOffsets) offset = 0.0f;
    for (float& offset : equipOffsets) offset = 0.0f;
    for (int& flag : menuFlags) flag = 0;
    forgetSceneNodes();
    // A conversation, a diary or an item popup open at the restore belongs to the old game.
    if (talk) {
        talk->releaseNodes();
        talk->TalkState = 0;
        // Talks still queued would otherwise carry over into the restored game.
        talk->talkQueue.clear();
    }
    if (diary) {
        diary->releaseNodes();
        diary->closed = 1;
        diary->refresh = 0;
    }
    if (itemInfo) itemInfo->letGo();
    // Has to come before takeManagers, which then picks up the league manager that stands after
    // the reload; `tour` should not be used in between.
    TourManager::reloadInstance();
    // The managers were reloaded from the restored store; take them (and the texts) afresh.
    takeManagers();
    refreshStatusTexts();
}
