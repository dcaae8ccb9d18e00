// The earlier hub's frame: its set-up, the room, the knight's layered figure with her part setters
// and change operations, the main-menu bar and its tabs, and the scene change.
#include "superseded/SupersededHub.h"

#include "application/ItemInfoManager.h"
#include "application/SoundManager.h"
#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "hunting/HuntScene.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/SimulManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"
#include "superseded/SupersededFades.h"
#include "tournament/TourManager.h"
#include "tournament/TournamentScene.h"

namespace {

int g_instancesMade = 0;

const rt::Color3B kTabPlain(168, 122, 51);
const rt::Color3B kTabLit(255, 225, 175);
constexpr float kTabSpacing = 126.0f;
constexpr float kFirstTabOffset = -252.0f;
constexpr int kSwordKind = 1, kArmorKind = 2, kHelmetKind = 3;
constexpr int kPiecesPerKind = 23;

std::string numbered(const char* format, int n) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

// The figure's part number within its kind, 0 (bare) when outside 1..23.
int partNumber(int n) {
    if (n < 0 || n > kPiecesPerKind) {
        rt::warn("SupersededHub: part number %d is outside 0..23; the bare figure is shown", n);
        return 0;
    }
    return n;
}

}  // namespace

int SupersededHub::m_MiniTest = 0;
int SupersededHub::m_MiniType = 0;

int SupersededHub::instancesMade() {
    return g_instancesMade;
}

SupersededHub::~SupersededHub() = default;

SupersededHub* SupersededHub::setUp(MainScene* hub) {
    if (!hub) {
        rt::warn("SupersededHub: no hub scene to build the earlier interface on");
        return nullptr;
    }
    for (rt::Node* child : hub->getChildren())
        if (auto* built = dynamic_cast<SupersededHub*>(child)) return built;
    SupersededHub* old = rt::createAutoreleased<SupersededHub>();
    if (!old) return nullptr;
    ++g_instancesMade;
    hub->addChild(old, kHostZ);
    old->buildLayers(hub);
    old->createBG();
    old->createUI();
    return old;
}

void SupersededHub::buildLayers(MainScene* hub) {
    m_Host = hub;
    m_VisibleSize = rt::Director::getInstance()->getVisibleSize();
    m_Origin = rt::Director::getInstance()->getVisibleOrigin();
    m_MainLayer = hub->getChildLayer();
    m_DataManager = DataManager::get_instance();
    m_UIManager = UIManager::getInstance();
    m_DiaryManager = m_UIManager->diary ? m_UIManager->diary : DiaryManager::getInstance();
    m_TourManager = m_UIManager->tour ? m_UIManager->tour : TourManager::get_instance();
    m_ItemInfoManager = m_UIManager->itemInfo ? m_UIManager->itemInfo : ItemInfoManager::getInstane();
    m_SoundManager = SoundManager::getInstance();
    m_SimulManager = SimulManager::getInstance();
    m_TalkManager = TalkManager::getInstance();
    m_HuntType = rt::KeyValueStore::getInstance().getIntegerForKey("HuntType");
    m_HuntEndTime = m_DataManager->getHuntTime();
    m_HuntStartTime = m_DataManager->getStartHuntTime();
    // The earlier frame never sends the knight out itself: she is away while the live hunt runs.
    m_KnightAway = m_DataManager->huntingNow == 1 ? 1 : 0;

    // Layers in drawing order; the popups stand above the room and the figure.
    struct Slot {
        rt::WeakPtr<rt::Layer>* layer;
        int z;
    };
    const Slot slots[] = {
        {&m_BGLayer, 0},         {&m_KnightLayer, 1},    {&m_SimulLayer, 2},     {&m_OptionLayer, 4},
        {&m_SmithBoxLayer, 5},   {&m_SmithLayer, 6},     {&m_SmithInfoLayer, 7}, {&m_EquipLayer, 6},
        {&m_EquipListLayer, 7},  {&m_GiftLayer, 6},      {&m_GiftListLayer, 7},  {&m_TourLayer, 6},
        {&m_TourListLayer, 7},   {&m_TourBracketLayer, 8}, {&m_ShopLayer, 9},    {&m_ShopPopLayer, 10},
        {&m_TalkLayer, 11},      {&m_TalkBoxLayer, 12},  {&m_SimulTalkLayer, 13}, {&m_DiaryLayer, 14},
    };
    for (const Slot& s : slots) {
        rt::Layer* layer = rt::Layer::create();
        addChild(layer, s.z);
        *s.layer = layer;
    }
    rt::Sprite* cover = rt::Sprite::create(kDimmerPicture);
    cover->setPosition(rt::Vec2(m_VisibleSize.width / 2, m_VisibleSize.height / 2));
    cover->setScale(4.0f);
    cover->setOpacity(0);
    addChild(cover, 20);
    m_FadeCover = cover;
    buildStatusBar();
}

// The earlier status bar: level, EXP and gold texts and the EXP gauge, along the top.
void SupersededHub::buildStatusBar() {
    rt::Layer* main = m_MainLayer.get();
    if (!main) return;
    const float top = m_VisibleSize.height - 40.0f;
    const std::string font = m_DataManager->getFont();
    auto text = [&](float x) {
        rt::Label* label = rt::Label::createWithTTF("", font, 26);
        label->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
        label->setPosition(rt::Vec2(x, top));
        main->addChild(label, 6);
        return label;
    };
    m_LevelLabel = text(20.0f);
    m_ExpLabel = text(140.0f);
    m_GoldLabel = text(460.0f);
    rt::ProgressBar* bar = rt::ProgressBar::create(rt::Sprite::create("main/bar_exp2.png"));
    bar->setPosition(rt::Vec2(300.0f, top - 30.0f));
    main->addChild(bar, 6);
    m_ExpBar = bar;
}

void SupersededHub::setTouch() {
    m_PopupState = kOldNone;
}

void SupersededHub::createBG() {
    rt::Layer* bg = m_BGLayer.get();
    if (!bg) return;
    const float w = m_VisibleSize.width, h = m_VisibleSize.height;
    rt::Sprite* room = rt::Sprite::create(kRoomPicture);
    room->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    room->setPosition(rt::Vec2(w / 2, 0.0f));
    bg->addChild(room, 0);
    m_RoomBG = room;
    rt::Sprite* dimmer = rt::Sprite::create(kDimmerPicture);
    dimmer->setPosition(rt::Vec2(w / 2, h / 2));
    dimmer->setOpacity(0);
    bg->addChild(dimmer, 1);
    m_Dimmer = dimmer;
    createWoman();
    rt::log("MAINSCENE_BG");
}

void SupersededHub::createWoman() {
    rt::Layer* layer = m_KnightLayer.get();
    if (!layer || !m_DataManager) return;
    const float w = m_VisibleSize.width;
    partPicture(m_KnightBody, "main/character/base_body.png", rt::Vec2(w / 2 - 25, 50), 2);
    if (m_KnightAway == 0)
        m_KnightRect = rt::Rect(w / 2 - 475, 150, 950, 750);
    else
        m_KnightRect = rt::Rect(0, 0, 0, 0);
    const stKnightInfo* knight = m_DataManager->knight.get();
    setHelmet(knight ? knight->helmet : 0);
    setSword(knight ? knight->sword : 0);
    setArmor(knight ? knight->armor : 0);
    setStat();
}

// A fresh part picture on the figure's layer, a screen width to the left while she is away.
void SupersededHub::partPicture(rt::WeakPtr<rt::Sprite>& slot, const std::string& file, const rt::Vec2& at, int z) {
    rt::Layer* layer = m_KnightLayer.get();
    if (!layer) return;
    rt::Sprite* part = rt::Sprite::create(file);
    part->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    part->setPosition(m_KnightAway == 1 ? rt::Vec2(at.x - m_VisibleSize.width, at.y) : at);
    layer->addChild(part, z);
    slot = part;
}

void SupersededHub::swapPicture(rt::WeakPtr<rt::Sprite>& slot, const std::string& file) {
    if (rt::Sprite* part = slot.get()) part->setTexture(file);
}

// The two stat values of one kind for part number n (0: none) at the stored grade.
void SupersededHub::computeStats(int kind, int number) {
    int first = 0, second = 0;
    if (number >= 1) {
        const auto& table = kind == kSwordKind ? g_WeaponData : kind == kArmorKind ? g_ArmorData : g_HelmetData;
        const char* gradeKey = kind == kSwordKind ? "SwordGrade" : kind == kArmorKind ? "ArmorGrade" : "HelmetGrade";
        int grade = rt::KeyValueStore::getInstance().getIntegerForKey(gradeKey);
        if (grade < 0 || grade > 4) {
            rt::warn("SupersededHub: stored %s %d is outside 0..4; grade 0 is used", gradeKey, grade);
            grade = 0;
        }
        first = GameData::ItemStat(table.number(number - 1, 1), grade);
        second = GameData::ItemStat(table.number(number - 1, 2), grade);
    }
    if (kind == kSwordKind) {
        m_SwordAtk = first;
        m_SwordSpd = second;
    } else if (kind == kArmorKind) {
        m_ArmorDef = first;
        m_ArmorHp = second;
    } else {
        m_HelmetHp = first;
        m_HelmetCri = second;
    }
}

void SupersededHub::setSword(int number) {
    const int n = partNumber(number);
    const float w = m_VisibleSize.width;
    partPicture(m_KnightSword, n == 0 ? "main/character/base_sword.png" : numbered("main/character/sword/sword%d.png", n),
                rt::Vec2(w / 2 - 118, 50), 4);
    computeStats(kSwordKind, n);
}

void SupersededHub::setArmor(int number) {
    const int n = partNumber(number);
    const float w = m_VisibleSize.width;
    partPicture(m_KnightArmor, n == 0 ? "main/character/base_armor.png" : numbered("main/character/armor/armor%d.png", n),
                rt::Vec2(w / 2 - 14, 50), 3);
    partPicture(m_KnightHandArmor,
                n == 0 ? "main/character/base_hand_armor.png" : numbered("main/character/armor/hand_armor%d.png", n),
                rt::Vec2(w / 2 - 133, 215), 5);
    computeStats(kArmorKind, n);
}

void SupersededHub::setHelmet(int number) {
    const int n = partNumber(number);
    const float w = m_VisibleSize.width;
    partPicture(m_KnightBackHair,
                n == 0 ? "main/character/base_backhair.png" : numbered("main/character/helmet/back_helmet%d.png", n),
                rt::Vec2(w / 2 - 19, 314), 1);
    partPicture(m_KnightHair, n == 0 ? "main/character/base_hair.png" : numbered("main/character/helmet/helmet%d.png", n),
                rt::Vec2(w / 2 - 38, 363), 4);
    computeStats(kHelmetKind, n);
}

void SupersededHub::ChangeSword(int equipment) {
    const int n = equipment == 0 ? 0 : partNumber(equipment);
    if (equipment != 0 && n == 0) return;
    rt::KeyValueStore::getInstance().setIntegerForKey("Sword", n);
    swapPicture(m_KnightSword, n == 0 ? "main/character/base_sword.png" : numbered("main/character/sword/sword%d.png", n));
    computeStats(kSwordKind, n);
    setStat();
    m_LastSword = equipment;
}

void SupersededHub::ChangeArmor(int equipment) {
    const int n = equipment == 0 ? 0 : partNumber(equipment - kPiecesPerKind);
    if (equipment != 0 && n == 0) return;
    swapPicture(m_KnightArmor, n == 0 ? "main/character/base_armor.png" : numbered("main/character/armor/armor%d.png", n));
    swapPicture(m_KnightHandArmor,
                n == 0 ? "main/character/base_hand_armor.png" : numbered("main/character/armor/hand_armor%d.png", n));
    computeStats(kArmorKind, n);
    rt::KeyValueStore::getInstance().setIntegerForKey("Armor", n);
    setStat();
    m_LastArmor = equipment;
}

void SupersededHub::ChangeHelmet(int equipment) {
    const int n = equipment == 0 ? 0 : partNumber(equipment - 2 * kPiecesPerKind);
    if (equipment != 0 && n == 0) return;
    swapPicture(m_KnightBackHair,
                n == 0 ? "main/character/base_backhair.png" : numbered("main/character/helmet/back_helmet%d.png", n));
    swapPicture(m_KnightHair, n == 0 ? "main/character/base_hair.png" : numbered("main/character/helmet/helmet%d.png", n));
    computeStats(kHelmetKind, n);
    rt::KeyValueStore::getInstance().setIntegerForKey("Helmet", n);
    setStat();
    m_LastHelmet = equipment;
}

void SupersededHub::setStat() {
    if (m_DataManager) m_DataManager->SettingKnight();
}

void SupersededHub::setBGM(int storedSwitch) {
    m_BGMButtonState = storedSwitch == 1 ? 2 : 1;
}

void SupersededHub::setSound(int storedSwitch) {
    m_SoundButtonState = storedSwitch == 1 ? 2 : 1;
}

void SupersededHub::setMainUI(int show) {
    if (!m_UIManager) return;
    if (show != 0)
        m_UIManager->KnightInfoShow();
    else
        m_UIManager->KnightInfoHide();
}

void SupersededHub::createUI() {
    rt::Layer* main = m_MainLayer.get();
    if (!main || !m_DataManager) return;
    const float w = m_VisibleSize.width;
    rt::Sprite* bar = rt::Sprite::create(kBarPicture);
    bar->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    bar->setPosition(rt::Vec2(w / 2, 0.0f));
    main->addChild(bar, 0);
    const int lang = m_DataManager->getLang();
    for (int i = 0; i < kTabCount; ++i) {
        const float x = w / 2 + kFirstTabOffset + kTabSpacing * i;
        rt::Sprite* button = rt::Sprite::create(numbered("main/botton_mainmenu%d.png", i + 1));
        button->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        button->setPosition(rt::Vec2(x, 0.0f));
        main->addChild(button, 1);
        m_MenuButton[i] = button;
        rt::Label* caption = rt::Label::createWithTTF(g_LabelData.text(i, 0, lang), m_DataManager->getFont(), 30);
        caption->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        caption->setPosition(rt::Vec2(x, 6.0f));
        caption->setColor(kTabPlain);
        main->addChild(caption, 1);
        m_MenuLabel[i] = caption;
    }
    lightTab(0, true);
    rt::Sprite* option = rt::Sprite::create("main/botton_option.png");
    option->setPosition(rt::Vec2(w / 2 + 271, 1079));
    main->addChild(option, 1);
    m_OptionButton = option;
    handToInterface(main);
    rt::log("MAINSCENE_UI");
}

// The interface layer onto this layer, with its status bar on the menu bar. A hub's own
// initialisation attaches the interface layer before anything can build this frame (to this hub's
// layer, or to a newer hub's): attaching it again would stack a second interface on the hub and
// drop the references into the first, or take it from the hub it serves, and the menu-bar status
// bar would stand, never refreshed, over the live screens, which build their own. So both run
// only for an interface layer that no hub holds.
void SupersededHub::handToInterface(rt::Layer* main) {
    if (!m_UIManager) return;
    if (m_UIManager->hostLayer) {
        rt::log("MAINSCENE_UI: the interface layer stands on a hub already; its status bar is the hub's own");
        return;
    }
    m_UIManager->SettingLayer(main);
    m_UIManager->createKnightInfo();
}

void SupersededHub::lightTab(int index, bool lit) {
    if (index < 0 || index >= kTabCount) return;
    const char* format = lit ? "main/botton_mainmenu_on%d.png" : "main/botton_mainmenu%d.png";
    if (rt::Sprite* b = m_MenuButton[index].get()) b->setTexture(numbered(format, index + 1));
    if (rt::Label* l = m_MenuLabel[index].get()) l->setColor(lit ? kTabLit : kTabPlain);
}

void SupersededHub::setMainButton(int index) {
    for (int j = 0; j < kTabCount; ++j) lightTab(j, j == index);
}

void SupersededHub::doButton(int tab) {
    if (m_PopupState != kOldNone) return;
    m_MainTab = tab;
    switch (tab) {
        case 1:
            if (m_KnightAway == 0) doTalk();
            break;
        case 2:
            m_PopupState = kOldActivity;
            old_fades::fadeNode(m_RoomBG.get(), false);
            setMainUI(0);
            createSimul(1);
            old_fades::setOpacity(m_SimulLayer.get(), true, 0);
            old_fades::reveal(m_SimulLayer.get(), true);
            if (m_KnightAway == 1)
                if (rt::Sprite* recall = m_RecallPopup.get()) recall->setVisible(false);
            break;
        case 3:
            m_PopupState = kOldLeaving;
            old_fades::fadeOut(m_MainLayer.get(), true);
            old_fades::fadeNode(m_FadeCover.get(), true);
            runAction(rt::Sequence::create(rt::DelayTime::create(0.5f),
                                           rt::CallFunc::create([this] { ChangeScene(kSceneHunt); })));
            break;
        case 4: {
            DataManager* d = m_DataManager;
            if (!d || !d->hunt || d->hunt->ground < 1 || d->diaryEntries.empty()) break;
            if (d->diaryMode == 1 && d->finalReward) d->diaryBrowse = 1;
            d->diaryPage = 0;
            if (m_DiaryManager && m_DiaryLayer) m_DiaryManager->InitDiary(m_DiaryLayer.get(), 0);
            break;
        }
        default:
            break;
    }
}

void SupersededHub::ChangeScene(int change) {
    // Kept as the earlier frame had it: the tick stops whatever the code, so an unknown code
    // leaves the hub without its clock.
    if (MainScene* hub = m_Host.get()) hub->unschedule(MainScene::kTickKey);
    if (change == kSceneHunt)
        rt::Director::getInstance()->replaceScene(HuntScene::createScene());
    else if (change == kSceneTournament)
        rt::Director::getInstance()->replaceScene(TournamentScene::createScene());
}
