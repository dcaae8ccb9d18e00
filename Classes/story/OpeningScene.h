// The opening in which the player names the smith and the knight. For now a plain screen that
// names itself, so that the title has somewhere to lead a new game.
#pragma once

#include "runtime/scene/Layer.h"

namespace rt {
class Scene;
}

class OpeningScene : public rt::Layer {
  public:
    static constexpr const char* kCaption = "Opening";

    // A new scene holding a new opening layer.
    static rt::Scene* createScene();
    static OpeningScene* create();
    bool init() override;

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    OpeningScene() = default;
};
