// The crafting mini-game: one of three short timing games (sewing, leather cutting, hammering)
// turns the craft the hub left in the game-state manager into the grade of the crafted piece, which
// goes into the inventory; the close button returns to a new hub.
//
// Callers set the job through PendingCraft::begin (or set the manager's miniGameType,
// miniGameRarity and miniGameItem and call PendingCraft::keepJob), then replace the running scene
// by MiniScene::createScene().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"

class DataManager;
class SoundManager;
namespace rt {
class Label;
class Scene;
class Sprite;
}  // namespace rt

// One piece of the leather game's cutting path.
struct s_LeatherData {
    bool leftward = false;  // runs up and to the left, its picture mirrored
    rt::Vec2 start;
    int column = 0;  // 0..2: limits the next piece's direction
    rt::Sprite* picture = nullptr;
};

class MiniScene : public rt::Layer {
  public:
    enum GameType { kSewing = 1, kLeather = 2, kHammering = 3, kFinished = 4 };
    enum GameState { kWaiting = 0, kPlaying = 1, kOver = 2 };

    static constexpr int kBoardOffset = 179;  // every board is centred on x = W - 179
    static constexpr float kStartDelay = 3.0f;
    static constexpr const char* kTickKey = "MiniTick";

    // A new scene whose only child is a new mini-game layer.
    static rt::Scene* createScene();
    static MiniScene* create();
    ~MiniScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(rt::Touch* touch, rt::Event* event) override;
    void onTouchMoved(rt::Touch* touch, rt::Event* event) override;
    void onTouchEnded(rt::Touch* touch, rt::Event* event) override;

    // The start of play (the name is the system's): starts the per-frame tick.
    void StopTick();
    void MiniTick(float dt);

    void Perpect();
    void Good();
    void Miss();
    rt::Rect CheckRect(const rt::Node* picture) const;
    rt::Rect CheckRect2(const rt::Node* picture) const;
    rt::Rect CheckRect3(const rt::Vec2& point) const;
    rt::Rect CheckRect4(const rt::Vec2& point) const;
    rt::Rect NodeRect(const rt::Node* picture) const;

    // Gives the result once: grade from the score, one piece, the popup, the quest checks.
    void SettingItem();
    // The close button: back to a new hub.
    void ChangeScene();
    void doTutorial(const rt::Vec2& point);

    // ItemGrade 0..4 of a score (the score before capping; negative gives 0).
    static int itemGradeFromScore(int score);

    // --- read by tests and the benchmark ---
    int gameType() const { return gameType_; }
    int gameState() const { return gameState_; }
    int score() const { return score_; }
    int perfectCount() const { return perfectCount_; }
    int goodCount() const { return goodCount_; }
    int missCount() const { return missCount_; }
    int strokeCount() const { return strokeCount_; }
    int nodeCount() const { return nodeCount_; }
    int framesLeft() const { return framesLeft_; }
    int frameCounter() const { return frameCounter_; }
    float speed() const { return speed_; }
    float scissorsSpeed() const { return scissorsSpeed_; }
    bool isTicking() const;
    bool isResultPending() const { return resultPending_; }
    rt::Sprite* cursor() const { return cursor_; }
    rt::Sprite* target() const { return target_; }
    const std::vector<int>& spawnFrames() const { return spawnFrames_; }
    const std::vector<rt::Sprite*>& liveNodes() const { return liveNodes_; }
    const std::vector<rt::Rect>& cutMarks() const { return cutMarks_; }
    const std::vector<std::unique_ptr<s_LeatherData>>& pathPieces() const { return pathPieces_; }
    rt::Layer* tutorialLayer() const { return tutorialLayer_; }

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    MiniScene();

  private:
    void LoadData();
    void createBG();
    void createUI();
    void createObject();
    void createCounting();

    void createSewing();
    void createLeather();
    void createHammering();
    void sewingTick();
    void leatherTick();
    void hammeringTick();
    void sewingTap();
    void leatherTap();
    void hammeringTap();
    void hammeringEndCheck();
    void releaseTutorial();

    // The verdict's common half: log, count, picture.
    void showVerdict(const char* word, int& counter, const char* picture);
    // A picture on the board layer that removes itself after `seconds`.
    void flashOnBoard(const char* picture, const rt::Vec2& at, int z, float seconds);
    // The hit picture that lingers 0.1 s, fades out in 0.5 s and goes.
    void showHitResult(const char* picture, const rt::Vec2& at, const rt::Vec2& anchor);
    void endGameAfter(float seconds);
    int& tutorialStep();
    bool isTutorialRunning();  // the step of this game is 0, 1 or 2
    // A job the scene cannot play: it goes back to the hub on its first frame.
    void leaveForUnknownJob();
    float boardX() const { return visibleSize_.width - kBoardOffset; }
    void buildResultPopup(int grade);
    std::string itemName() const;

    rt::Size visibleSize_;
    rt::Layer* backgroundLayer_ = nullptr;
    rt::Layer* boardLayer_ = nullptr;
    rt::Layer* nodeLayer_ = nullptr;
    rt::Layer* resultLayer_ = nullptr;
    rt::Layer* tutorialLayer_ = nullptr;
    int frameCounter_ = 0;
    int nextNodeIndex_ = 0;
    float speed_ = 0.0f;
    float scissorsSpeed_ = 0.0f;
    float startSpeed_ = 0.0f;
    int nodeCount_ = 0;
    int gameType_ = 0;
    int jobType_ = 0;  // the game type as the job gave it; gameType_ becomes 4 at the end
    int jobGrade_ = 0;
    int itemIndex_ = 0;
    int markSize_ = 10;
    int barDirection_ = 1;
    rt::Sprite* target_ = nullptr;
    rt::Sprite* track_ = nullptr;
    rt::Sprite* cursor_ = nullptr;
    std::vector<int> spawnFrames_;
    std::vector<rt::Sprite*> liveNodes_;
    int strokeCount_ = 0;
    int perfectCount_ = 0;
    int goodCount_ = 0;
    int missCount_ = 0;
    int weights_[3] = {};
    int score_ = 0;
    DataManager* dataManager_ = nullptr;
    SoundManager* soundManager_ = nullptr;
    std::vector<std::unique_ptr<s_LeatherData>> pathPieces_;
    std::vector<rt::Rect> cutMarks_;
    int gameState_ = kWaiting;
    int framesLeft_ = 0;
    rt::Label* timerLabel_ = nullptr;
    std::string timerText_;
    rt::Sprite* scissorsEffect_ = nullptr;
    bool missShown_ = false;
    bool scissorsSoundPending_ = true;
    bool resultPending_ = true;
    bool countdownOver_ = false;
};
