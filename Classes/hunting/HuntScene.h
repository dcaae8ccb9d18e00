// The hunting scene: the world map of ten hunting grounds. It shows which grounds are open, opens
// a ground's stage popup and its monster popup, sends the knight off, counts her hunt down with a
// recall, announces her return with the picture diary, plays the unlock effect of a newly opened
// ground and the map's tutorial steps. What a touch does is decided by one touch state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hunting/StageManager.h"
#include "hunting/WorldMap.h"
#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"

class DataManager;
class ImageLabel;
class SoundManager;
class TextureLoading;
namespace rt {
class ColorLayer;
class Label;
class Scene;
class Sprite;
}  // namespace rt
namespace recall_popup {
struct Style;
}

class HuntScene : public rt::Layer {
  public:
    // Touch states.
    static constexpr int kTouchLocked = 100;    // the start, and while leaving
    static constexpr int kTouchMap = 0;         // grounds and the main-menu button answer
    static constexpr int kTouchStagePopup = 1;  // the stage popup is open
    static constexpr int kTouchMonsterPopup = 2;
    static constexpr int kTouchHunting = 3;  // only the main-menu button (and the recall's menu)

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kUnlockStartDelay = 2.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kMonsterFadeSeconds = 0.25f;
    static constexpr const char* kMusic = "sound/worldmap.mp3";

    // A new scene holding a new hunting layer; the caller replaces the running scene with it.
    static rt::Scene* createScene();
    // Nullptr when the layer cannot be initialised.
    static HuntScene* create();
    ~HuntScene() override;
    bool init() override;
    // Registers the swallowing touch listener.
    void onEnter() override;
    // Purges the caches, stops every tick and action and lets every child go.
    void onExit() override;
    bool onTouchBegan(rt::Touch* touch, rt::Event* event) override;
    void onTouchMoved(rt::Touch* touch, rt::Event* event) override;
    void onTouchEnded(rt::Touch* touch, rt::Event* event) override;
    // A touch the runtime takes back leaves no ground lit and no button pressed.
    void onTouchCancelled(rt::Touch* touch, rt::Event* event) override;
    // The back key: closes the topmost popup, or leaves while touches are locked.
    void onKeyReleased(rt::KeyCode key, rt::Event* event) override;
    // Whether the tutorial keeps the player on the map (its pointer shows a ground).
    bool tutorialHoldsMap() const;

    // ---- Frame ----
    void LoadData();
    void createBG();
    // Rebuilds the map bar (status bar, main-menu button; the recall popup while hunting).
    void createUI();
    // The normal look of ground index 0..9.
    void doResetBG(int index);
    void setTouch();
    void HuntTick(float dt);

    // ---- Touches ----
    void selectHunt(int ground);
    void doClosePop();

    // ---- Unlock effect ----
    void doUnlockEffect(int index);
    void doSpine();

    // ---- Stage and monster popups ----
    void createHunt();
    void doInfo();
    void createInfo();
    // A touch began on the listener of drop icon `icon`: claimed when it lies on the icon.
    bool HuntDropTouchBegan(rt::Touch* touch, rt::Node* icon);
    bool MonsterDropTouchBegan(rt::Touch* touch, rt::Node* icon);

    // ---- Send-off and recall ----
    void doHunt();
    void setGround() {}
    void createRecall();
    void ReCallTick(float dt);
    void doCloseCall();
    void createYESNO();
    void doYES();
    void doNO();

    // ---- The knight's return ----
    void DiaryPopup();
    void createSubDiary();
    void Empty() {}

    // ---- Tutorial ----
    void doTutorial(const rt::Vec2& position);

    // ---- For tests and the status file ----
    int getTouchState() const { return touchState_; }
    int getGroundState(int index) const { return groundState_[index]; }
    int getSelectedStage() const { return selectedStage_; }
    int getHuntingFlag() const { return hunting_; }
    const StageManager* getStage() const { return stage_.get(); }
    rt::Sprite* getGroundPicture(int index) const { return groundPicture_[index].get(); }
    ImageLabel* getGroundName(int index) const { return groundName_[index].get(); }
    rt::Sprite* getMainMenuButton() const { return mainMenuButton_.get(); }
    rt::Sprite* getCloseButton() const { return closeButton_.get(); }
    rt::Sprite* getSendOffButton() const { return sendOffButton_.get(); }
    rt::Sprite* getInfoCloseButton() const { return infoCloseButton_.get(); }
    rt::Sprite* getRecallPanel() const { return recallPanel_.get(); }
    rt::Label* getCountdownLabel() const { return countdown_.get(); }
    rt::Sprite* getTutorialPointer() const { return tutorialPointer_.get(); }
    const std::vector<rt::WeakPtr<rt::Sprite>>& getMonsterFrames() const { return monsterFrames_; }
    rt::Layer* getMapLayer() const { return mapLayer_; }
    rt::Layer* getUILayer() const { return uiLayer_; }
    rt::Layer* getHuntPopupLayer() const { return huntLayer_; }
    rt::Layer* getInfoLayer() const { return infoLayer_; }
    rt::Layer* getDiaryLayer() const { return diaryLayer_; }
    rt::Layer* getQuestionLayer() const { return questionLayer_; }
    rt::Layer* getTutorialLayer() const { return tutorialLayer_; }
    rt::ColorLayer* getBlackLayer() const { return blackLayer_; }
    bool isLeaving() const { return left_; }

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    HuntScene();

  private:
    // A label in the current language's font at size slot `slot`.
    rt::Label* makeLabel(const std::string& text, int slot) const;
    std::string label(int row) const;
    // Every child of `layer` and every child of those children fades in (or out) over `seconds`.
    static void fadeTree(rt::Node* layer, bool in, float seconds);
    static void setTreeOpacity(rt::Node* layer, uint8_t opacity);
    void lightGround(int index, bool lit);
    bool onButton(const rt::Sprite* button, const rt::Vec2& location) const;
    static void pressLook(rt::Sprite* button, bool pressed);
  public:
    // The place of stage drop slot 0..9 (its icon, bottom centre): five to a row.
    static rt::Vec2 stageDropPosition(int slot, float w);

  private:
    // Ends the recall popup: its children and the panel fade out and remove themselves.
    void removeRecallPanel();
    // How the map's dialogs write their texts: its labels, its label rows, its middle.
    recall_popup::Style dialogStyle() const;
    // The way back to the hub, taken once.
    void goToHub();
    // The main-menu button released on it: lock, fade to black, then back to the hub.
    void leave();

    rt::Size visibleSize_;
    rt::Layer* mapLayer_ = nullptr;
    rt::Layer* uiLayer_ = nullptr;
    rt::ColorLayer* blackLayer_ = nullptr;
    rt::Layer* huntLayer_ = nullptr;
    rt::Layer* infoLayer_ = nullptr;
    rt::Layer* diaryLayer_ = nullptr;
    rt::Layer* questionLayer_ = nullptr;
    rt::Layer* tutorialLayer_ = nullptr;
    int touchState_ = kTouchLocked;
    TextureLoading* textures_ = nullptr;
    DataManager* gameState_ = nullptr;
    SoundManager* sound_ = nullptr;

    std::vector<rt::WeakPtr<rt::Sprite>> monsterFrames_;
    rt::WeakPtr<rt::Sprite> groundPicture_[world_map::kGrounds];
    rt::WeakPtr<rt::Sprite> groundOverlay_[world_map::kGrounds];
    rt::WeakPtr<rt::Sprite> mainMenuButton_;
    int selectedStage_ = 0;
    int groundState_[world_map::kGrounds] = {};
    long long huntEndTime_ = 0;
    int hunting_ = 0;
    struct LabelReleaser {
        void operator()(ImageLabel* label) const;
    };
    std::unique_ptr<ImageLabel, LabelReleaser> groundName_[world_map::kGrounds];

    // Stage and monster popups.
    rt::WeakPtr<rt::Sprite> closeButton_;
    rt::WeakPtr<rt::Sprite> sendOffButton_;
    rt::WeakPtr<rt::Sprite> infoCloseButton_;
    int infoMonster_ = 0;
    std::unique_ptr<StageManager> stage_;

    // Recall popup.
    rt::WeakPtr<rt::Sprite> recallPanel_;
    rt::WeakPtr<rt::Label> countdown_;

    rt::WeakPtr<rt::Sprite> tutorialPointer_;
    // Set once the way back to the hub has been taken: the back key in the locked moment and the
    // pending leave must not build two hubs.
    bool left_ = false;
    // Set once the main-menu button starts the fade to the hub: her return, due meanwhile, is left
    // to the hub (the map's own would unlock the touches of a map that is going, and stay black).
    bool leaving_ = false;
};
