#include "story/OpeningScene.h"

#include "runtime/scene/Scene.h"
#include "shell/StandInCaption.h"

rt::Scene* OpeningScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (OpeningScene* layer = OpeningScene::create()) scene->addChild(layer);
    return scene;
}

OpeningScene* OpeningScene::create() {
    return rt::createAutoreleased<OpeningScene>();
}

bool OpeningScene::init() {
    if (!rt::Layer::init()) return false;
    addStandInCaption(this, kCaption);
    return true;
}
