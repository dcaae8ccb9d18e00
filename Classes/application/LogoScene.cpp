/*
 * Shows one centred picture for a set time and then replaces its scene with the title's. Building
 * the layer places the picture, queues the delayed change as an action on this layer and calls the
 * preloading, all before the scene is entered. When the layer leaves, onExit empties the caches
 * and strips the layer of its callbacks, actions and children.
 */
#include "application/LogoScene.h"

#include "application/SoundManager.h"
#include "application/TitleScene.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Sprite.h"

rt::Scene* LogoScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (LogoScene* layer = LogoScene::create())
        scene->addChild(layer);
    else
        rt::warn("LogoScene: the logo layer could not be made");
    return scene;
}

LogoScene* LogoScene::create() {
    return rt::createAutoreleased<LogoScene>();
}

LogoScene::LogoScene() {
    // Set before init runs, as createLogo centres the picture by it.
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
}

bool LogoScene::init() {
    if (!rt::Layer::init()) return false;
    logoLayer_ = rt::Layer::create();
    addChild(logoLayer_, 0);
    createLogo();
    return true;
}

void LogoScene::createLogo() {
    logo_ = rt::Sprite::create(kLogoPicture);
    logo_->setPosition(rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f));
    logoLayer_->addChild(logo_, 0);

    // The layer is not running yet, so the 2 s count from when the scene enters, after the
    // preloading below.
    runAction(rt::Sequence::create(rt::DelayTime::create(kShowSeconds),
                                   rt::CallFunc::create([this] { changeScene(1); })));

    SoundManager::getInstance()->PreLoading();
}

// The argument is ignored; the title is the one scene this leads to.
void LogoScene::changeScene(int) {
    rt::Director::getInstance()->replaceScene(TitleScene::createScene());
}

void LogoScene::onEnter() {
    rt::Layer::onEnter();
}

void LogoScene::onExit() {
    // Runs before the base onExit; the two raw pointers are cleared right after it, because
    // removing the children may free what they point to.
    purgeLeavingLayer(this);
    logoLayer_ = nullptr;
    logo_ = nullptr;
    rt::Layer::onExit();
}

void LogoScene::purgeLeavingLayer(rt::Layer* layer) {
    // Reached also while the director itself is being torn down, which must not make a new one.
    if (rt::Director* director = rt::Director::getInstanceIfExists()) director->purgeCachedData();
    // The textures are dropped whether or not a director exists.
    rt::TextureCache::getInstance().removeAllTextures();
    layer->unscheduleAllCallbacks();
    layer->stopAllActions();
    layer->removeAllChildren();
}
