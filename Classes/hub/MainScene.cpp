#include "hub/MainScene.h"

#include "runtime/scene/Scene.h"
#include "shell/StandInCaption.h"

rt::Scene* MainScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (MainScene* layer = MainScene::create()) scene->addChild(layer);
    return scene;
}

MainScene* MainScene::create() {
    return rt::createAutoreleased<MainScene>();
}

bool MainScene::init() {
    if (!rt::Layer::init()) return false;
    addStandInCaption(this, kCaption);
    return true;
}
