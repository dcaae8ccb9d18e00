#include "story/OpeningScene.h"

#include "runtime/app/Director.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Label.h"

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
    const rt::Size visible = rt::Director::getInstance()->getVisibleSize();
    rt::Label* caption = rt::Label::createWithTTF(kCaption, rt::FontRegistry::kLatinFont, 40.0f);
    caption->setPosition(rt::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    addChild(caption, 0);
    return true;
}
