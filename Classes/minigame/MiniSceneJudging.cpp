// The judging core every game shares: the tick, the tap, the three verdicts and the hit zones.
#include "minigame/MiniScene.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Sprite.h"

// The counter goes up before the game runs, so spawn frames and animation steps see the new value.
// The score is rebuilt from the three counters on each tick, so a verdict given by a tap enters it
// at the next tick.
void MiniScene::MiniTick(float) {
    ++frameCounter_;
    switch (gameType_) {
        case kSewing:
            sewingTick();
            break;
        case kLeather:
            leatherTick();
            break;
        case kHammering:
            hammeringTick();
            break;
        default:
            break;  // finished
    }
    score_ = perfectCount_ * weights_[0] + goodCount_ * weights_[1] + missCount_ * weights_[2];
    // Setting gameState_ to kOver lets this branch run only once. Later ticks rebuild score_
    // without the cap, and SettingItem caps it again.
    if (score_ >= 100 && gameState_ == kPlaying) {
        score_ = 100;
        gameState_ = kOver;
        gameType_ = kFinished;
        endGameAfter(0.5f);
    }
}

// The tap is judged first, while the pieces still stand where a prompt stopped them, and only then
// is the prompt released. The end check comes last: once it sets kFinished, releaseTutorial
// returns early and would leave the prompt on screen.
bool MiniScene::onTouchBegan(rt::Touch*, rt::Event*) {
    if (gameState_ == kPlaying) {
        switch (gameType_) {
            case kHammering:
                hammeringTap();
                break;
            case kSewing:
                sewingTap();
                break;
            case kLeather:
                leatherTap();
                break;
            default:
                break;
        }
    }
    releaseTutorial();
    if (gameType_ == kHammering) hammeringEndCheck();
    return true;
}

// The wait goes through an action on the scene, not through MiniTick, so the tick can go on
// meanwhile and take the last tap's verdict into the score before SettingItem reads it.
void MiniScene::endGameAfter(float seconds) {
    runAction(rt::Sequence::create(rt::DelayTime::create(seconds),
                                   rt::CallFunc::create([this] { SettingItem(); })));
}

void MiniScene::showVerdict(const char* word, int& counter, const char* picture) {
    rt::log("%s", word);
    ++counter;
    rt::Sprite* shown = rt::Sprite::create(picture);
    shown->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    addChild(shown, 4);
    // In the leather game a verdict also uses up the front mark. leatherTick relies on exactly one
    // mark leaving for each verdict when it works out its indexes.
    if (gameType_ == kLeather) {
        shown->setPosition(visibleSize_.width / 2.0f - 42.0f, 234.0f);
        if (!cutMarks_.empty()) cutMarks_.erase(cutMarks_.begin());
        // Compares addresses, not values: true only when the caller passed missCount_ itself. The
        // scissors' effect keeps its miss pictures until the next verdict.
        missShown_ = &counter == &missCount_;
    }
    shown->runAction(rt::Sequence::create(rt::DelayTime::create(0.5f), rt::RemoveSelf::create()));
}

// In the sewing game a hit makes the bar faster, from 3 to 3.6 for example, so a run of hits gets
// steadily harder.
void MiniScene::Perpect() {
    showVerdict("PERPECT", perfectCount_, "blacksmith/minigame/leather_hit1.png");
    if (gameType_ == kSewing) speed_ *= 1.2f;
}

void MiniScene::Good() {
    showVerdict("GOOD", goodCount_, "blacksmith/minigame/leather_hit2.png");
    if (gameType_ == kSewing) speed_ *= 1.05f;
}

void MiniScene::Miss() {
    showVerdict("Fail", missCount_, "blacksmith/minigame/leather_hit3.png");
    if (gameType_ == kSewing) {
        // Halves the bar's speed but never below the starting one: with a start of 3, a speed of 8
        // drops to 4, and 3.6 goes back to 3.
        speed_ *= 0.5f;
        if (speed_ < startSpeed_) speed_ = startSpeed_;
    }
}

// The band for the best verdict, placed above the picture's position. Leather gets an empty
// rectangle, since its marks are tested against NodeRect of the scissors instead.
rt::Rect MiniScene::CheckRect(const rt::Node* picture) const {
    const rt::Vec2& p = picture->getPosition();
    const float w = picture->getContentSize().width;
    switch (gameType_) {
        case kSewing:
            return rt::Rect(p.x - w / 2.0f, p.y + 39.0f, w, 2.0f);
        case kLeather:
            return rt::Rect(0.0f, 0.0f, 0.0f, 0.0f);
        default:
            return rt::Rect(p.x - w / 2.0f, p.y + 38.0f, w, 4.0f);
    }
}

rt::Rect MiniScene::CheckRect2(const rt::Node* picture) const {
    return gameType_ == kLeather ? rt::Rect(0.0f, 0.0f, 0.0f, 0.0f) : picture->getBoundingBox();
}

// markSize_ / 2 is an integer division, so an odd size of 15 puts the lower edge 7 below the
// point.
rt::Rect MiniScene::CheckRect3(const rt::Vec2& point) const {
    return rt::Rect(point.x - 2.0f, point.y - static_cast<float>(markSize_ / 2), 4.0f,
                    static_cast<float>(markSize_));
}

rt::Rect MiniScene::CheckRect4(const rt::Vec2& point) const {
    return rt::Rect(point.x - 30.0f, point.y - 30.0f, 60.0f, 60.0f);
}

// The zone that is struck, except in the leather game, where the scissors are passed in and it is
// their cutting band. In hammering, a bar at y 200 has its band at 238 to 242, so a node between
// 233 and 247 is a Perpect.
rt::Rect MiniScene::NodeRect(const rt::Node* picture) const {
    const rt::Vec2& p = picture->getPosition();
    const float w = picture->getContentSize().width;
    switch (gameType_) {
        case kSewing:
            return rt::Rect(p.x - w / 2.0f, p.y + 21.0f, w, 20.0f);
        case kLeather:
            return rt::Rect(p.x - 10.0f, p.y + 31.0f, 20.0f, 40.0f);
        default:
            return rt::Rect(p.x - w / 2.0f, p.y - 5.0f, w, 10.0f);
    }
}
