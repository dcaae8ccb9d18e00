// Sending the knight off, the recall popup with its countdown, the early-recall question and the
// knight-returned notice that opens the picture diary.
#include "hunting/HuntNeighbours.h"
#include "hunting/HuntScene.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "shell/SoundManager.h"
#include "shell/TextFormatter.h"
#include "state/DataManager.h"
#include "state/StageTables.h"

namespace {

constexpr const char* kRecallTick = "ReCallTick";
constexpr const char* kDialogBackdrop = "main/talk/talk_bg_black.png";
constexpr const char* kDialogPanel = "main/main_popup/mainpopup_name_bg.png";
constexpr const char* kDialogButton = "main/main_popup/button_mainpopup_cancel.png";

}  // namespace

void HuntScene::addDialogBackdrop(rt::Layer* layer, int panelZ, const rt::MenuItem::Callback& onBackdrop) {
    const rt::Vec2 centre(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    auto* backdrop = rt::MenuItemImage::create(kDialogBackdrop, kDialogBackdrop, onBackdrop);
    backdrop->setPosition(centre);
    rt::Menu* backdropMenu = rt::Menu::create(backdrop);
    backdropMenu->setPosition(0.0f, 0.0f);
    layer->addChild(backdropMenu, 0);
    rt::Sprite* panel = rt::Sprite::create(kDialogPanel);
    panel->setPosition(centre);
    layer->addChild(panel, panelZ);
}

void HuntScene::doHunt() {
    const int s = selectedStage_;
    SoundManager::PlaySound("sound/button1.wav");
    rt::KeyValueStore::getInstance().setIntegerForKey("HuntType", s);
    if (gameState_->hunt) gameState_->hunt->ground = s;
    gameState_->setHuntTime(s);
    if (gameState_->hunt) gameState_->hunt->groundName = g_StageData.text(s - 1, 1, gameState_->language);
    gameState_->setStartHuntTime();
    doClosePop();

    const int step = gameState_->tutorialStep;
    if (step == 3) {
        if (mainMenuButton_) doTutorial(mainMenuButton_->getPosition());
    } else if (step == 21) {
        gameState_->tutorialStep = 22;
        gameState_->tutorialDone = 1;
        gameState_->SaveTuto();
        tutorialLayer_->removeAllChildren();
    }
}

void HuntScene::createRecall() {
    SoundManager::PlaySound("sound/button1.wav");
    huntLayer_->removeAllChildren();
    monsterFrames_.clear();

    rt::Sprite* panel = rt::Sprite::create("main/main_popup/mainpopup_recall_bg.png");
    panel->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    uiLayer_->addChild(panel, 0);
    recallPanel_ = panel;
    const float pw = panel->getContentSize().width;

    auto addLabel = [&](const std::string& text, int slot, const rt::Vec2& at) {
        rt::Label* text_label = makeLabel(text, slot);
        text_label->setAlignment(rt::TextHAlignment::CENTER, rt::TextVAlignment::CENTER);
        text_label->setPosition(at);
        panel->addChild(text_label);
        return text_label;
    };
    const int stage = selectedStage_ >= 1 && selectedStage_ <= world_map::kGrounds ? selectedStage_ : 0;
    const std::string name = stage ? g_StageData.text(stage - 1, 1, gameState_->language) : "";
    addLabel(name + "\n", 0, rt::Vec2(pw / 2.0f, 251.0f))->setColor(rt::Color3B(0, 0, 0));
    addLabel(label(17), 1, rt::Vec2(pw / 2.0f, 221.0f))->setColor(rt::Color3B(50, 30, 20));
    addLabel(label(18), 0, rt::Vec2(pw / 2.0f - 70.0f, 140.0f));

    auto* button = rt::MenuItemImage::create("main/main_popup/button_mainpopup_recall.png",
                                             "main/main_popup/button_mainpopup_recall.png",
                                             [this](rt::Ref*) { doCloseCall(); });
    button->setPosition(pw / 2.0f, 55.0f);
    rt::Menu* menu = rt::Menu::create(button);
    menu->setPosition(0.0f, 0.0f);
    panel->addChild(menu);
    addLabel(label(19), 0, rt::Vec2(220.0f, 55.0f));

    huntEndTime_ = gameState_->getHuntTime();
    const long long left = huntEndTime_ - rt::Clock::getInstance().now();
    rt::Label* countdown = addLabel(StageManager::durationText(left), 0, rt::Vec2(pw / 2.0f, 140.0f));
    countdown->setColor(rt::Color3B(238, 11, 73));
    countdown_ = countdown;

    // A second build (the map bar rebuilt while a hunt runs) keeps the one countdown it has.
    if (!isScheduled(kRecallTick)) schedule([this](float dt) { ReCallTick(dt); }, 1.0f, kRecallTick);
}

void HuntScene::removeRecallPanel() {
    rt::Sprite* panel = recallPanel_.get();
    if (!panel) return;
    for (rt::Node* child : panel->getChildren())
        child->runAction(rt::Sequence::create(rt::FadeOut::create(kFadeSeconds), rt::RemoveSelf::create()));
    panel->runAction(rt::Sequence::create(rt::FadeOut::create(kFadeSeconds), rt::RemoveSelf::create()));
    recallPanel_.reset();
    countdown_.reset();
}

void HuntScene::ReCallTick(float) {
    huntEndTime_ = gameState_->getHuntTime();
    const long long left = huntEndTime_ - rt::Clock::getInstance().now();
    if (left > 0) {
        if (rt::Label* countdown = countdown_.get()) countdown->setString(StageManager::durationText(left));
        return;
    }
    if (rt::Label* countdown = countdown_.get()) countdown->setString(StageManager::durationText(0));
    hunting_ = 0;
    unschedule(kRecallTick);
    removeRecallPanel();
    touchState_ = kTouchMap;

    gameState_->diaryMode = 2;
    gameState_->SettingKnight();
    gameState_->SettingDiary();
    gameState_->diaryBrowse = 0;
    DiaryPopup();
}

void HuntScene::doCloseCall() {
    if (gameState_->tutorialStep == 4) return;
    createYESNO();
}

void HuntScene::createYESNO() {
    const float cx = visibleSize_.width / 2.0f;
    const float cy = visibleSize_.height / 2.0f;
    SoundManager::PlaySound("sound/button1.wav");
    questionLayer_->removeAllChildren();

    addDialogBackdrop(questionLayer_, 1, [this](rt::Ref*) { doNO(); });

    rt::Label* title = makeLabel(label(19), 0);
    title->setPosition(cx, cy + 90.0f);
    title->setColor(rt::Color3B(0, 0, 0));
    questionLayer_->addChild(title, 2);
    rt::Label* question = makeLabel(label(218), 0);
    question->setAlignment(rt::TextHAlignment::CENTER);
    question->setPosition(cx, cy);
    questionLayer_->addChild(question, 2);

    auto captioned = [&](int row, const rt::MenuItem::Callback& action, float x) {
        auto* item = rt::MenuItemImage::create(kDialogButton, kDialogButton, action);
        item->setPosition(x, cy - 85.0f);
        rt::Label* caption = makeLabel(label(row), 0);
        caption->setPosition(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
        item->addChild(caption);
        return item;
    };
    rt::Menu* answers = rt::Menu::create(captioned(219, [this](rt::Ref*) { doYES(); }, cx - 120.0f),
                                         captioned(220, [this](rt::Ref*) { doNO(); }, cx + 120.0f));
    answers->setPosition(0.0f, 0.0f);
    questionLayer_->addChild(answers, 1);
}

void HuntScene::doYES() {
    questionLayer_->removeAllChildren();
    hunting_ = 0;
    unschedule(kRecallTick);
    gameState_->setHuntTime(0);
    gameState_->huntingNow = 0;
    removeRecallPanel();
    touchState_ = kTouchMap;
    SoundManager::PlaySound("sound/button1.wav");
}

void HuntScene::doNO() {
    questionLayer_->removeAllChildren();
    SoundManager::PlaySound("sound/button1.wav");
}

void HuntScene::DiaryPopup() {
    const float cx = visibleSize_.width / 2.0f;
    const float cy = visibleSize_.height / 2.0f;
    questionLayer_->removeAllChildren();
    // The interface-text file gives the sentence; its "%s" takes the name, and nothing in it is
    // read as a format of its own.
    const std::string name = gameState_->knight ? gameState_->knight->name : "";
    const std::string sentence = formatText(label(250), {name});

    addDialogBackdrop(diaryLayer_, 0, [this](rt::Ref*) { Empty(); });
    rt::Label* text = makeLabel(sentence, 0);
    text->setAlignment(rt::TextHAlignment::CENTER);
    text->setPosition(cx, cy);
    diaryLayer_->addChild(text, 1);

    auto* confirm = rt::MenuItemImage::create(kDialogButton, kDialogButton, [this](rt::Ref*) { createSubDiary(); });
    confirm->setPosition(cx, cy - 80.0f);
    rt::Label* caption = makeLabel(label(211), 0);
    caption->setPosition(confirm->getContentSize().width / 2.0f, confirm->getContentSize().height / 2.0f);
    confirm->addChild(caption);
    rt::Menu* menu = rt::Menu::create(confirm);
    menu->setPosition(0.0f, 0.0f);
    diaryLayer_->addChild(menu, 1);
}

void HuntScene::createSubDiary() {
    SoundManager::PlaySound("sound/button1.wav");
    hunt_neighbours::openDiary(diaryLayer_);
}
