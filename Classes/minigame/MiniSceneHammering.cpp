// The hammering game: nodes slide down the track one after another; each tap strikes the oldest,
// judged by how well it meets the fixed bar. Strokes and nodes that fell out together end it.
#include <algorithm>

#include "application/SoundManager.h"
#include "minigame/MiniScene.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace {

// A node leaving the track fades out and goes.
void fadeAway(rt::Sprite* node) {
    // A node struck within 0.25 s of its spawn may still be running its FadeIn; stopping that
    // first keeps two fades from setting the opacity at the same time.
    node->stopAllActions();
    node->runAction(rt::Sequence::create(rt::FadeOut::create(0.25f), rt::RemoveSelf::create()));
}

}  // namespace

// Builds the whole timetable up front, in ticks rather than seconds: the first node comes at tick
// 25, and gaps of 20 and 40 would put the next two at 45 and 85.
void MiniScene::createHammering() {
    liveNodes_.clear();
    nodeCount_ = GameData::MiniNodeCount(3, jobGrade_, dataManager_->smith->mastery);
    spawnFrames_.clear();
    int frame = 25;
    for (int k = 0; k < nodeCount_; ++k) {
        // The gap must stay above zero. hammeringTick adds at most one node a tick and compares
        // for equality, so a second node due at the same tick would not appear.
        if (k > 0) frame += rt::random(18, 60);
        spawnFrames_.push_back(frame);
    }
    frameCounter_ = 0;
    nextNodeIndex_ = 0;
    speed_ = GameData::MiniNodeSpeed(3, jobGrade_, dataManager_->smith->mastery);
    if (speed_ < 4.0f) speed_ = 4.0f;
}

void MiniScene::hammeringTick() {
    if (nextNodeIndex_ < static_cast<int>(spawnFrames_.size()) &&
        frameCounter_ == spawnFrames_[nextNodeIndex_]) {
        rt::Sprite* node = rt::Sprite::create("blacksmith/minigame/iron_area2.png");
        node->setPosition(boardX(), track_->getContentSize().height + 155.0f);
        node->setOpacity(0);
        node->runAction(rt::FadeIn::create(0.25f));
        nodeLayer_->addChild(node);
        liveNodes_.push_back(node);
        // The index stops at the last entry instead of running past it. That node is not added
        // twice, because frameCounter_ has moved beyond its frame by the next tick.
        if (nextNodeIndex_ < nodeCount_ - 1) ++nextNodeIndex_;
    }

    // Every node present at the start of the tick, oldest first; a fallen one leaves the list.
    std::vector<rt::Sprite*> present = liveNodes_;
    // The loop walks a copy because the erase below would invalidate iterators into liveNodes_.
    for (rt::Sprite* node : present) {
        // The height is tested before the move, so a node falls out on the tick after it drops
        // below 100: at speed 4, one at 102 moves to 98 and is a Miss a tick later.
        if (node->getPositionY() >= 100.0f) {
            node->setPositionY(node->getPositionY() - speed_);
            continue;
        }
        fadeAway(node);
        liveNodes_.erase(std::find(liveNodes_.begin(), liveNodes_.end(), node));
        Miss();
        // A fallen node uses up a stroke just as a tap does; the total is compared with nodeCount_
        // in hammeringEndCheck, after a tap.
        ++strokeCount_;
    }

    if (isTutorialRunning() && !liveNodes_.empty() &&
        CheckRect(cursor_).intersectsRect(NodeRect(liveNodes_.front())))
        doTutorial(rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f));
}

void MiniScene::hammeringTap() {
    SoundManager::PlaySound("sound/hammer.wav");
    // Counted before the empty check, so a tap with no node on the track uses up a stroke but
    // brings no verdict.
    ++strokeCount_;
    if (liveNodes_.empty()) return;

    const rt::Vec2 hit(cursor_->getPositionX(),
                       cursor_->getPositionY() + cursor_->getContentSize().height / 2.0f);
    flashOnBoard("blacksmith/minigame/eff_ironhit.png", hit, 4, 0.1f);
    rt::Sprite* oldest = liveNodes_.front();
    const rt::Rect zone = NodeRect(oldest);
    // The thin band is tested before the whole bounding box, so a node that meets both counts as
    // Perpect.
    if (CheckRect(cursor_).intersectsRect(zone)) {
        Perpect();
        showHitResult("blacksmith/minigame/eff_ironhit2.png", hit, rt::Vec2(0.5f, 0.0f));
    } else if (CheckRect2(cursor_).intersectsRect(zone)) {
        Good();
        showHitResult("blacksmith/minigame/eff_ironhit2.png", hit, rt::Vec2(0.5f, 0.0f));
    } else {
        Miss();
        showHitResult("blacksmith/minigame/eff_ironhit2miss.png", hit, rt::Vec2(0.5f, 0.0f));
    }
    fadeAway(oldest);
    liveNodes_.erase(liveNodes_.begin());
}

void MiniScene::hammeringEndCheck() {
    // Falls add strokes between taps, so the count can step past nodeCount_; an equality test
    // could miss the end.
    if (gameType_ != kHammering || strokeCount_ < nodeCount_) return;
    gameType_ = kFinished;
    endGameAfter(0.5f);
}
