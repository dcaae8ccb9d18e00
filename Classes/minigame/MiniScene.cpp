#include "minigame/MiniScene.h"

#include "hub/MainScene.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"

rt::Scene* MiniScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (MiniScene* layer = MiniScene::create())
        scene->addChild(layer);
    else
        rt::log("MiniScene: the mini-game layer could not be made");
    return scene;
}

MiniScene* MiniScene::create() {
    return rt::createAutoreleased<MiniScene>();
}

MiniScene::MiniScene() {
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
}

MiniScene::~MiniScene() = default;

bool MiniScene::init() {
    return rt::Layer::init();
}

void MiniScene::onEnter() {
    rt::Layer::onEnter();
}

void MiniScene::onExit() {
    rt::Layer::onExit();
}

bool MiniScene::onTouchBegan(rt::Touch*, rt::Event*) {
    return true;
}

void MiniScene::onTouchMoved(rt::Touch*, rt::Event*) {}
void MiniScene::onTouchEnded(rt::Touch*, rt::Event*) {}
