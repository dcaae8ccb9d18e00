/*
 * Turns each touch into one step of the opening: first through the narration pages, then through
 * conversations 42, 43 and 44 of the shared TalkManager. page_ steers the first half; the
 * manager's TalkState and queue length steer the second. The naming popup holds the talk until
 * doInputName stores the name and starts the next conversation. When 44 runs out, endOpening saves
 * the progress, fades to black and moves on to the hub scene.
 */
#include "story/OpeningScene.h"

#include <algorithm>

#include "application/HubLink.h"
#include "application/LogoScene.h"
#include "content/LabelTable.h"
#include "content/TalkTables.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"

// The scene is returned even when the layer could not be made; it is then empty.
rt::Scene* OpeningScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (OpeningScene* layer = OpeningScene::create())
        scene->addChild(layer);
    else
        rt::warn("OpeningScene: the opening layer could not be made");
    return scene;
}

OpeningScene* OpeningScene::create() {
    return rt::createAutoreleased<OpeningScene>();
}

OpeningScene::OpeningScene() {
    visible_ = rt::Director::getInstance()->getVisibleSize();
}

// The layers stack from black_ at 0 up to popup_ at 4, so the naming popup draws over the dialogue
// box. Narration page 0 is already put up here, before any touch.
bool OpeningScene::init() {
    if (!rt::Layer::init()) return false;
    black_ = rt::ColorLayer::create(rt::Color4B(0, 0, 0, 255));
    addChild(black_, 0);
    narrationLayer_ = rt::Layer::create();
    interface_ = rt::Layer::create();
    dialogue_ = rt::Layer::create();
    popup_ = rt::Layer::create();
    addChild(narrationLayer_, 1);
    addChild(interface_, 2);
    addChild(dialogue_, 3);
    addChild(popup_, 4);

    data_ = DataManager::get_instance();
    talkManager_ = TalkManager::getInstance();
    hub_link::settle(interface_);

    // A language outside 0..5 falls back to 3, because the value is handed straight to the text
    // tables.
    language_ = (data_->language >= 0 && data_->language <= 5) ? data_->language : 3;
    font_ = data_->fontPath;
    std::copy(std::begin(data_->fontSize), std::end(data_->fontSize), fontSize_);

    background_ = rt::Sprite::create("simul/main_shopbg.png");
    background_->setPosition(rt::Vec2(visible_.width / 2.0f, visible_.height / 2.0f));
    // Stays invisible until CreateTalk reaches page 8.
    background_->setOpacity(0);
    black_->addChild(background_, 0);

    talk_ = g_OpeningTalkData.text(0, 1, language_);
    narration_ = rt::Label::createWithTTF(talk_, font_, static_cast<float>(fontSize_[3]));
    narration_->setTextColor(rt::Color4B(255, 255, 255, 255));
    narration_->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    narration_->setPosition(rt::Vec2(visible_.width / 2.0f, visible_.height / 2.0f));
    narrationLayer_->addChild(narration_, 1);

    knightDefault_ = g_LabelData.text(208, 0, language_);
    smithDefault_ = g_LabelData.text(209, 0, language_);
    return true;
}

void OpeningScene::onEnter() {
    rt::Layer::onEnter();
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](rt::Touch* touch, rt::Event* event) { return onTouchBegan(touch, event); };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// The box is given up while dialogue_ still holds the host, as endWithHost compares that pointer.
// peekInstance is used so that leaving does not create a manager. Clearing narration_ afterwards
// makes any late touch return at the top of onTouchBegan.
void OpeningScene::onExit() {
    if (TalkManager* talk = TalkManager::peekInstance()) talk->endWithHost(dialogue_);
    LogoScene::purgeLeavingLayer(this);
    black_ = nullptr;
    narrationLayer_ = interface_ = dialogue_ = popup_ = nullptr;
    background_ = nullptr;
    narration_ = nullptr;
    field_ = nullptr;
    rt::Layer::onExit();
}

// page_ runs from 0 to 12 here: the last call that does anything takes it from 11 to 12, and
// onTouchBegan itself moves it to 13.
void OpeningScene::CreateTalk() {
    if (page_ > 11) return;
    ++page_;
    talk_ = g_OpeningTalkData.text(page_, 1, language_);
    narration_->setString(talk_);
    if (page_ == 8) background_->runAction(rt::FadeIn::create(1.0f));
}

// Every path returns true, even when the touch changes nothing.
bool OpeningScene::onTouchBegan(rt::Touch*, rt::Event*) {
    if (!narration_) return true;
    TalkManager* talk = talkManager_;
    // No conversation is running: either the narration is still going or the opening has already
    // ended.
    if (talk->TalkState < 1) {
        if (page_ < 12) {
            CreateTalk();
        } else if (page_ == 12) {
            // 13 matches neither branch above, so this setup runs once and taps during the final
            // fade do nothing.
            page_ = 13;
            narration_->runAction(rt::FadeOut::create(1.0f));
            hub_link::showKnight();
            rt::Sprite* bar = rt::Sprite::create("option/button_mainmenu_bg.png");
            bar->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
            bar->setPosition(rt::Vec2(visible_.width / 2.0f, 0.0f));
            // Lies at z 0, below the bar that CreateUI adds at z 1, and remains when the manager
            // closes its box.
            dialogue_->addChild(bar, 0);
            // The queue has to be filled first, because CreateUI shows the first line itself.
            talk->TalkSetting(42);
            talk->CreateUI(dialogue_, 1);
        }
        return true;
    }

    const int conversation = talk->TalkState;
    // The popup opens while one line is still waiting, and Next below then shows that line beside
    // it. With three lines, CreateUI shows the first, touch one the second, touch two the popup
    // and the third, and touch three sets naming_. Conversations 42 and 43 therefore need at least
    // two lines.
    if (talk->queuedCount() == 1 && (conversation == 42 || conversation == 43)) {
        name_ = conversation == 42 ? smithDefault_ : knightDefault_;
        CreateInputName();
    } else if (talk->queuedCount() == 0) {
        if (conversation == 42 || conversation == 43) {
            rt::log("Open Enter Name");
            naming_ = true;
        } else if (conversation == 44) {
            endOpening();
        }
    }
    // Next on an empty queue would close the box and set TalkState to 0, and doInputName could
    // then no longer tell which name was being entered. After 44 that closing is wanted.
    if (!naming_) talk->Next();
    return true;
}

void OpeningScene::endOpening() {
    rt::log("End Event");
    {
        // Saved with the opening, so a game that stops in the last second still starts its hunt talks.
        rt::StoreBatch batch;
        data_->openingSeen = 1;
        data_->SaveOpening();
        // Only a count of 0 is changed, so hunt talks that were already counted keep their state.
        if (data_->huntTalkCount == 0) {
            data_->huntTalkPending = 1;
            data_->huntTalkCount = 1;
            data_->SaveHuntTalk();
        }
    }
    // The cover takes the same second as the delay below, so the scene is replaced when the screen
    // is fully black.
    hub_link::fadeInCover(1.0f);
    runAction(rt::Sequence::create(rt::DelayTime::create(1.0f), rt::CallFunc::create([this] { doChangeScene(); })));
}

// name_ must already hold the default for the character being named. Any earlier popup is cleared
// first, so only one set of controls exists.
void OpeningScene::CreateInputName() {
    popup_->removeAllChildren();
    const float w = visible_.width;
    const float h = visible_.height;
    rt::Sprite* panel = rt::Sprite::create("main/main_popup/mainpopup_name_bg.png");
    panel->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    popup_->addChild(panel, 0);

    rt::Label* title = rt::Label::createWithTTF(g_LabelData.text(210, 0, language_), font_, static_cast<float>(fontSize_[0]));
    title->setTextColor(rt::Color4B(0, 0, 0, 255));
    title->setPosition(rt::Vec2(w / 2.0f, h / 2.0f + 80.0f + 10.0f));
    popup_->addChild(title, 1);

    rt::Sprite* bar = rt::Sprite::create("main/main_popup/mainpopup_codenamebar.png");
    bar->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    popup_->addChild(bar, 1);

    const rt::Size barSize = bar->getContentSize();
    field_ = rt::EditBox::create(rt::Size(barSize.width - 26.0f, barSize.height), "main/main_popup/mainpopup_codenamebar.png");
    field_->setPosition(bar->getPosition());
    field_->setFont(font_, static_cast<float>(fontSize_[4]));
    field_->setFontColor(rt::Color3B(255, 255, 255));
    field_->setMaxLength(kNameLength);
    field_->setReturnType(rt::EditBox::KeyboardReturnType::DONE);
    field_->setInputMode(rt::EditBox::InputMode::SINGLE_LINE);
    field_->setPlaceHolder(name_);
    field_->setPlaceholderFontColor(rt::Color3B(255, 255, 255));
    field_->setDelegate(this);
    // Filled in as real text, so confirming at once accepts the default. The placeholder shows the
    // same name if the player empties the field, but doInputName does not accept an empty one.
    field_->setText(name_);
    popup_->addChild(field_, 2);

    rt::MenuItemImage* confirm = rt::MenuItemImage::create(
        "main/main_popup/button_mainpopup_cancel.png", "main/main_popup/button_mainpopup_cancel.png",
        [this](rt::Ref*) { doInputName(); });
    confirm->setPosition(rt::Vec2(w / 2.0f, h / 2.0f - 75.0f - 10.0f));
    rt::Label* caption = rt::Label::createWithTTF(g_LabelData.text(211, 0, language_), font_, static_cast<float>(fontSize_[0]));
    const rt::Size buttonSize = confirm->getContentSize();
    caption->setPosition(rt::Vec2(buttonSize.width / 2.0f, buttonSize.height / 2.0f));
    confirm->addChild(caption);
    rt::Menu* menu = rt::Menu::create();
    // With the menu at the origin, the confirm button's position is in popup_ coordinates.
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    menu->addChild(confirm);
    popup_->addChild(menu, 1);
}

// An empty field leaves the popup open and the talk held. Once a name is taken field_ is null, so
// a second confirm does nothing.
void OpeningScene::doInputName() {
    if (!field_ || field_->getText().empty()) return;
    naming_ = false;
    name_ = field_->getText();
    TalkManager* talk = talkManager_;
    // The name is stored before TalkSetting, which copies both names for the lines it queues. The
    // branches must stay exclusive: TalkSetting(43) moves the talk on, and a separate second test
    // could then give the smith's name to the knight.
    if (talk->TalkState == 42) {
        if (data_->smith) data_->smith->name = name_;
        data_->setBlackSmithName(name_);
        talk->TalkSetting(43);
    } else if (talk->TalkState == 43) {
        if (data_->knight) data_->knight->name = name_;
        data_->setKnightName(name_);
        talk->TalkSetting(44);
    }
    talk->Next();
    field_->endEditing();
    field_ = nullptr;
    popup_->removeAllChildren();
}

void OpeningScene::doChangeScene() {
    rt::Director::getInstance()->replaceScene(hub_link::createScene());
}
