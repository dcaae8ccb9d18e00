// The exchange of blows: speed counters counted in frames decide who strikes; each blow plays the
// attack and hit moves, shakes the arena, rolls a critical, deals the damage and shows it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "application/ImageLabel.h"
#include "application/SoundManager.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/FadeTo.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/ScaleTo.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/ProgressActions.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"
#include "state/GameData.h"
#include "tournament/TourText.h"
#include "tournament/TournamentScene.h"

namespace {

constexpr int kCounterStep = 5;  // per frame while counting

float percentOf(int hp, float fullHp) {
    // A full HP of zero or less gives an empty bar instead of a division by zero.
    if (fullHp <= 0.0f) return 0.0f;
    // A deciding blow takes HP below zero; the bars show 0..100.
    return std::clamp(static_cast<float>(hp) * 100.0f / fullHp, 0.0f, 100.0f);
}

}  // namespace

// Gives a percentage for the bar, not points: 50 left of 200 gives 25.
float TournamentScene::getPlayerHP() const {
    return percentOf(playerHp_, tourManager_->chara[0].hp);
}

float TournamentScene::getEnemyHP() const {
    return percentOf(enemyHp_, opponent().hp);
}

// Speed is a waiting time here, so a larger value strikes less often. Speed 2 gives 120: from 0
// the counter passes it at 125, on the 25th counted frame; after a blow it restarts at 1 and
// passes it at 121, after 24.
int TournamentScene::blowThreshold(float speed) {
    return static_cast<int>(speed * 60.0f);
}

void TournamentScene::doBattle() {
    phase_ = kFighting;
    blowNumber_ = 0;
    playerCounter_ = 0;
    enemyCounter_ = 0;
    counting_ = true;
    schedule([this](float dt) { BattleTick(dt); }, kTickKey);
}

// The time passed is ignored, so the pace follows the frame rate. While counting_ is false both
// counters stand still until doRefresh, which leaves the current blow time to play.
void TournamentScene::BattleTick(float) {
    if (counting_) {
        playerCounter_ += kCounterStep;
        enemyCounter_ += kCounterStep;
    }
    if (playerCounter_ > blowThreshold(tourManager_->chara[0].speed)) {
        rt::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        counting_ = false;
        // The reset must bring the counter back under its threshold, since the comparison runs
        // each frame even while counting is paused. That needs a threshold of at least 1.
        playerCounter_ = 1;
        doAttack(0);
    }
    // Tested even when the player has just struck, so equal speeds make both blows start in the
    // same frame, the player's first.
    if (enemyCounter_ > blowThreshold(opponent().speed)) {
        counting_ = false;
        enemyCounter_ = 1;
        doAttack(tourManager_->opponentSlot);
    }
}

// Slot 0 is the player, any other slot the rival. The moves of striker and struck run side by
// side, while createHitEffect settles the damage at once and delays only what is seen and heard.
void TournamentScene::doAttack(int striker) {
    if (striker == 0) {
        rt::log("%d : Player Attack", blowNumber_);
        PlayerATKAni();
        EnemyHitAni();
        createHitEffect(0);
    } else {
        rt::log("%d : Enemy Attack", blowNumber_);
        EnemyATKAni();
        PlayerHitAni();
        createHitEffect(1);
    }
    // The wait of four steps makes the shake begin together with the fifth attack move, the long
    // lunge of 242.
    auto shakeOf = [this](const rt::Vec2* moves) {
        std::vector<rt::FiniteTimeAction*> steps{rt::DelayTime::create(4 * stepTime_)};
        for (int i = 0; i < 4; ++i) steps.push_back(rt::MoveBy::create(stepTime_, moves[i]));
        return rt::Sequence::create(steps);
    };
    rt::Sequence* shakeMoves = shakeOf(shakeMoves_[0]);
    if (arena_) arena_->runAction(shakeMoves->clone());
    if (flag_) flag_->runAction(shakeMoves->clone());
    if (fence_) fence_->runAction(shakeOf(shakeMoves_[1]));
    // The counters resume after ten steps, when the struck figure's ten moves are done and the
    // striker's eleventh is still to play.
    after(10 * stepTime_, [this] { doRefresh(); });
}

void TournamentScene::doRefresh() {
    counting_ = true;
}

// Moves the layer's children, which in the arena are the clipping nodes holding the parts. MoveBy
// is relative, so the offsets must sum to zero or the figure would drift with each blow; count
// must not exceed the row that LoadData filled.
void TournamentScene::runMoves(rt::Node* figureLayer, const rt::Vec2* moves, int count) {
    std::vector<rt::FiniteTimeAction*> steps;
    for (int i = 0; i < count; ++i) steps.push_back(rt::MoveBy::create(stepTime_, moves[i]));
    rt::Sequence* sequence = rt::Sequence::create(steps);
    for (rt::Node* child : figureLayer->getChildren()) child->runAction(sequence->clone());
}

void TournamentScene::PlayerATKAni() {
    runMoves(playerLayer_, attackMoves_[0], 11);
}
void TournamentScene::EnemyATKAni() {
    runMoves(enemyLayer_, attackMoves_[1], 11);
}
void TournamentScene::PlayerHitAni() {
    runMoves(playerLayer_, hitMoves_[0], 10);
}
void TournamentScene::EnemyHitAni() {
    runMoves(enemyLayer_, hitMoves_[1], 10);
}

void TournamentScene::PlayerHitSound(int critical) {
    SoundManager::PlaySound(critical ? "sound/cri.wav" : "sound/hit.wav");
    SoundManager::PlaySound("sound/cry2.wav");
}

void TournamentScene::EnemyHitSound(int critical) {
    SoundManager::PlaySound(critical ? "sound/cri.wav" : "sound/hit.wav");
    SoundManager::PlaySound("sound/cry1.wav");
}

// who is the striking side: 0 puts the effects on the rival at the right, 1 mirrors them onto the
// player at the left.
void TournamentScene::createHitEffect(int who) {
    const bool rivalStruck = who == 0;
    const float cx = visibleSize_.width / 2.0f;
    const rt::Vec2 struckAt(rivalStruck ? cx + 126.0f : cx - 126.0f, 469.0f);
    auto effect = [&](const char* picture, const rt::Vec2& at, int z) {
        rt::Sprite* s = rt::Sprite::create(picture);
        s->setPosition(at);
        s->setOpacity(0);
        s->setFlippedX(!rivalStruck);
        uiLayer_->addChild(s, z);
        return s;
    };
    rt::Sprite* damage1 = effect("tournament/fight/Damage1.png", struckAt, 4);
    // Two sequences run side by side: the scaling ends at 0.8 seconds, before the fade ends at 0.9
    // and removes the sprite.
    damage1->runAction(rt::Sequence::create(rt::DelayTime::create(0.6f), rt::ScaleTo::create(0.1f, 0.7f),
                                            rt::ScaleTo::create(0.1f, 1.0f)));
    damage1->runAction(rt::Sequence::create(rt::DelayTime::create(0.4f), rt::FadeIn::create(0.1f),
                                            rt::DelayTime::create(0.2f), rt::FadeOut::create(0.2f),
                                            rt::RemoveSelf::create()));
    effect("tournament/fight/Damage3.png", struckAt, 3)
        ->runAction(rt::Sequence::create(rt::DelayTime::create(0.5f), rt::FadeIn::create(0.1f),
                                         rt::DelayTime::create(0.1f), rt::FadeOut::create(0.1f),
                                         rt::RemoveSelf::create()));
    effect("tournament/fight/Damage4.png", rt::Vec2(cx, 568.0f), 2)
        ->runAction(rt::Sequence::create(rt::DelayTime::create(0.4f), rt::FadeIn::create(0.1f),
                                         rt::DelayTime::create(0.2f), rt::FadeTo::create(0.1f, 75),
                                         rt::FadeOut::create(0.1f), rt::RemoveSelf::create()));

    cover_->setOpacity(0);
    cover_->runAction(rt::Sequence::create(rt::DelayTime::create(0.4f), rt::FadeTo::create(0.1f, 75),
                                           rt::FadeOut::create(0.1f)));
    rt::WeakPtr<rt::ColorLayer>* flashes = rivalStruck ? enemyFlash_ : playerFlash_;
    for (int i = 0; i < kFigureParts; ++i)
        if (flashes[i])
            flashes[i]->runAction(
                rt::Sequence::create(rt::DelayTime::create(0.4f), rt::FadeTo::create(0.1f, 127),
                                     rt::DelayTime::create(0.2f), rt::FadeTo::create(0.1f, 0)));

    const TourManager::s_Chara& striker = rivalStruck ? tourManager_->chara[0] : opponent();
    const TourManager::s_Chara& struck = rivalStruck ? opponent() : tourManager_->chara[0];
    // A cri of 25 makes rolls 1 to 25 critical; 0 never does and 100 always does.
    const int roll = rt::random(1, 100);
    const bool critical = static_cast<float>(roll) <= striker.cri;
    // Doubling comes before the fraction is cut, so an atk of 12.6 gives 25 on a critical and 12
    // otherwise.
    const int attack = critical ? static_cast<int>(striker.atk * 2.0f) : static_cast<int>(striker.atk);
    const int damage = GameData::getDMG(attack, static_cast<int>(struck.def));

    // The fades above are still in their 0.4 second wait, so the colour set here is in place
    // before the cover and flashes show.
    const rt::Color3B tint = critical ? rt::Color3B(255, 28, 8) : rt::Color3B(255, 255, 255);
    cover_->setColor(tint);
    for (int i = 0; i < kFigureParts; ++i)
        if (flashes[i]) flashes[i]->setColor(tint);
    if (critical) {
        rt::log(rivalStruck ? "Player CRI" : "Enemy CRI");
        effect("tournament/fight/Damage2.png", struckAt, 4)
            ->runAction(rt::Sequence::create(rt::DelayTime::create(0.4f), rt::FadeIn::create(0.1f),
                                             rt::DelayTime::create(0.2f), rt::FadeOut::create(0.2f),
                                             rt::RemoveSelf::create()));
    }

    // The wrapper moves into the struck side's member below, so it outlives this call and is
    // replaced at that side's next hit.
    auto number = std::make_unique<ImageLabel>(uiLayer_, tour_text::numbered("%d", damage), fontPath(), 50,
                                               rt::Vec2(0.5f, 0.5f), 0,
                                               rt::Vec2(rivalStruck ? cx + 217.0f : cx - 217.0f, 773.0f), 5);
    number->Color(critical ? rt::Color3B(255, 28, 8) : rt::Color3B(253, 149, 0));
    number->Action(rt::Sequence::create(rt::DelayTime::create(0.4f), rt::FadeIn::create(0.1f),
                                        rt::MoveBy::create(0.4f, rt::Vec2(0.0f, 20.0f)),
                                        rt::RemoveSelf::create()));
    (rivalStruck ? enemyDamage_ : playerDamage_) = std::move(number);

    // HP drops before the bar's action is built, because getEnemyHP and getPlayerHP are read right
    // then, not when the 0.5 second delay ends.
    if (rivalStruck)
        enemyHp_ -= damage;
    else
        playerHp_ -= damage;
    rt::ProgressBar* bar = rivalStruck ? enemyBar_ : playerBar_;
    if (bar)
        bar->runAction(
            rt::Sequence::create(rt::DelayTime::create(0.5f),
                                 rt::ProgressTo::create(0.5f, rivalStruck ? getEnemyHP() : getPlayerHP())));
    const int hitCritical = critical ? 1 : 0;
    after(0.5f, [this, rivalStruck, hitCritical] {
        if (rivalStruck)
            EnemyHitSound(hitCritical);
        else
            PlayerHitSound(hitCritical);
    });

    // The first deciding blow settles the bout. The tick runs on until doEndAttack, so a further
    // blow may still land, and without this check it could call for a second ending. When both
    // fall in one frame, the player's blow is resolved first and wins.
    if (phase_ != kFighting) return;
    if (enemyHp_ < 1) {
        phase_ = kEnded;
        after(0.7f, [this] { doEndAttack(0); });
    } else if (playerHp_ < 1) {
        phase_ = kEnded;
        after(0.7f, [this] { doEndAttack(1); });
    }
}
