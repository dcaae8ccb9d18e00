/*
 * Replays one recorded event as a conversation in the knight's room, then returns to the hub. init
 * stacks three layers, queues the conversation chosen by replayEvent and opens the talk box; each
 * touch advances it until the queue is empty. The talk and data managers are shared with the rest
 * of the game, so their state is borrowed and put back.
 */
#include "story/EventScene.h"

#include "application/HubLink.h"
#include "application/LogoScene.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"

rt::Scene* EventScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (EventScene* layer = EventScene::create())
        scene->addChild(layer);
    else
        rt::warn("EventScene: the replay layer could not be made");
    return scene;
}

EventScene* EventScene::create() {
    return rt::createAutoreleased<EventScene>();
}

EventScene::EventScene() {
    visible_ = rt::Director::getInstance()->getVisibleSize();
}

bool EventScene::init() {
    if (!rt::Layer::init()) return false;
    background_ = rt::Layer::create();
    interface_ = rt::Layer::create();
    dialogue_ = rt::Layer::create();
    addChild(background_, 0);
    addChild(interface_, 1);
    addChild(dialogue_, 2);
    // CreateTALK uses data_, talk_ and the dialogue layer, so all three must be set before it
    // runs.
    data_ = DataManager::get_instance();
    talk_ = TalkManager::getInstance();
    data_->eventSceneOpen = 1;
    CreateBG();
    CreateTALK();
    return true;
}

void EventScene::CreateBG() {
    rt::Sprite* room = rt::Sprite::create("main/main_roombg.png");
    room->setPosition(rt::Vec2(visible_.width / 2.0f, visible_.height / 2.0f));
    background_->addChild(room, 0);
    hub_link::settle(interface_);
    hub_link::showKnight();
}

// Hands out a pointer to the live field, so the caller can write through it. An unknown type
// leaves both outputs untouched.
bool EventScene::conversationOf(int type, int& conversation, int*& field, DataManager& data) {
    switch (type) {
        case 1: conversation = 20; field = &data.huntTalkPending; return true;
        case 2: conversation = 7; field = &data.tournamentTalkPending; return true;
        case 3: conversation = 21; field = &data.levelTalkPending; return true;
        case 4: conversation = 22; field = &data.loveTalkPending; return true;
        case 5: conversation = 23; field = &data.recipeTalkPending; return true;
        case 6: conversation = 24; field = &data.endingKind; return true;
        default: return false;
    }
}

void EventScene::CreateTALK() {
    const int number = data_->replayEvent;
    const int count = static_cast<int>(data_->events.size());
    // Lines left from an earlier conversation would otherwise play before the replay.
    talk_->talkQueue.clear();
    // replayEvent counts from 1, with 0 for none, so event 3 is events[2].
    if (number >= 1 && number <= count && data_->events[number - 1]) {
        const stEventInfo& event = *data_->events[number - 1];
        int conversation = 0;
        int* field = nullptr;
        if (conversationOf(event.type, conversation, field, *data_)) {
            // The replay borrows the pending field; a talk still waiting to be played keeps its turn.
            const int waiting = *field;
            *field = event.value;
            // If the field held 5 and the event's value is 3, it holds 3 during this call and 5
            // again afterwards.
            talk_->TalkSetting(conversation);
            *field = waiting;
        } else {
            rt::warn("EventScene: event %d has the unknown type %d", number, event.type);
        }
    } else {
        rt::warn("EventScene: there is no event %d to replay", number);
    }
    talk_->CreateUI(dialogue_, 1);
}

void EventScene::onEnter() {
    rt::Layer::onEnter();
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](rt::Touch* touch, rt::Event* event) { return onTouchBegan(touch, event); };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // A conversation that queued nothing has nothing to show: back to the hub.
    if (talk_->TalkState <= 0) ChangeScene();
}

bool EventScene::onTouchBegan(rt::Touch*, rt::Event*) {
    // Touches are claimed even when there is nothing to advance, so none reaches what lies below.
    if (left_ || talk_->TalkState <= 0) return true;
    if (talk_->queuedCount() == 0) {
        // Close this box first, so the hub's own first conversation keeps its first line.
        talk_->Next();
        ChangeScene();
    } else {
        talk_->Next();
    }
    return true;
}

void EventScene::ChangeScene() {
    // Both onEnter and a touch can lead here; the flag lets the scene be replaced only once.
    if (left_) return;
    left_ = true;
    data_->eventSceneOpen = 0;
    data_->replayEvent = 0;
    rt::Director::getInstance()->replaceScene(hub_link::createScene());
}

void EventScene::onExit() {
    // The conversation is ended while dialogue_ is still set, before the pointers are cleared.
    // peekInstance may give null, and then there is nothing to end.
    if (TalkManager* talk = TalkManager::peekInstance()) talk->endWithHost(dialogue_);
    LogoScene::purgeLeavingLayer(this);
    background_ = interface_ = dialogue_ = nullptr;
    rt::Layer::onExit();
}
