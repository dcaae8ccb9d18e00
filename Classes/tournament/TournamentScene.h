// The bout scene: the knight fights the opponent of the current round. A title card (waiting
// room, both fighters, FIGHT), then the arena, the READY countdown, the exchange of blows counted
// in frames, slow motion on the deciding blow, and either a return to the hub for the next round
// or the result panel that pays the bracket's prize and closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"
#include "tournament/TourManager.h"

class DataManager;
class ImageLabel;
class SoundManager;
namespace rt {
class ClippingNode;
class ColorLayer;
class Event;
class Node;
class ProgressBar;
class Scene;
class Sprite;
class Touch;
}  // namespace rt

class TournamentScene : public rt::Layer {
  public:
    // Bout phases.
    enum Phase { kPreview = 0, kSetUp = 1, kFighting = 2, kEnded = 3 };
    static constexpr int kFigureParts = 6;
    static constexpr float kStepTime = 0.1f;
    static constexpr int kSilhouetteOffset = 20;
    static constexpr const char* kTickKey = "BattleTick";

    // A new scene holding a new bout layer.
    static rt::Scene* createScene();
    static TournamentScene* create();
    bool init() override;
    ~TournamentScene() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(rt::Touch* touch, rt::Event* event) override;
    void onTouchMoved(rt::Touch* touch, rt::Event* event) override;
    void onTouchEnded(rt::Touch* touch, rt::Event* event) override;
    void onKeyReleased(rt::KeyCode key, rt::Event* event) override;

    // The back key has no effect in a bout.
    void doClosePop();
    void LoadData();
    void doFight();
    void createReady();
    // Back to the hub, at normal speed.
    void ExitScene();

    // Title card and arena.
    void createBG();
    void createUI();
    void createMap();
    // The figure of slot 0 (the knight) or of a rival slot, in the form of the current phase.
    void createChara(int slot);

    // The picture of one part (build order: body, back hair, hair, sword, armour, hand armour).
    static std::string partPicture(const TourManager::s_Chara& fighter, int builtPart);
    // Where a part stands from the body of an unmirrored figure, and its z in the figure.
    static rt::Vec2 partOffset(int builtPart);
    static int partZ(int builtPart);

    // Exchange of blows.
    void doBattle();
    void BattleTick(float dt);
    void doAttack(int striker);
    void doRefresh();
    void createHitEffect(int who);
    void PlayerATKAni();
    void EnemyATKAni();
    void PlayerHitAni();
    void EnemyHitAni();
    void PlayerHitSound(int critical);
    void EnemyHitSound(int critical);
    // The counter a fighter of this speed must pass to strike.
    static int blowThreshold(float speed);
    // Remaining life in per cent, kept within 0..100 for the bars.
    float getPlayerHP() const;
    float getEnemyHP() const;

    // End of the bout and the result panel.
    void doEndAttack(int lost);
    void createChampion(int slot);
    void createChampionImage(int slot);
    // The knight's result row of the panel for the round the bracket ended in.
    static int resultLabelRow(int round);

    // Read by tests and the harness.
    int getPhase() const { return phase_; }
    int getPlayerHPValue() const { return playerHp_; }
    int getEnemyHPValue() const { return enemyHp_; }
    int getPlayerCounter() const { return playerCounter_; }
    int getEnemyCounter() const { return enemyCounter_; }
    bool isCounting() const { return counting_; }
    rt::Node* getBackgroundLayer() const { return bgLayer_; }
    rt::Node* getInterfaceLayer() const { return uiLayer_; }
    rt::Node* getPlayerLayer() const { return playerLayer_; }
    rt::Node* getEnemyLayer() const { return enemyLayer_; }
    rt::ColorLayer* getCoverLayer() const { return cover_; }
    rt::ClippingNode* getPlayerClip(int i) const { return playerClip_[i]; }
    rt::ClippingNode* getEnemyClip(int i) const { return enemyClip_[i]; }
    rt::ColorLayer* getPlayerFlash(int i) const { return playerFlash_[i]; }
    rt::ColorLayer* getEnemyFlash(int i) const { return enemyFlash_[i]; }
    rt::ProgressBar* getPlayerLifeBar() const { return playerBar_; }
    rt::ProgressBar* getEnemyLifeBar() const { return enemyBar_; }

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    TournamentScene();

  private:
    const TourManager::s_Chara& opponent() const;
    // Calls `call` after `seconds` of the scene's own (scaled) time.
    void after(float seconds, const std::function<void()>& call);
    // Every child of the figure layer runs its own copy of the row's moves, one step time each.
    void runMoves(rt::Node* figureLayer, const rt::Vec2* moves, int count);
    // Wraps the six built parts into clipping nodes with their flash layers.
    void buildFightingForm(bool knight, rt::Sprite* parts[kFigureParts]);
    std::string fontPath() const;
    int fontSize(int k) const;

    // Weak handles: the result clears the fight's layers while callbacks of the bout may still run.
    rt::Size visibleSize_;
    rt::Vec2 visibleOrigin_;
    rt::WeakPtr<rt::ColorLayer> cover_;
    rt::WeakPtr<rt::ColorLayer> playerFlash_[kFigureParts];
    rt::WeakPtr<rt::ColorLayer> enemyFlash_[kFigureParts];
    rt::WeakPtr<rt::Layer> bgLayer_;
    rt::WeakPtr<rt::Layer> uiLayer_;
    rt::WeakPtr<rt::Layer> playerLayer_;
    rt::WeakPtr<rt::Layer> enemyLayer_;
    DataManager* dataManager_ = nullptr;
    TourManager* tourManager_ = nullptr;
    SoundManager* soundManager_ = nullptr;
    int silhouetteOffset_ = kSilhouetteOffset;
    bool counting_ = false;
    int playerHp_ = 0;
    int enemyHp_ = 0;
    int playerCounter_ = 0;
    int enemyCounter_ = 0;
    rt::WeakPtr<rt::ProgressBar> playerBar_;
    rt::WeakPtr<rt::ProgressBar> enemyBar_;
    rt::WeakPtr<rt::Sprite> playerLife_;
    rt::WeakPtr<rt::Sprite> enemyLife_;
    rt::WeakPtr<rt::Sprite> arena_;
    rt::WeakPtr<rt::Sprite> flag_;
    rt::WeakPtr<rt::Sprite> fence_;
    int phase_ = kPreview;
    int blowNumber_ = 0;
    float stepTime_ = kStepTime;
    rt::Vec2 attackMoves_[2][11];
    rt::Vec2 hitMoves_[2][10];
    rt::Vec2 shakeMoves_[2][4];
    rt::WeakPtr<rt::ClippingNode> playerClip_[kFigureParts];
    rt::WeakPtr<rt::ClippingNode> enemyClip_[kFigureParts];
    // The last damage numbers shown; their labels belong to the interface layer.
    std::unique_ptr<ImageLabel> enemyDamage_;
    std::unique_ptr<ImageLabel> playerDamage_;
};
