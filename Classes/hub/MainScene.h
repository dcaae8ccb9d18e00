// The hub that every other scene returns to. For now a plain screen that names itself, so that the
// title has somewhere to lead a game in progress.
#pragma once

#include "runtime/scene/Layer.h"

namespace rt {
class Scene;
}

class MainScene : public rt::Layer {
  public:
    static constexpr const char* kCaption = "Hub";

    // A new scene holding a new hub layer.
    static rt::Scene* createScene();
    static MainScene* create();
    bool init() override;

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    MainScene() = default;
};
