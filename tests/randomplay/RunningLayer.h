// The running scene's own layer of class T, or null: which screen the game shows.
#pragma once

#include "runtime/app/Director.h"
#include "runtime/scene/Scene.h"

namespace random_play {

template <class T>
T* runningLayer() {
    rt::Director* director = rt::Director::getInstanceIfExists();
    rt::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) return nullptr;
    for (rt::Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

}  // namespace random_play
