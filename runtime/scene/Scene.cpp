/*
 * Sets up a root node that takes the director's visible size once, when init runs, anchored at its
 * corner.
 */
#include "runtime/scene/Scene.h"

#include "runtime/app/Director.h"

namespace rt {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace rt
