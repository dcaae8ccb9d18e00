// The hub's earlier interface: a room with the knight's layered figure, a main-menu bar, and the
// popups for options, talk and quests, recall, diary and level-up, all closed through one state
// machine (doClosePop). Nothing live reaches it. SupersededHub::setUp builds it on a running hub
// scene: it adds one node to the scene, and that node holds every layer, cover, bar and label the
// earlier interface needs, so each operation finds what it touches. Every operation checks its
// nodes all the same, so a node already gone is skipped, never dereferenced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"

class DataManager;
class DiaryManager;
class ItemInfoManager;
class MainScene;
class SimulManager;
class SoundManager;
class TalkManager;
class TourManager;
class UIManager;
namespace rt {
class Label;
class Menu;
class MenuItemImage;
class Node;
class ProgressBar;
class ScrollView;
class SkeletonAnimation;
class Sprite;
}  // namespace rt

// Which earlier popup is open; doClosePop moves between them.
enum MainScenePopupState {
    kOldNone = 0,
    kOldOption = 1,
    kOldTalkPanel = 2,
    kOldTalkBox = 3,
    kOldEquip = 4,
    kOldGift = 5,
    kOldShop = 6,
    kOldShopPop = 7,
    kOldRecipes = 8,
    kOldSmithBox = 9,
    kOldDiary = 10,
    kOldLeagues = 11,
    kOldNewBracket = 12,
    kOldBracketInPlay = 13,
    kOldActivity = 14,
    kOldTalkChoice = 16,
    kOldLeaving = 100,
};

class SupersededHub : public rt::Node {
  public:
    static constexpr const char* kRecallTickKey = "SupersededHub::ReCallTick";
    static constexpr const char* kSimulTickKey = "SupersededHub::SimulTick";
    static constexpr const char* kVisitorTalkKey = "SupersededHub::visitorTalk";
    static constexpr const char* kLetterKey = "SupersededHub::writeLetter";
    static constexpr const char* kRoomPicture = "main/main_roombg.png";
    static constexpr const char* kDimmerPicture = "main/talk/talk_bg_black.png";
    static constexpr const char* kBarPicture = "option/button_mainmenu_bg.png";
    static constexpr int kTabCount = 5;
    static constexpr int kLevelCap = 50;
    // A line longer than this gets the typewriter's "next" mark.
    static constexpr size_t kLongLineBytes = 149;
    // Where the earlier interface stands in the hub scene: above the live interface layer (z 0).
    static constexpr int kHostZ = 1;

    // Builds the earlier interface on a running hub scene and returns it (owned by the scene);
    // nullptr without a hub. A second call returns the one already built.
    static SupersededHub* setUp(MainScene* hub);
    // How many have been built in this process: the live game builds none.
    static int instancesMade();

    // ---- Frame ----
    void setTouch();
    void createBG();
    void createWoman();
    void setSword(int number);
    void setArmor(int number);
    void setHelmet(int number);
    void ChangeSword(int equipment);
    void ChangeArmor(int equipment);
    void ChangeHelmet(int equipment);
    void setStat();
    void setBGM(int storedSwitch);
    void setSound(int storedSwitch);
    void setMainUI(int show);
    void createUI();
    void setMainButton(int index);
    void doButton(int tab);
    void ChangeScene(int change);

    // ---- Close-popup state machine ----
    void doClosePop();

    // ---- Options ----
    void doOption();
    void createOption();
    void doLeader();
    void doAchi();
    void doMore();
    void doCloudSave();
    void doCloudLoad();
    void doReset();

    // ---- Talk panel and talk box ----
    void doTalk();
    void createTalkbox();
    int doMenuCheck(int topic) const;
    void doTalkEvent(int event);
    void doTalkSelect(int answer);
    void doTalking();
    void createTalk();
    void writeLetter(float elapsed);
    // Byte offset of character n of the text; never beyond the text's length.
    static int getNthChar_UTF8(const std::string& text, int n);

    // ---- Quests ----
    void createQuestInfo();
    void doQuest();
    void doQuestClear();
    void doQuestFail();

    // ---- Recall, diary and level-up ----
    void createRecall();
    void ReCallTick(float elapsed);
    void doCloseCall();
    void doDiaryOpen(int kind);
    void doLevelUP(int experience);
    void doItemInfo(int itemId);

    // ---- Daily activity ----
    void createSimul(int mode);
    void doSimul(int slot);
    void SimulTick();
    void doResetSimul(int activity);
    void doSimulPlusLabel();
    void doResetSimulButton();

    // ---- Equipment and gifts ----
    void doChangeEquip();
    void doGift();
    void createEquip();
    void createGift();
    void doEquipType(int position);
    void doGiftType(int position);

    // ---- Merchant ----
    void createShop();
    void doShopPop();
    void createShopPop();
    void buyItem();

    // ---- Smithy ----
    void createSmithBox();
    void doSmith();
    void createSmith();
    void doSmithType(int recipe);

    // ---- Scroll lists ----
    void createScroll();
    void createScrollUI();

    // ---- Tournament ----
    void doBattle();
    void createTour();
    void doLeague(int league);
    void createTourList();
    void doLeagueContinue();
    void doLeagueEff(int round);

    // ---- Members (what the interface shows now) ----
    rt::Size m_VisibleSize;
    rt::Vec2 m_Origin;
    rt::WeakPtr<MainScene> m_Host;
    rt::WeakPtr<rt::Layer> m_BGLayer, m_KnightLayer, m_MainLayer, m_OptionLayer, m_TalkLayer, m_TalkBoxLayer,
        m_EquipLayer, m_GiftLayer, m_ShopLayer, m_ShopPopLayer, m_ScrollLayer, m_SmithLayer, m_SmithBoxLayer,
        m_DiaryLayer, m_TourLayer, m_SmithInfoLayer, m_EquipListLayer, m_GiftListLayer, m_TourListLayer,
        m_TourBracketLayer, m_SimulLayer, m_SimulTalkLayer;
    rt::WeakPtr<rt::Sprite> m_FadeCover;
    rt::WeakPtr<rt::ScrollView> m_ScrollView;
    int m_PopupState = kOldNone;
    int m_KnightAway = 0;
    DataManager* m_DataManager = nullptr;
    DiaryManager* m_DiaryManager = nullptr;
    TourManager* m_TourManager = nullptr;
    ItemInfoManager* m_ItemInfoManager = nullptr;
    UIManager* m_UIManager = nullptr;
    SoundManager* m_SoundManager = nullptr;
    SimulManager* m_SimulManager = nullptr;
    TalkManager* m_TalkManager = nullptr;

    rt::WeakPtr<rt::Sprite> m_RoomBG, m_KnightBody, m_KnightArmor, m_KnightBackHair, m_KnightHandArmor, m_KnightSword,
        m_KnightHair, m_Dimmer;
    rt::WeakPtr<rt::Sprite> m_TalkBG, m_TalkNextButton, m_TalkCloseButton, m_OptionButton;
    rt::WeakPtr<rt::Sprite> m_OptionCloseButton, m_ResetButton, m_BGMButton, m_SoundButton, m_LeaderButton,
        m_AchiButton, m_MoreButton, m_LoadButton, m_SaveButton;
    rt::WeakPtr<rt::Sprite> m_MenuButton[kTabCount];
    rt::WeakPtr<rt::Label> m_MenuLabel[kTabCount];
    rt::WeakPtr<rt::Sprite> m_RecallPopup;
    rt::WeakPtr<rt::MenuItemImage> m_RecallButton;
    rt::WeakPtr<rt::MenuItemImage> m_EquipCloseItem, m_GiftCloseItem, m_SmithCloseItem, m_TourCloseItem;
    rt::WeakPtr<rt::Node> m_DiaryCover, m_DiaryPage, m_DiaryHidden;
    rt::WeakPtr<rt::Sprite> m_QuestBoard;
    rt::WeakPtr<rt::Label> m_QuestLabel;
    rt::WeakPtr<rt::Menu> m_TalkBoxMenu;
    rt::Rect m_KnightRect;
    int m_LastArmor = 0, m_LastSword = 0, m_LastHelmet = 0;
    int m_BGMButtonState = 0, m_SoundButtonState = 0;
    int m_HuntType = 0;
    int64_t m_HuntEndTime = 0, m_HuntStartTime = 0;
    int m_SwordAtk = 0, m_ArmorDef = 0, m_HelmetCri = 0, m_SwordSpd = 0, m_ArmorHp = 0, m_HelmetHp = 0;
    int m_MainTab = 1;
    int m_LevelUp = 0;
    int m_TalkMenuFlags[6] = {};
    // Work texts of the popups: 1 gold, 3 EXP, 4 level, 6 the typewriter's whole line.
    std::string m_Text[8];
    rt::WeakPtr<rt::Label> m_LevelLabel, m_ExpLabel, m_GoldLabel, m_TalkLabel, m_RecallTimeLabel;
    rt::WeakPtr<rt::ProgressBar> m_ExpBar;
    int m_LetterCount = 0;
    std::string m_TypedText;

    // Activity screen.
    rt::WeakPtr<rt::Sprite> m_SimulButton[3];
    rt::WeakPtr<rt::Label> m_SimulButtonLabel[3];
    rt::Vec2 m_GoodsPos[10], m_GoodsNumberPos[10];
    rt::WeakPtr<rt::Label> m_GoodsLabel[10];
    rt::WeakPtr<rt::Sprite> m_SimulGaugeFrame, m_SimulGaugeFill, m_SimulBar;
    rt::WeakPtr<rt::ProgressBar> m_SimulGauge;
    rt::WeakPtr<rt::Label> m_SimulLabel, m_SimulGoldLabel, m_SimulPointLabel;
    // The running activity's animation; null when none runs.
    rt::WeakPtr<rt::SkeletonAnimation> m_SimulAnimation;
    // Equipment and gifts.
    int m_EquipKind = 1;
    rt::WeakPtr<rt::Sprite> m_EquipTab[3];
    rt::WeakPtr<rt::Label> m_EquipHpLabel, m_EquipAtkLabel, m_EquipDefLabel;
    float m_EquipScrollY[3] = {}, m_GiftScrollY = 0, m_LeagueScrollY = 0, m_SmithScrollY[4] = {};
    int m_GiftHpValue = 0;
    int m_EquipCount = 0, m_GiftCount = 0, m_LeagueCount = 0;
    // Merchant.
    std::vector<int> m_ShopCandidates;
    int m_ShopPick[3] = {}, m_ShopPrice[3] = {};
    int m_ShopOffers = 0;  // how many of the three offers the candidates allowed
    int m_ShopPopItem = 0;
    rt::WeakPtr<rt::Sprite> m_ShopRowBG[3], m_ShopRowFrame[3], m_ShopBuyButton[3], m_ShopCloseButton, m_ShopPopCloseButton;
    // Smithy; no bar chooses the category, so the weapons open first.
    rt::WeakPtr<rt::Sprite> m_SmithBoxButton[4], m_SmithBoxClose;
    int m_SmithCategory = 1;
    int m_SmithRowCount = 23;
    rt::WeakPtr<rt::Label> m_SmithPointLabel;
    rt::WeakPtr<rt::Menu> m_ScrollMenu;

    // Written by the options' test entries; nothing reads them.
    static int m_MiniTest;
    static int m_MiniType;
    static int m_MiniGrade;
    static int m_MiniIndex;

  private:
    SupersededHub() = default;
    ~SupersededHub() override;
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);

    void buildLayers(MainScene* hub);
    void buildStatusBar();
    void partPicture(rt::WeakPtr<rt::Sprite>& slot, const std::string& file, const rt::Vec2& at, int z);
    void swapPicture(rt::WeakPtr<rt::Sprite>& slot, const std::string& file);
    void computeStats(int kind, int number);
    void restoreMainScreen();
    // The talk panel gives way to a popup: the dimmer goes, the knight steps aside, the room and
    // the talk panel fade out.
    void leaveTalkPanel();
    // The Close button centred at the foot of a popup's bar, closing through doClosePop.
    rt::MenuItemImage* addCloseButton(rt::Node* parent);
    void knightBack();
    void enterTestGame(int type);
    // The menu bar's last step: the interface layer attached to `main`, with its status bar.
    void handToInterface(rt::Layer* main);
    // The tab bar's lit and plain looks of button i.
    void lightTab(int index, bool lit);
    void showStatusTexts(int exp, int need);
    // The recall's ending (knight back, one-off diary), run once at zero.
    void endRecall();
    bool recallEnded_ = false;
    // The activity chain: one pending step at a time, however often the screen is rebuilt.
    void scheduleSimulTick();
    void watchVisitorTalk(int activity);
    // A result sentence on its bar, both gone after 2 s.
    void showResultSentence(const std::string& sentence);
    // The result grade's animation over the screen, gone after 2 s.
    void showResultAnimation(int grade);
    // A second layer a popup builder makes: the previous one goes first.
    rt::Layer* freshLayer(rt::WeakPtr<rt::Layer>& slot, int z);
    void showGoldAndPoints();
};
