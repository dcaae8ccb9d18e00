// The tab bar, switching tabs (the room's story events live in UIManagerRoomEvents.cpp) and leaving
// the hub for the hunting map, a bout or the crafting mini-game.
#include "application/SoundManager.h"
#include "hub/UIManager.h"
#include "hunting/HuntScene.h"
#include "minigame/MiniScene.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"
#include "tournament/TournamentScene.h"

namespace {
constexpr const char* kButtonSound = "sound/button1.wav";
const rt::Color3B kTabPlain(168, 122, 51);
const rt::Color3B kTabLit(255, 225, 175);

// A tab is 124 wide: a longer name ("Chambre", "Boutique", "ショップ") is set a little smaller so it
// keeps clear of the tab's edges.
constexpr float kTabCaptionRoom = 104.0f;

// Tabs count from 0 and their pictures from 1: tab 0 when lit is "main/botton_mainmenu_on1.png".
std::string tabPicture(int tab, bool lit) {
    return std::string(lit ? "main/botton_mainmenu_on" : "main/botton_mainmenu") + std::to_string(tab + 1) + ".png";
}
}  // namespace

void UIManager::createMainButton() {
    rt::Sprite* bar = rt::Sprite::create("option/button_mainmenu_bg.png");
    bar->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    bar->setPosition(rt::Vec2(w / 2.0f, 0.0f));
    menuBarLayer->addChild(bar, 0);
    for (int i = 0; i < kTabCount; ++i) {
        // Tabs stand 126 apart from 252 left of the middle, so tab 2 falls exactly on the middle.
        const float x = w / 2.0f - 252.0f + 126.0f * static_cast<float>(i);
        rt::Sprite* button = rt::Sprite::create(tabPicture(i, false));
        button->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        button->setPosition(rt::Vec2(x, 0.0f));
        menuBarLayer->addChild(button, 1);
        // Kept so that selectMainButton can change the picture and colour later; createShopScroll
        // also reads the hunt tab's position from here.
        tabButtons[i] = button;
        rt::Label* caption = makeLabel(labelText(i), 0);
        caption->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        caption->setPosition(rt::Vec2(x, 6.0f));
        caption->setColor(kTabPlain);
        menuBarLayer->addChild(caption, 1);
        tabLabels[i] = caption;
        fitTabCaption(i);
    }
    // Only lights the tab. mainTab is not changed, so a later doMainButton(kTabSmithy) is not
    // taken for a repeat on account of this call.
    selectMainButton(kTabSmithy);
}

// Works from the label's unscaled width, so it can be called again after the text changes: 130
// wide gives 104 / 130 = 0.8, and a name that fits goes back to 1.
void UIManager::fitTabCaption(int tab) {
    rt::Label* caption = tab >= 0 && tab < kTabCount ? tabLabels[tab] : nullptr;
    if (!caption) return;
    const float width = caption->getContentSize().width;
    caption->setScale(width > kTabCaptionRoom ? kTabCaptionRoom / width : 1.0f);
}

// A number outside the tabs leaves every tab plain and lightTab at kTabNone.
void UIManager::selectMainButton(int tab) {
    lightTab = (tab >= 0 && tab < kTabCount) ? tab : kTabNone;
    for (int i = 0; i < kTabCount; ++i) {
        const bool lit = i == tab;
        if (tabButtons[i]) tabButtons[i]->setTexture(tabPicture(i, lit));
        if (tabLabels[i]) tabLabels[i]->setColor(lit ? kTabLit : kTabPlain);
    }
}

void UIManager::doMainButton(int tab) {
    // Asking for the tab already open does nothing, so its screen is not rebuilt and its music
    // does not start over. closeShop and closeRoom also come through here and are subject to the
    // same test.
    if (tab == mainTab) return;
    // Checked before mainTab is written, so a bad number leaves the current tab and its lighting
    // as they were.
    if (tab < kTabRoom || tab > kTabShop) {
        rt::warn("UIManager: there is no tab %d", tab);
        return;
    }
    mainTab = tab;
    selectMainButton(tab);
    // The talk menu hides the tab bar; whatever screen follows shows it again.
    setChildrenOpacity(menuBarLayer, 255);
    switch (tab) {
        case kTabRoom:
            openRoom();
            break;
        case kTabSmithy:
            openSmithy();
            break;
        case kTabHunt:
            deleteSimul();
            SoundManager::PlaySound(kButtonSound);
            // The smithy is leaving: no other tab may start its screen under the fade.
            inputAllowed = 0;
            // The scene is replaced by the callback at the end of the fade, not at the press.
            // ChangeScene sets inputAllowed back to 1.
            dimmer->runAction(rt::Sequence::create(rt::FadeIn::create(kFadeSeconds),
                                                   rt::CallFunc::create([this]() { ChangeScene(kSceneHunt); })));
            break;
        case kTabDiary:
            SoundManager::PlaySound(kButtonSound);
            data->diaryBrowse = 1;
            data->diaryMode = 4;
            data->diaryPage = 0;
            if (diary) diary->InitDiary(diaryLayer, 0);
            break;
        case kTabShop:
            SoundManager::PlaySound(kButtonSound);
            // This tab only clears the room and starts the merchant's conversation; the shop popup
            // itself is not built here. The layers are emptied before the merchant is added, or he
            // would be removed with the rest.
            tutorialLayer->removeAllChildren();
            activityLayer->removeAllChildren();
            removeKnight();
            SettingBG(1);
            deleteSimul();
            startTalk(17);
            {
                rt::Sprite* merchant = rt::Sprite::create("main/character/merchant.png");
                merchant->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
                activityLayer->addChild(merchant, 4);
            }
            break;
        default:
            break;
    }
}

void UIManager::openSmithy() {
    removeKnight();
    SettingBG(2);
    SoundManager::PlayBGM("sound/forge.mp3");
    SoundManager::PlaySound(kButtonSound);
    // A waiting hunt talk takes the place of the smithy's usual screen, so createSimul is skipped
    // for this entry. Values outside 1 to 12 are passed over.
    if (data->huntTalkPending >= 1 && data->huntTalkPending <= 12) {
        deleteSimul();
        // The figure stands in place for the talk even while the knight is away.
        data->eventSceneOpen = 1;
        createKnight();
        // The flag is up for the createKnight call alone, so that later calls go by the knight's
        // real whereabouts.
        data->eventSceneOpen = 0;
        playStoryEvent(1, data->huntTalkPending, 20);
        // Cleared after the value has been handed to playStoryEvent, so the talk plays once and
        // the next entry goes on to createSimul.
        data->huntTalkPending = 0;
        return;
    }
    createSimul(1);
}

void UIManager::startTalk(int conversation) {
    if (!talk) return;
    // The conversation is chosen before its UI is created on the talk layer.
    talk->TalkSetting(conversation);
    talk->CreateUI(talkLayer, 0);
}

void UIManager::ChangeScene(int change) {
    // Done before the switch, so input is open again even when the number is unknown and the hub
    // stays.
    inputAllowed = 1;
    simulShown = 0;
    // Once the tutorial is done no tab counts as open, so doMainButton will not refuse the tab
    // that was open before as a repeat.
    if (data && data->tutorialDone == 1) mainTab = kTabNone;
    rt::Scene* next = nullptr;
    switch (change) {
        case kSceneHunt:
            next = HuntScene::createScene();
            break;
        case kSceneTournament:
            next = TournamentScene::createScene();
            break;
        case kSceneMiniGame:
            next = MiniScene::createScene();
            break;
        default:
            rt::warn("UIManager: no scene to change to for %d, the hub stays", change);
            return;
    }
    rt::Director::getInstance()->replaceScene(next);
}

void UIManager::closeRoom() {
    // Guarded by the flag, so the knight is removed once even if the room is closed twice. The
    // move to the smithy follows in either case, and does nothing if that tab is already open.
    if (knightShown == 1) {
        knightShown = 0;
        removeKnight();
    }
    doMainButton(kTabSmithy);
}
