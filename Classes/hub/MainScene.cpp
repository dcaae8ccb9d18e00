#include "hub/MainScene.h"

#include "application/ItemInfoManager.h"
#include "application/LogoScene.h"
#include "application/SoundManager.h"
#include "hub/UIManager.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/render/SpriteFrameCache.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Scene.h"
#include "state/CloudKeyManager.h"
#include "state/DataManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"
#include "tournament/TourManager.h"

rt::Scene* MainScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (MainScene* layer = MainScene::create())
        scene->addChild(layer);
    else
        rt::warn("MainScene: the hub layer could not be made");
    return scene;
}

MainScene* MainScene::create() {
    return rt::createAutoreleased<MainScene>();
}

MainScene::MainScene() {
    rt::Director* director = rt::Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
}

void MainScene::LoadData() {
    rt::log("MAINSCENE_LOADDATA_START");
    dataManager = DataManager::get_instance();
    rt::log("MAINSCENE_LOADDATA_DATAMANAGER");
    uiManager = UIManager::getInstance();
    diaryManager = uiManager->diary;
    rt::log("MAINSCENE_LOADDATA_START2");
    tourManager = uiManager->tour;
    itemInfoManager = uiManager->itemInfo;
    rt::log("MAINSCENE_LOADDATA_START3");
    soundManager = SoundManager::getInstance();
    rt::log("MAINSCENE_LOADDATA_END");
}

bool MainScene::init() {
    if (!rt::Layer::init()) return false;
    rt::log("MAINSCENE");
    setKeyboardEnabled(true);
    childLayer = rt::Layer::create();
    addChild(childLayer, 0);
    // The interface layer is attached before the scene reads the managers through it.
    uiManager = UIManager::getInstance();
    uiManager->SettingLayer(childLayer);
    talkLayer_ = uiManager->talkLayer;
    LoadData();
    // Away exactly while the stored end lies in the future; an end equal to now means back. A hunt
    // that ran out under a screen that counts no hunt (the mini-game, a bout, a replay) is still
    // owed its return: the first tick brings her back with the notice.
    if (dataManager->getHuntTime() > rt::Clock::getInstance().now()) dataManager->huntingNow = 1;
    uiManager->MainSceneEnter();
    uiManager->createMainButton();
    chooseFirstScreen();
    schedule([this](float elapsed) { TimeTick(elapsed); }, kTickSeconds, kTickKey);
    return true;
}

void MainScene::chooseFirstScreen() {
    if (tourManager && tourManager->currentLeague >= 1) {
        uiManager->SettingBG(1);
        uiManager->createKnight();
        uiManager->doLeagueContinue();
    } else {
        // No popup stands on a hub that opens on the smithy or the diary. The state is kept from
        // the scene before, and after a bout that is the bracket it began from: the back key
        // would then close a bracket that is not there.
        uiManager->popupState = kPopupNone;
        if (dataManager->replayEvent >= 1) {
            dataManager->replayEvent = 0;
            uiManager->doMainButton(kTabDiary);
        } else {
            uiManager->doMainButton(kTabSmithy);
        }
    }
    if (dataManager->backFromMiniGame == 1) {
        dataManager->backFromMiniGame = 0;
        uiManager->removeKnight();
        uiManager->SettingBG(2);
        SoundManager::PlayBGM("sound/forge.mp3");
        uiManager->createSimul(1);
    }
    if (dataManager->ForegroundMarker == 1) {
        dataManager->ForegroundMarker = 0;
        if (dataManager->tutorialDone == 1) uiManager->createDiary();
    }
}

void MainScene::onEnter() {
    rt::Layer::onEnter();
    addTouchListener(true);
}

void MainScene::onExit() {
    rt::Director* director = rt::Director::getInstance();
    // The item popup's and the dialogue box's nodes leave with this scene, and so does the
    // conversation the box showed (a visitor's greeting left open under Craft Item): back in a hub
    // it would take the first tap unseen. This scene's own talk layer is asked, for the interface
    // layer may already hold the next scene's. A diary open on it leaves too: left open, its pages
    // would take every tap of the next scene (the map's).
    if (itemInfoManager) itemInfoManager->letGo();
    if (TalkManager* talk = TalkManager::peekInstance()) uiManager->talkOver(talk->endWithHost(talkLayer_));
    if (DiaryManager* diary = uiManager->diary; diary && diary->layerNode() == uiManager->diaryLayer)
        diary->releaseNodes();
    director->purgeCachedData();
    rt::TextureCache::getInstance().removeAllTextures();
    unscheduleAllCallbacks();
    stopAllActions();
    removeAllChildren();
    rt::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    rt::TextureCache::getInstance().removeUnusedTextures();
    rt::Layer::onExit();
}

bool MainScene::onTouchBegan(rt::Touch* touch, rt::Event* event) {
    m_TouchMoved = false;
    uiManager->onTouchBegan(touch, event);
    return true;
}

void MainScene::onTouchMoved(rt::Touch* touch, rt::Event* event) {
    uiManager->onTouchMoved(touch, event);
}

void MainScene::onTouchEnded(rt::Touch* touch, rt::Event* event) {
    uiManager->onTouchEnded(touch, event);
}

void MainScene::onKeyReleased(rt::KeyCode key, rt::Event*) {
    if (key == rt::KeyCode::BACK) uiManager->AndBackButton();
}

void MainScene::TimeTick(float) {
    uiManager->RefrashUI();
    if (CloudKeyManager::getInstance()->takeLoadFinished()) restartAfterRestore();
}

void MainScene::restartAfterRestore() {
    rt::log("MainScene: the cloud restore finished, the game starts again from the logo");
    unschedule(kTickKey);
    // The title reloads the game state and the smithy from the restored store; the interface
    // layer forgets its popups, its exit question, its shop page and its lists now.
    uiManager->resetInterfaceState();
    rt::Director::getInstance()->replaceScene(LogoScene::createScene());
}
