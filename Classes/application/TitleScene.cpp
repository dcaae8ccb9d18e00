/*
 * Loads the saved game, shows the title picture behind a black curtain and waits for one tap,
 * which leads to the hub or to the opening story. The loading happens in init, so the game state
 * is ready before the picture is chosen and before a tap can come. The curtain serves both ways:
 * it fades out on arrival and back in on leaving, and the scene is replaced once that second fade
 * has had its time.
 */
#include "application/TitleScene.h"

#include "application/HubLink.h"
#include "application/LogoScene.h"
#include "application/SoundManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameSharing.h"
#include "state/SimulManager.h"
#include "story/OpeningScene.h"
#include "tournament/TourManager.h"

// If the layer fails, the scene is still returned, only empty, so the caller always has something
// to run.
rt::Scene* TitleScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (TitleScene* layer = TitleScene::create())
        scene->addChild(layer);
    else
        rt::warn("TitleScene: the title layer could not be made");
    return scene;
}

TitleScene* TitleScene::create() {
    return rt::createAutoreleased<TitleScene>();
}

TitleScene::TitleScene() {
    // Taken in the constructor because init already places its sprites by it.
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
}

const char* TitleScene::titlePicture(int language) {
    switch (language) {
        case 0:
            return "main/title_kr.png";
        case 1:
            return "main/title_jp.png";
        default:
            return "main/title_en.png";
    }
}

void TitleScene::reloadSavedGame() {
    rt::KeyValueStore& store = rt::KeyValueStore::getInstance();
    // The flag is lifted before the managers load, so the store accepts writes again from that
    // point on.
    if (store.isReadOnly()) {
        rt::log("TitleScene: the restored save is writable again and loaded now");
        store.setReadOnly(false);
    }
    // Creating the manager loads the saved game; the second load makes every title read the store
    // afresh (after a restore or a reset), which the once-only hunt rolls make harmless.
    dataManager_ = DataManager::get_instance();
    // The state must be loaded before the two managers below are rebuilt, as they take their
    // values from it.
    dataManager_->DataInit();
    // The smithy keeps values of its own; it reads them again from the state just loaded.
    SimulManager::reloadInstance();
    // So does the league manager: the unlocked league afresh, no bracket of the old game.
    TourManager::reloadInstance();
}

bool TitleScene::init() {
    if (!rt::Layer::init()) return false;
    GameSharing::initGameSharing();
    reloadSavedGame();
    SoundManager::getInstance()->PreLoading();

    rt::Sprite* background = rt::Sprite::create(kBackgroundPicture);
    background->setPosition(rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f));
    addChild(background, 0);

    rt::Sprite* title = rt::Sprite::create("main/title_en.png");
    title->setPosition(rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height - 128.0f));
    addChild(title, 1);
    const int language = dataManager_->language;
    // The sprite starts with the English picture, so only languages 0 and 1 need a change of
    // texture; any other number keeps English.
    if (language == 0 || language == 1) title->setTexture(titlePicture(language));

    // The title fades in from black.
    curtain_ = rt::ColorLayer::create(rt::Color4B(0, 0, 0, 255));
    // At z 10 the curtain covers the background (0) and the title (1). After fading out it stays
    // as an invisible child, ready for the tap to fade it in again.
    addChild(curtain_, 10);
    curtain_->runAction(rt::FadeOut::create(kFadeSeconds));
    return true;
}

void TitleScene::onEnter() {
    rt::Layer::onEnter();
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](rt::Touch* touch, rt::Event* event) {
        return onTouchBegan(touch, event);
    };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool TitleScene::onTouchBegan(rt::Touch*, rt::Event*) {
    // Later taps are still claimed but start nothing; otherwise each would queue another GoMain
    // and replace the scene again.
    if (touched != 0) return true;
    touched = 1;
    if (curtain_) curtain_->runAction(rt::FadeIn::create(kFadeSeconds));
    // The wait equals the curtain's fade time, so the change of scene comes when the screen has
    // gone black. It runs on the layer, separate from the curtain's own action.
    runAction(rt::Sequence::create(rt::DelayTime::create(kFadeSeconds),
                                   rt::CallFunc::create([this] { GoMain(); })));
    return true;
}

void TitleScene::GoMain() {
    // Without a game state the opening is shown, just as for a player who has not seen it.
    const bool openingSeen = dataManager_ && dataManager_->openingSeen != 0;
    rt::Scene* next = openingSeen ? hub_link::createScene() : OpeningScene::createScene();
    rt::Director::getInstance()->replaceScene(next);
}

void TitleScene::onExit() {
    LogoScene::purgeLeavingLayer(this);
    // The purge has removed the children, so the pointer could be left dangling; null makes the
    // check in onTouchBegan hold.
    curtain_ = nullptr;
    rt::Layer::onExit();
}
