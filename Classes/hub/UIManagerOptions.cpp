// The options popup along the right side: music and sound switches, the game service's screens,
// the further-games page, cloud save and load, and the credits.
#include "hub/UIManager.h"

#include "application/SoundManager.h"
#include "application/TitleScene.h"
#include "application/WebviewManager.h"
#include "hub/PopupParts.h"
#include "runtime/app/Director.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameSharing.h"
#include "state/SimulManager.h"
#include "tournament/TourManager.h"

using namespace popup_parts;

namespace {
// The music and sound switches show their state: the plain service button they once shared when
// on told the player nothing, so on has a picture of its own, a switch thrown the other way.
constexpr const char* kSwitchOnPicture = "option/button_bgmon.png";
constexpr const char* kSwitchOffPicture = "option/button_bgmoff.png";
constexpr const char* kServicePicture = "option/button_achievements.png";
constexpr const char* kDataPicture = "option/button_data.png";
constexpr int kOptionsRow = 229;
constexpr int kCreditsRow = 235;
constexpr int kFirstCreditRow = 246;
const rt::Color3B kBlack{0, 0, 0};
const rt::Color3B kCreditRoleColour{231, 212, 179};
// The studio's credits, the same in every language.
const char* const kCreditNames[3] = {"Mara Ellison", "Tobin Reyes", "Ilse Varga"};
}  // namespace

void UIManager::doOPTION() {
    if (!data || data->tutorialDone != 1) return;
    popupState = kPopupOption;
    createOption(optionLayer);
}

void UIManager::createOption(rt::Layer* layer) {
    SoundManager::PlaySound(kButtonSound);
    if (!layer || !data) return;
    layer->removeAllChildren();
    const float x = w - 179.0f;
    picture(layer, kBottomBarPicture, rt::Vec2(w / 2.0f, h), 0, kTopCentre)->setFlippedY(true);
    picture(layer, "option/option_long_bg.png", rt::Vec2(x, 0.0f), 1, kBottomCentre);
    picture(layer, "option/options_bg.png", rt::Vec2(x, 622.0f), 2, kBottomCentre);
    place(makeLabel(labelText(kOptionsRow), 0), layer, rt::Vec2(x, 1024.0f), 3, kBlack);
    rt::Sprite* credits = picture(layer, "option/credits_bg.png", rt::Vec2(x, 359.0f), 2, kBottomCentre);
    place(makeLabel(labelText(kCreditsRow), 0), layer, rt::Vec2(x, 600.0f), 3, kBlack);
    const float ch = credits->getContentSize().height;
    for (int i = 0; i < 3; ++i) {
        place(makeLabel(labelText(kFirstCreditRow + i), 0), layer, rt::Vec2(x, 359 + ch / 2 + 55 - 60 * i), 3,
              kCreditRoleColour);
        place(makeLabel(kCreditNames[i], 0), layer, rt::Vec2(x, 359 + ch / 2 + 25 - 60 * i), 3,
              rt::Color3B(255, 255, 255));
    }

    rt::Menu* menu = menuOn(layer, 2);
    // Captions of the service buttons stand at (130, 27) inside them; the data buttons centre theirs.
    auto serviceButton = [&](const char* file, float y, int row, std::function<void()> pressed) {
        rt::MenuItemImage* item = button(file, rt::Vec2(x, y), kBottomCentre, pressed);
        addCaption(item, labelText(row), 0)->setPosition(rt::Vec2(130.0f, 27.0f));
        menu->addChild(item);
    };
    serviceButton(data->musicOff == 0 ? kSwitchOnPicture : kSwitchOffPicture, 923.0f, 230, [this] { doBGM(); });
    serviceButton(data->soundOff == 0 ? kSwitchOnPicture : kSwitchOffPicture, 857.0f, 231, [this] { doSOUND(); });
    serviceButton(kServicePicture, 791.0f, 233, [this] { doLEADER(); });
    serviceButton(kServicePicture, 725.0f, 232, [this] { doACHIVE(); });
    serviceButton(kServicePicture, 656.0f, 234, [this] { doMore(); });
    rt::MenuItemImage* save = button(kDataPicture, rt::Vec2(x, 279.0f), kBottomCentre, [this] { doSAVE(); });
    addCaption(save, labelText(239), 0);
    menu->addChild(save);
    rt::MenuItemImage* load = button(kDataPicture, rt::Vec2(x, 216.0f), kBottomCentre, [this] { doLOAD(); });
    addCaption(load, labelText(240), 0);
    menu->addChild(load);
    rt::MenuItemImage* close =
        button(kCloseButtonPicture, rt::Vec2(w / 2.0f, 9.0f), kBottomCentre, [this] { doBackButton(); });
    addCaption(close, labelText(kCloseRow), 0);
    menu->addChild(close);
    picture(layer, kBottomBarPicture, rt::Vec2(w / 2.0f, 0.0f), 0, kBottomCentre);
    fadeInChildren(optionLayer);
}

void UIManager::closeOption() {
    if (optionLayer) optionLayer->removeAllChildren();
}

// The switches change only what they name: the mini-game grade is left alone, so an order's
// mini-game keeps the grade it was given.
void UIManager::doBGM() {
    SoundManager::PlaySound(kButtonSound);
    if (!data) return;
    if (data->musicOff == 0) {
        data->musicOff = 1;
        SoundManager::StopBGM();
    } else {
        data->musicOff = 0;
        SoundManager::ResumeBGM();
    }
    data->SaveBGM();
    doOPTION();
}

void UIManager::doSOUND() {
    SoundManager::PlaySound(kButtonSound);
    if (!data) return;
    if (data->soundOff == 0) {
        data->soundOff = 1;
    } else {
        data->soundOff = 0;
        SoundManager::PlaySound(kButtonSound);
    }
    data->SaveSOUND();
    doOPTION();
}

void UIManager::doLEADER() {
    SoundManager::PlaySound(kButtonSound);
    GameSharing::ShowLeaderboards(0);
}

void UIManager::doACHIVE() {
    SoundManager::PlaySound(kButtonSound);
    GameSharing::ShowAchievementsUI();
}

void UIManager::doMore() {
    SoundManager::PlaySound(kButtonSound);
    if (webview) webview->openWebview();
}

void UIManager::doSAVE() {
    SoundManager::PlaySound(kButtonSound);
    GameSharing::CloudSave();
}

void UIManager::doLOAD() {
    SoundManager::PlaySound(kButtonSound);
    GameSharing::CloudLoad();
}

void UIManager::doRESET() {
    {
        // The reset and the new game's first load land together.
        rt::StoreBatch batch;
        if (data) data->resetData();
        // Every manager that keeps saved values reads them again, not only the game state.
        if (data) data->DataInit();
        SimulManager::reloadInstance();
        TourManager::reloadInstance();
    }
    mainTab = kTabNone;
    inputAllowed = 1;
    rt::Director::getInstance()->replaceScene(TitleScene::createScene());
}

void UIManager::ChangeLANG() {
    SoundManager::PlaySound(kButtonSound);
    if (!data) return;
    data->language = data->language >= 5 ? 0 : data->language + 1;
    data->ChangeLANG();
    if (simul) simul->changeLANG();
    if (tour) tour->ChangeLANG();
    for (int t = 0; t < kTabCount; ++t)
        if (tabLabels[t]) {
            tabLabels[t]->setString(labelText(t));
            fitTabCaption(t);
        }
    // The offered activities' buttons name them in the new language too (only while they stand).
    if (simul && simulShown == 1)
        for (int i = 0; i < 3; ++i)
            if (const s_SimulData* offer = simul->activity(simul->slot[i]))
                if (simulButtonLabels[i]) simulButtonLabels[i]->setString(offer->name);
    data->SettingItemInfo();
    data->ChangeShopLang();
    data->ChangeQuestLang();
    doOPTION();
}
