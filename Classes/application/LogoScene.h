// The first scene of every start: the maker's logo in the centre while every tune and effect is
// preloaded; 2 s after it starts running it hands over to the title scene.
#pragma once

#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"

namespace rt {
class Scene;
class Sprite;
}  // namespace rt

class LogoScene : public rt::Layer {
  public:
    static constexpr const char* kLogoPicture = "main/logo.png";
    static constexpr float kShowSeconds = 2.0f;

    // A new scene holding a new logo layer.
    static rt::Scene* createScene();
    // Nullptr when the layer cannot be initialised.
    static LogoScene* create();
    bool init() override;
    void onEnter() override;
    // Purges, then leaves as every layer does.
    void onExit() override;

    // Builds the logo, starts the 2 s chain and preloads the sounds.
    void createLogo();
    // The end of the logo's chain: the title scene replaces this one, without a transition.
    void changeScene(int unused);

    // What the logo and title scenes do as they are left: the runtime's cached data and every
    // texture of the cache are dropped, and the layer's ticks, actions and children go.
    static void purgeLeavingLayer(rt::Layer* layer);

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    LogoScene();

  private:
    rt::Size visibleSize_;
    rt::Layer* logoLayer_ = nullptr;
    rt::Sprite* logo_ = nullptr;
};
