// The hub's interface layer: one object for the whole process. Every hub scene (and the opening and
// the event replay) attaches it to its own layer; its values (popup state, current tab, flags, texts)
// carry over from one hub scene to the next, the nodes it refers to belong to the current scene.
// Every node is held as a weak handle: a popup that clears a layer, or a scene that goes, takes its
// nodes away at any moment, and a handle left behind then reads null instead of freed memory.
//
// The members of every hub screen live here; each screen defines its own in its own source file
// (UIManager.cpp for the frame, UIManagerTabs.cpp, UIManagerSmith*.cpp, UIManagerShop*.cpp, ...).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "application/TutorialPointer.h"
#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/ui/ScrollViewDelegate.h"

class DataManager;
class DiaryManager;
class ItemInfoManager;
class SimulManager;
class SoundManager;
class TalkManager;
class TourManager;
class WebviewManager;
struct s_Chara;

namespace rt {
class Action;
class ColorLayer;
class Event;
class EventListenerTouchOneByOne;
class Label;
class Layer;
class Menu;
class MenuItemImage;
class Node;
class ProgressBar;
class ScrollView;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace rt
namespace recall_popup {
struct Style;
}

// Which popup the on-screen back handling closes.
enum PopupState : int {
    kPopupNone = 0,
    kPopupTalk = 3,
    kPopupTour = 4,
    kPopupTourList = 5,
    kPopupEquip = 6,
    kPopupGift = 7,
    kPopupShop = 8,
    kPopupOption = 9,
};

// The hub tab shown; -1 none.
enum MainTab : int {
    kTabNone = -1,
    kTabRoom = 0,
    kTabSmithy = 1,
    kTabHunt = 2,
    kTabDiary = 3,
    kTabShop = 4,
};

// Where ChangeScene leads.
enum SceneChange : int {
    kSceneHunt = 1,
    kSceneTournament = 2,
    kSceneMiniGame = 3,
};

class UIManager : public rt::ScrollViewDelegate {
  public:
    static constexpr int kTabCount = 5;
    static constexpr float kFadeSeconds = 0.5f;
    // Text sizes of the font row, numbered 0..9.
    static constexpr int kSizeSlots = 10;

    static UIManager* getInstance();
    static void releaseInstance();
    // The instance when it exists, without making one (tests and the cloud restart).
    static UIManager* peekInstance();

    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;
    ~UIManager() override;

    // ---- frame (UIManager.cpp) ----
    void SettingLayer(rt::Layer* host);
    void DataInit();
    void MainSceneEnter();
    void OpeningSceneEnter();
    void SettingBG(int kind);
    void Empty();
    void doBackButton();
    void AndBackButton();
    void CreateEXIT();
    void doEXIT(int answer);
    // Forgets every screen's state after a cloud restore (popups, exit question, shop page, lists).
    void resetInterfaceState();

    // ---- refresh tick (UIManagerTick.cpp) ----
    void RefrashUI();
    void RefrashSimulData();
    // "%02d:%02d:%02d" of whole seconds left, hours not wrapped; 0 and below read 00:00:00.
    static std::string countdownText(int64_t secondsLeft);

    // ---- tabs and room events (UIManagerTabs.cpp, UIManagerRoomEvents.cpp) ----
    void createMainButton();
    void selectMainButton(int tab);
    // Sets a tab's name smaller when it would run to the tab's edges.
    void fitTabCaption(int tab);
    void doMainButton(int tab);
    void ChangeScene(int change);
    // The room's ending by maximum love: 1 above 129, 2 from 100, 3 from 80, else 4.
    static int endingForMaxLove(int maxLove);
    // Sets the love, recipe and ending talks whose thresholds are reached.
    void updatePendingStory();
    // Plays the first pending story talk by priority; false when none waits.
    bool playPendingStory();
    // Records the event (kind, value) and plays its conversation.
    void playStoryEvent(int kind, int value, int conversation);
    // Loads a conversation and shows its box on the talk layer.
    void startTalk(int conversation);

    // ---- knight status bar (UIManagerStatusBar.cpp) ----
    void createKnightInfo2(rt::Layer* layer);
    void createKnightInfo();
    void KnightInfoRefrash();
    void KnightInfoShow();
    void KnightInfoHide();
    // EXP as a whole per cent of the EXP needed, rounded down; 0 when nothing is needed.
    static int expPercent(int exp, int expNeeded);

    // ---- touch dispatch (UIManagerTouch.cpp) ----
    bool onTouchBegan(rt::Touch* touch, rt::Event* event);
    void onTouchMoved(rt::Touch* touch, rt::Event* event);
    void onTouchEnded(rt::Touch* touch, rt::Event* event);
    // Love after the small talk's answer 1..4 (+5, -1, +3, -1), within 0..maxLove.
    static int loveAfterTalk(int love, int maxLove, int answer);
    // The tab that answers at a tutorial step, or -1 (every other tab is refused).
    static int tutorialTab(int step);
    // What the end of a conversation does, on the touch that ends its last line.
    void runTalkEndAction(int conversation);
    // Conversations from this number on are the smithy's visitors: the activity's result waits for
    // their end.
    static constexpr int kFirstVisitorTalk = 27;
    // A conversation is over, by its last line or with its scene (0: none): a visitor's lets the
    // activity that waits on it show its result.
    void talkOver(int conversation);
    // The equipment snapshot for the popups' comparisons, then the talk menu.
    void openTalkMenu();
    // Removes the open list's scroll view before another list is built.
    void replaceList();

    // ---- activity screen (smithy) ----
    void createSimul(int mode);
    void deleteSimul();
    bool SimulIconTouchBegan(rt::Touch* touch, rt::Event* event);
    void SimulIconTouchEnded(rt::Touch* touch, rt::Event* event);
    // ---- activity effects and looping sounds (smithy) ----
    void RepeatSound(const std::string& file, float period, float duration);
    void PlaySound();
    void SimulEffect(int activityId, int grade);
    // ---- activity run and results (smithy) ----
    void doSimul(int slot);
    void SimulInfoRefrash();
    void doResetSimul(int activityId);
    void doSimulPlusLabel();
    void doResetSimulButton();

    // ---- talk menu and talk events (popups) ----
    void createTalkBox();
    int doMenuCheck(int entry);
    void doTalkEvent(int talkEvent);
    void closeTalkBox();
    void doChangeEquip();
    void doBattle();
    void doGift();
    void doQuest();
    void doQuestFail();
    void doQuestClear();
    void doTalking();

    // ---- tutorial pointer (UIManagerTutorial.cpp) ----
    // Shows the pointer of the current step at (px, py) and advances the step by one; the step
    // argument is not read.
    void doTutorial(int step, float px, float py);
    void scrollViewDidScroll(rt::ScrollView* view) override;
    struct PointerPlace {
        float x;
        float y;
        bool flipped;
    };
    // Where the pointer of a step stands for a control at (px, py).
    static PointerPlace pointerPlace(int step, float px, float py, float h);
    static constexpr const char* kPointerPicture = tutorial_pointer::kPointerPicture;
    // Three pointers under the activity buttons, on the tutorial layer.
    void addActivityPointers();
    // The tutorial layer stands above the diary and the knight-returned notice: while either shows,
    // its pointer waits hidden, and it shows again once neither does. Taken away instead, the step
    // it marked was left with nothing to show the way on, its screen refusing every control but one.
    void keepTutorialUnderDiary();

    // ---- smithy category box, recipe list, crafting (smithy) ----
    void createSmithBox();
    void closeSmithBox();
    void docreateSmith(int categoryIndex);
    void closeSmith();
    void closeRoom();  // the hub's own (UIManagerTabs.cpp)
    void doItemInfo(int value);
    void closeItemInfo();
    bool SmithListTouchBegan(rt::Touch* touch, rt::Event* event);
    void SmithListTouchEnded(rt::Touch* touch, rt::Event* event);
    void doCraft(int recipeIndex);
    void createSmithScroll();
    void createSmithScrollUI();
    bool SmithRowTouchBegan(rt::Touch* touch, rt::Event* event);
    void SmithRowTouchEnded(rt::Touch* touch, rt::Event* event);

    // ---- knight figure (UIManagerKnight.cpp) ----
    void createKnight();
    void removeKnight();
    void moveKnight();
    void setHelmet(int number);
    void setSword(int number);
    void setArmor(int number);
    void changeSword();
    void changeArmor();
    void changeHelmet();
    // A piece number within its kind, 1..23; anything else (a damaged save) draws piece 1.
    static int pieceNumber(int number);
    // The picture of figure part 0..5 (body, armour, back helmet, hand armour, sword, helmet).
    static std::string figurePicture(int part, int number);

    // ---- equipment popup and list (popups) ----
    void createEquip();
    void closeEquip();
    void doEquip(int row);
    bool EquipStatTouchBegan(rt::Touch* touch, rt::Event* event);
    void EquipStatTouchEnded(rt::Touch* touch, rt::Event* event);
    void createEquipScroll(int equipKind);
    void createEquipScrollUI();

    // ---- gift popup (popups) ----
    void createGift();
    void createGiftScroll();
    void createGiftScrollUI();
    void doUseGift(int row);
    void closeGift();

    // ---- league popup and bracket (popups) ----
    void createTour();
    void createTourScroll();
    void createTourScrollUI();
    void doLeague(int leagueIndex);
    void closeTour();
    void createTourList();
    void doLeagueContinue();
    void doLeagueEff(int round);
    void closeTourList();

    // ---- options popup (popups) ----
    void doOPTION();
    void createOption(rt::Layer* layer);
    void closeOption();
    void doBGM();
    void doSOUND();
    void doLEADER();
    void doACHIVE();
    void doMore();
    void doSAVE();
    void doLOAD();
    void doRESET();
    void ChangeLANG();

    // ---- shop (popups) ----
    void createShop();
    void closeShop();
    void createShopScroll(int unused);
    void createShopScrollUI();
    bool ShopRowTouchBegan(rt::Touch* touch, rt::Event* event);
    void ShopRowTouchEnded(rt::Touch* touch, rt::Event* event);
    void BuyGem(int row);
    void SellItem(int row);

    // ---- recall popup (UIManagerRecall.cpp) ----
    void createRecall();
    void closeRecall();

    // ---- dialogs (UIManagerDialogs.cpp) ----
    void createYESNO(rt::Layer* layer);
    void doYES();
    void doNO();
    void createOK(rt::Layer* layer);
    void doOK();
    void DiaryPopup();
    void createSubDiary();
    void createDiary();
    // Opens the picture diary on the diary layer; the tutorial pointer it would sit under goes.
    void openPictureDiary();
    // How the hub's dialogs write their texts: its labels, its label rows, its middle.
    recall_popup::Style dialogStyle() const;

    // ---- helpers shared by every hub screen (UIManagerHelpers.cpp) ----
    // Label row `row` in the current language ("" for a row out of range, with a log line).
    std::string labelText(int row) const;
    // A label of the current language's font at size slot 0..9 (slot out of range: slot 0).
    rt::Label* makeLabel(const std::string& text, int sizeSlot) const;
    // Every direct child of the layer starts at opacity 0 and fades in over 0.5 s.
    static void fadeInChildren(rt::Node* layer);
    // Every direct child of the layer fades out over 0.5 s and then removes itself.
    static void fadeOutChildren(rt::Node* layer);
    // Every direct child of the layer set to the opacity at once.
    static void setChildrenOpacity(rt::Node* layer, uint8_t opacity);
    // A caption label centred on a button (its child), in the current font at the size slot.
    rt::Label* addCaption(rt::Node* button, const std::string& text, int sizeSlot) const;
    // The five status texts from the game state: name, level, EXP, love, gold.
    void refreshStatusTexts();

    // ======== shared values (frame) ========
    float w = 0.0f;
    float h = 0.0f;
    rt::WeakPtr<rt::Layer> hostLayer;
    rt::WeakPtr<rt::ColorLayer> dimmer;
    rt::WeakPtr<rt::Layer> backgroundLayer;  // z 0
    rt::WeakPtr<rt::Layer> knightLayer;      // z 1
    rt::WeakPtr<rt::Layer> activityLayer;    // z 2
    rt::WeakPtr<rt::Layer> menuBarLayer;     // z 4
    rt::WeakPtr<rt::Layer> optionLayer;      // z 4
    rt::WeakPtr<rt::Layer> smithLayer;       // z 5
    rt::WeakPtr<rt::Layer> recipeLayer;      // z 6
    rt::WeakPtr<rt::Layer> recipeTopLayer;   // z 8
    rt::WeakPtr<rt::Layer> tourLayer;        // z 6
    rt::WeakPtr<rt::Layer> tourTopLayer;     // z 8
    rt::WeakPtr<rt::Layer> bracketLayer;     // z 9
    rt::WeakPtr<rt::Layer> equipLayer;       // z 6
    rt::WeakPtr<rt::Layer> equipTopLayer;    // z 8
    rt::WeakPtr<rt::Layer> giftLayer;        // z 6
    rt::WeakPtr<rt::Layer> giftTopLayer;     // z 8
    rt::WeakPtr<rt::Layer> shopLayer;        // z 6
    rt::WeakPtr<rt::Layer> shopTopLayer;     // z 8
    rt::WeakPtr<rt::Layer> bubbleLayer;      // z 9
    rt::WeakPtr<rt::Layer> talkLayer;        // z 5
    rt::WeakPtr<rt::Layer> diaryLayer;       // z 10
    rt::WeakPtr<rt::Layer> tutorialLayer;    // z 15
    rt::WeakPtr<rt::Layer> exitLayer;        // z 100
    rt::WeakPtr<rt::Layer> scrollContainer;
    SoundManager* sound = nullptr;
    int popupState = kPopupNone;
    int mainTab = kTabNone;
    int knightShown = 0;  // 1 while the knight figure stands
    int simulShown = 0;   // 1 while the activity screen is shown
    rt::WeakPtr<rt::Sprite> roomBG;
    rt::WeakPtr<rt::Sprite> smithBG;
    rt::WeakPtr<rt::Sprite> talkBG;
    rt::WeakPtr<rt::Node> recallRoot;
    rt::WeakPtr<rt::Label> recallLabel;
    rt::WeakPtr<rt::Sprite> tabButtons[kTabCount];
    rt::WeakPtr<rt::Label> tabLabels[kTabCount];
    // 0 while an activity runs its course or the league popup stands: the tab bar is refused. The
    // options popup refuses it by its own state, so closing it cannot free the tabs under an activity.
    uint8_t inputAllowed = 1;
    bool tabBarAnswers() const { return inputAllowed == 1 && popupState != kPopupOption; }
    rt::Vec2 layoutPoints[4];
    rt::Vec2 layoutRowA[10];
    rt::Vec2 layoutRowB[10];
    rt::WeakPtr<rt::Label> simulGoldLabel;
    rt::WeakPtr<rt::Label> simulMasteryLabel;
    SimulManager* simul = nullptr;
    rt::WeakPtr<rt::ScrollView> listScrollView;
    ItemInfoManager* itemInfo = nullptr;
    TalkManager* talk = nullptr;
    TourManager* tour = nullptr;
    int returnNotice = 0;
    DiaryManager* diary = nullptr;
    rt::WeakPtr<rt::Layer> questionLayer;  // z 9
    rt::WeakPtr<rt::Layer> noticeLayer;    // z 9
    int shopPage = 1;                    // 1 sell list, 2 buy list
    int buyListShown = 0;
    int arrowsShown = 0;
    std::string statusName;
    std::string statusLevel;  // "Lv.%d"
    std::string statusExp;    // "%d/%d"
    std::string statusLove;   // "%d/%d"
    std::string statusGold;   // "%d"
    rt::WeakPtr<rt::ProgressBar> expBar;
    rt::WeakPtr<rt::Label> levelLabel;
    rt::WeakPtr<rt::Label> expLabel;
    rt::WeakPtr<rt::Label> goldLabel;
    rt::WeakPtr<rt::Label> loveLabel;
    int exitShown = 0;  // 1 while the exit question is shown
    WebviewManager* webview = nullptr;
    DataManager* data = nullptr;
    rt::Color3B statColors[4];  // ATK, DEF, HP, SPD in the shop's rows

    // ======== activity screen ========
    rt::WeakPtr<rt::MenuItemImage> simulButtons[3];
    rt::WeakPtr<rt::Label> simulButtonLabels[3];
    rt::WeakPtr<rt::Sprite> gaugeFrame;
    rt::WeakPtr<rt::Sprite> gaugePicture;
    rt::WeakPtr<rt::Sprite> gaugeTextBar;
    rt::WeakPtr<rt::Label> gaugeText;
    rt::WeakPtr<rt::ProgressBar> gaugeFill;
    rt::WeakPtr<rt::SkeletonAnimation> simulAnimation;
    rt::WeakPtr<rt::Sprite> buffGlows[3];  // iron, leather, wood
    rt::WeakPtr<rt::Sprite> buffRings[3];
    rt::WeakPtr<rt::Label> buffLabels[3];
    rt::WeakPtr<rt::Sprite> nameBubble;
    rt::WeakPtr<rt::Label> nameBubbleLabel;
    std::string nameText;
    // The two-line info bubble; the recipe list and the equipment popup build their own copy.
    rt::WeakPtr<rt::Sprite> infoBubble;
    rt::WeakPtr<rt::Label> infoLine1;
    rt::WeakPtr<rt::Label> infoLine2;
    std::string infoText1;
    std::string infoText2;
    rt::WeakPtr<rt::EventListenerTouchOneByOne> simulIconListener;
    std::string loopSoundName;
    // The icon whose listener fires now (the smithy's icon, header and row listeners set it).
    rt::WeakPtr<rt::Node> touchedIcon;

    // ======== talk menu ========
    rt::WeakPtr<rt::Menu> talkMenu;
    int menuFlags[6] = {};

    // ======== smithy category box and recipe list ========
    int smithCategory = 1;  // SmithCategory 1..4 of the open list
    int recipeListLength = 0;
    int badgeCounts[4] = {};
    rt::WeakPtr<rt::EventListenerTouchOneByOne> smithHeaderListener;
    rt::WeakPtr<rt::EventListenerTouchOneByOne> smithIconListener;
    float smithOffsets[4] = {};

    // ======== knight figure ========
    s_Chara* figure = nullptr;  // owned; made by createKnight, released by removeKnight

    // ======== equipment popup and list ========
    int equipKind = 1;  // EquipKind of the list shown: 1 sword, 2 armour, 3 helmet
    int equipListLength = 0;
    rt::WeakPtr<rt::Label> equipStatLabels[5];  // HP, ATK, DEF, SPD, CRI
    rt::WeakPtr<rt::EventListenerTouchOneByOne> equipStatListener;
    rt::WeakPtr<rt::Sprite> equipTabs[3];
    float equipOffsets[3] = {};

    // ======== gift popup ========
    int giftRowCount = 0;
    float giftStartOffset = 0.0f;
    rt::WeakPtr<rt::Label> giftLoveLabel;
    rt::WeakPtr<rt::Label> giftStatLabels[5];

    // ======== league popup ========
    int tourRowCount = 0;
    float tourStartOffset = 0.0f;

    // ======== shop ========
    int shopRowCount = 0;
    float shopStartOffset = 0.0f;
    rt::WeakPtr<rt::Sprite> moneyBar;
    rt::WeakPtr<rt::Label> moneyLabel;
    rt::WeakPtr<rt::Sprite> sellTab;
    rt::WeakPtr<rt::Sprite> buyTab;
    rt::WeakPtr<rt::Label> sellTabTitle;
    rt::WeakPtr<rt::Label> buyTabTitle;
    rt::WeakPtr<rt::EventListenerTouchOneByOne> shopRowListener;

    // ======== dialogs ========
    int okKind = 0;  // 1 not enough gold, 2 not enough materials
    // The knight-returned notice while it stands (a diary opened over it sweeps it away).
    rt::WeakPtr<rt::Node> returnNoticeFrame;

    // ======== hub frame bookkeeping ========
    int lightTab = kTabNone;  // the tab lit under the finger (may differ from mainTab)

  private:
    UIManager();
    // Takes the manager references, each accessor making its manager on first use.
    void takeManagers();
    // Drops every reference into the previous host scene's nodes.
    void forgetSceneNodes();
    void openRoom();
    void openSmithy();
    // The status bar's pictures and labels on the layer, the name at the size slot.
    void buildStatusBar(rt::Layer* layer, int nameSlot);
    int currentExpPercent() const;
    void lightTabUnder(const rt::Vec2& at);
    void endOrAdvanceTalk();
    void touchEquipTabs(const rt::Vec2& at);
    void touchShopTabs(const rt::Vec2& at);
    void touchTabBar(const rt::Vec2& at);
    void followHunt();
    // Shows the knight-returned notice again when her result still waits and nothing shows it: a
    // diary opened over the notice took it away with its pages.
    void showWaitingHuntResult();
    // What the diary's close leads to: the smithy, unless a popup or a conversation of the tab
    // stands under the diary, which the player comes back to.
    void returnFromDiary();
    void makeFigurePart(int part, int number);
    void repictureFigurePart(int part, int number);
    void restockWhenDue();
    void showActivityArrowsOnce();

    static UIManager* instance;
};
