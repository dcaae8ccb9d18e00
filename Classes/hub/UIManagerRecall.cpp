// The room's recall popup while the knight is away: where she hunts, the time left and Call Back.
// The hub's refresh, not the popup, counts the time down and removes it at the end.
#include "hub/UIManager.h"
#include "runtime/platform/Clock.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "shell/SoundManager.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"

void UIManager::createRecall() {
    rt::Sprite* panel = rt::Sprite::create("main/main_popup/mainpopup_recall_bg.png");
    panel->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    activityLayer->addChild(panel, 0);
    recallRoot = panel;
    const float pw = panel->getContentSize().width;
    auto addText = [&](const std::string& text, int slot, float x, float y) {
        rt::Label* label = makeLabel(text, slot);
        label->setAlignment(rt::TextHAlignment::CENTER, rt::TextVAlignment::CENTER);
        label->setPosition(rt::Vec2(x, y));
        panel->addChild(label);
        return label;
    };
    const std::string stageName = data->hunt ? data->hunt->groundName : std::string();
    addText(stageName + "\n", 0, pw / 2.0f, 251.0f)->setColor(rt::Color3B(0, 0, 0));
    addText(labelText(17), 1, pw / 2.0f, 221.0f)->setColor(rt::Color3B(50, 30, 20));
    addText(labelText(18), 0, pw / 2.0f - 70.0f, 140.0f);

    const char* buttonPicture = "main/main_popup/button_mainpopup_recall.png";
    auto* button = rt::MenuItemImage::create(buttonPicture, buttonPicture, [this](rt::Ref*) { closeRecall(); });
    button->setPosition(rt::Vec2(pw / 2.0f, 55.0f));
    rt::Menu* menu = rt::Menu::create(button);
    menu->setPosition(rt::Vec2(0, 0));
    panel->addChild(menu);
    addText(labelText(19), 0, 220.0f, 55.0f);

    const int64_t left = data->getHuntTime() - rt::Clock::getInstance().now();
    recallLabel = addText(countdownText(left), 0, pw / 2.0f, 140.0f);
    recallLabel->setColor(rt::Color3B(238, 11, 73));
}

void UIManager::closeRecall() {
    SoundManager::PlaySound("sound/button1.wav");
    createYESNO(questionLayer);
}
