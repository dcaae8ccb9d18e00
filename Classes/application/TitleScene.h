// The title scene: (re)loads the saved game, shows the title picture of the player's language and,
// on the first touch, fades to black and opens the opening (a new game) or the hub.
#pragma once

#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"

class DataManager;
namespace rt {
class ColorLayer;
class Scene;
class Sprite;
}  // namespace rt

class TitleScene : public rt::Layer {
  public:
    static constexpr const char* kBackgroundPicture = "main/title_bg.png";
    static constexpr float kFadeSeconds = 0.5f;

    // A new scene holding a new title layer.
    static rt::Scene* createScene();
    // Nullptr when the layer cannot be initialised.
    static TitleScene* create();
    bool init() override;
    // Registers the touch listener.
    void onEnter() override;
    // Purges, then leaves as every layer does.
    void onExit() override;
    // Only the first touch counts; every touch is taken.
    bool onTouchBegan(rt::Touch* touch, rt::Event* event) override;

    // The end of the fade to black: the opening while the opening has not been seen, else the hub.
    void GoMain();

    // The title picture of language index 0..5 (Korean and Japanese have their own).
    static const char* titlePicture(int language);

    bool isTouched() const { return touched != 0; }

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    TitleScene();

  private:
    // The store as the title finds it is the truth from here on: after a cloud restore it was
    // held read-only until now, and every manager that keeps saved values reads them again.
    void reloadSavedGame();

    rt::Size visibleSize_;
    rt::ColorLayer* curtain_ = nullptr;
    DataManager* dataManager_ = nullptr;
    int touched = 0;
};
