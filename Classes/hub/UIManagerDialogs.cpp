// The hub's small dialogs: the early-recall question, the OK notice, the knight-returned notice,
// and the direct way into the picture diary.
#include "hub/UIManager.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "shell/SoundManager.h"
#include "shell/TextFormatter.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "story/DiaryManager.h"

namespace {
constexpr const char* kBackdrop = "main/talk/talk_bg_black.png";
constexpr const char* kPanel = "main/main_popup/mainpopup_name_bg.png";
constexpr const char* kButton = "main/main_popup/button_mainpopup_cancel.png";
constexpr const char* kButtonSound = "sound/button1.wav";
}  // namespace

void UIManager::addDialogBackdrop(rt::Layer* layer, int panelZ) {
    const rt::Vec2 centre(w / 2.0f, h / 2.0f);
    // The full-screen button only swallows taps outside the dialog.
    auto* backdrop = rt::MenuItemImage::create(kBackdrop, kBackdrop, [this](rt::Ref*) { Empty(); });
    backdrop->setPosition(centre);
    rt::Menu* menu = rt::Menu::create(backdrop);
    menu->setPosition(rt::Vec2(0, 0));
    layer->addChild(menu, 0);
    rt::Sprite* panel = rt::Sprite::create(kPanel);
    panel->setPosition(centre);
    layer->addChild(panel, panelZ);
}

rt::MenuItemImage* UIManager::dialogButton(int captionRow, float x, float y, const std::function<void()>& action) {
    auto* button = rt::MenuItemImage::create(kButton, kButton, [action](rt::Ref*) { action(); });
    button->setPosition(rt::Vec2(x, y));
    addCaption(button, labelText(captionRow), 0);
    return button;
}

void UIManager::createYESNO(rt::Layer* layer) {
    questionLayer = layer;
    if (!questionLayer) return;
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    addDialogBackdrop(questionLayer, 1);
    rt::Label* title = makeLabel(labelText(19), 0);
    title->setPosition(rt::Vec2(cx, cy + 90.0f));
    title->setColor(rt::Color3B(0, 0, 0));
    questionLayer->addChild(title, 2);
    rt::Label* question = makeLabel(labelText(218), 0);
    question->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    question->setPosition(rt::Vec2(cx, cy));
    questionLayer->addChild(question, 2);
    rt::Menu* answers = rt::Menu::create(dialogButton(219, cx - 120.0f, cy - 85.0f, [this]() { doYES(); }),
                                         dialogButton(220, cx + 120.0f, cy - 85.0f, [this]() { doNO(); }));
    answers->setPosition(rt::Vec2(0, 0));
    questionLayer->addChild(answers, 1);
}

void UIManager::doYES() {
    SoundManager::PlaySound(kButtonSound);
    questionLayer->removeAllChildren();
    activityLayer->removeAllChildren();
    recallRoot = nullptr;
    recallLabel = nullptr;
    data->setHuntTime(0);
    data->huntingNow = 0;
    moveKnight();
    startTalk(1);
}

void UIManager::doNO() {
    SoundManager::PlaySound(kButtonSound);
    questionLayer->removeAllChildren();
}

void UIManager::createOK(rt::Layer* layer) {
    noticeLayer = layer;
    if (!noticeLayer) return;
    SoundManager::PlaySound(kButtonSound);
    int row = 0;
    if (okKind == 1) {
        row = 222;
    } else if (okKind == 2) {
        row = 224;
    } else {
        rt::log("UIManager: OK dialog kind %d has no message", okKind);
    }
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    addDialogBackdrop(noticeLayer, 1);
    rt::Label* message = makeLabel(row ? labelText(row) : std::string(), 0);
    message->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    message->setPosition(rt::Vec2(cx, cy));
    noticeLayer->addChild(message, 2);
    rt::Menu* menu = rt::Menu::create(dialogButton(223, cx, cy - 85.0f, [this]() { doOK(); }));
    menu->setPosition(rt::Vec2(0, 0));
    noticeLayer->addChild(menu, 1);
}

void UIManager::doOK() {
    if (noticeLayer) noticeLayer->removeAllChildren();
}

std::string UIManager::returnSentence(const std::string& pattern, const std::string& name) {
    // The sentence comes from the interface-text file: every "%s" takes the name, and nothing in it
    // is read as a format of its own.
    return formatText(pattern, {name, name});
}

void UIManager::DiaryPopup() {
    returnNotice = 1;
    if (questionLayer) questionLayer->removeAllChildren();
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    addDialogBackdrop(diaryLayer, 0);
    const std::string name = data->knight ? data->knight->name : std::string();
    rt::Label* text = makeLabel(returnSentence(labelText(250), name), 0);
    text->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    text->setPosition(rt::Vec2(cx, cy));
    diaryLayer->addChild(text, 1);
    rt::Menu* menu = rt::Menu::create(dialogButton(211, cx, cy - 80.0f, [this]() { createSubDiary(); }));
    menu->setPosition(rt::Vec2(0, 0));
    diaryLayer->addChild(menu, 1);
}

void UIManager::createSubDiary() {
    SoundManager::PlaySound(kButtonSound);
    openPictureDiary();
}

void UIManager::openPictureDiary() {
    if (!diary) return;
    // The diary's own tap area takes every tap while it shows, so the hub's touch handler, which
    // clears the tutorial pointer when a diary page is turned, is never reached: the pointers
    // and their dimmer would stay over every page. They go when the diary opens.
    if (diary->closed == 1 && tutorialLayer) tutorialLayer->removeAllChildren();
    diary->InitDiary(diaryLayer, 0);
}

void UIManager::createDiary() {
    if (!data->hunt || data->hunt->ground < 1 || data->diaryEntries.empty()) return;
    if (data->diaryMode == 3) data->diaryBrowse = 1;
    // A diary that closed since the entries were rolled (the map's result diary) leaves the event
    // list's mode behind; read as that list, the reading mode's taps only flip its cover. An event
    // list still open is left as it is.
    if (data->diaryMode == 4 && (!diary || diary->closed == 1)) {
        rt::log("createDiary: the new hunt diary opens in place of the event list left behind");
        data->diaryMode = 1;
    }
    data->diaryPage = 0;
    openPictureDiary();
}
