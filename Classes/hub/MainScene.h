// The hub scene that every other scene returns to: a thin frame that hands its child layer to the
// interface layer, chooses the first screen, runs the one-second tick that drives the game clock,
// and forwards every touch and the back key to the interface layer.
#pragma once

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/ScrollViewDelegate.h"

class DataManager;
class DiaryManager;
class ItemInfoManager;
class SoundManager;
class TourManager;
class UIManager;
namespace rt {
class Scene;
}

class MainScene : public rt::Layer, public rt::ScrollViewDelegate {
  public:
    static constexpr const char* kTickKey = "MainScene::TimeTick";
    static constexpr float kTickSeconds = 1.0f;

    // A new scene holding a new hub layer.
    static rt::Scene* createScene();
    // Nullptr when the layer cannot be initialised.
    static MainScene* create();
    bool init() override;
    void LoadData();
    void onEnter() override;
    void onExit() override;
    // The hub claims every touch; the interface layer decides what it does.
    bool onTouchBegan(rt::Touch* touch, rt::Event* event) override;
    void onTouchMoved(rt::Touch* touch, rt::Event* event) override;
    void onTouchEnded(rt::Touch* touch, rt::Event* event) override;
    void onKeyReleased(rt::KeyCode key, rt::Event* event) override;
    void TimeTick(float elapsed);

    rt::Layer* getChildLayer() const { return childLayer; }

    // Kept from the earlier interface: cleared when a touch begins; nothing reads it.
    bool m_TouchMoved = false;

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    MainScene();

  private:
    // The first screen after the interface layer is attached.
    void chooseFirstScreen();
    // The cloud restore finished: every manager that keeps saved values starts again from the logo.
    void restartAfterRestore();

    rt::Size visibleSize;
    rt::Vec2 visibleOrigin;
    rt::Layer* childLayer = nullptr;
    // This hub's talk layer: the dialogue box on it leaves with the scene.
    rt::WeakPtr<rt::Layer> talkLayer_;
    DataManager* dataManager = nullptr;
    DiaryManager* diaryManager = nullptr;
    TourManager* tourManager = nullptr;
    ItemInfoManager* itemInfoManager = nullptr;
    UIManager* uiManager = nullptr;
    SoundManager* soundManager = nullptr;
};
