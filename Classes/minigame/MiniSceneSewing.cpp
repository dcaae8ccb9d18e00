// The sewing game: a bar runs up and down the seam; a tap when it crosses the patch scores, and the
// game runs against a time limit in frames.
#include <cstdio>

#include "application/SoundManager.h"
#include "minigame/MiniScene.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace {

const char* const kTargetPicture = "blacksmith/minigame/fabric_area2.png";

}  // namespace

// Needs cursor_ in place, because the patch takes its x from the bar. The two are then lined up,
// and only the height decides a hit.
void MiniScene::createSewing() {
    speed_ = GameData::MiniNodeSpeed(1, jobGrade_, dataManager_->smith->mastery);
    if (speed_ < 3.0f) speed_ = 3.0f;
    // Taken after the floor is applied, so it is at least 3; Miss uses it as the lowest speed the
    // bar can fall back to.
    startSpeed_ = speed_;
    barDirection_ = 1;
    target_ = rt::Sprite::create(kTargetPicture);
    target_->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    target_->setPosition(cursor_->getPositionX(), static_cast<float>(rt::random(160, 810)));
    boardLayer_->addChild(target_, 2);
}

void MiniScene::sewingTick() {
    float y = cursor_->getPositionY() + (barDirection_ == 1 ? speed_ : -speed_);
    cursor_->setPositionY(y);
    // The direction is set, not toggled. A bar at 840 that a Miss has slowed to 3 is still above
    // the limit at 837 on the next tick; toggling would send it up again, while this keeps it
    // going down.
    if (y < 125.0f)
        barDirection_ = 1;
    else if (y > 835.0f)
        barDirection_ = 2;

    if (framesLeft_ > 0) {
        --framesLeft_;
        char text[16];
        // Shows whole seconds and leftover frames, counting 60 ticks to a second: 305 frames read
        // 05:05. The text turns red from 300 frames on, the last five seconds.
        std::snprintf(text, sizeof text, "%02d:%02d", framesLeft_ / 60, framesLeft_ % 60);
        timerText_ = text;
        timerLabel_->setString(timerText_);
        if (framesLeft_ <= 300) timerLabel_->setTextColor(rt::Color4B(255, 0, 0, 255));
    } else {
        rt::log("miniEnd - 1");
        gameType_ = kFinished;
        // Time running out asks for the result at once, whereas the other endings wait through
        // endGameAfter.
        SettingItem();
        return;  // a finished game shows no prompt
    }

    // The same overlap that sewingTap judges first, so the game stops for the prompt exactly where
    // a tap is a Perpect.
    if (isTutorialRunning() && CheckRect(cursor_).intersectsRect(NodeRect(target_)))
        doTutorial(rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f));
}

void MiniScene::sewingTap() {
    SoundManager::PlaySound("sound/sewing.wav");
    const rt::Vec2 hit(cursor_->getPositionX(),
                       cursor_->getPositionY() + cursor_->getContentSize().height / 2.0f);
    flashOnBoard("blacksmith/minigame/eff_fabrichit.png", hit, 4, 0.1f);

    const rt::Rect zone = NodeRect(target_);
    // With the bar at y 400 its band is 439 to 441, and the patch's zone starts 21 above its
    // position and is 20 high, so a patch between 398 and 420 is a Perpect.
    if (CheckRect(cursor_).intersectsRect(zone)) {
        Perpect();
        showHitResult("blacksmith/minigame/eff_fabrichit2.png", hit, rt::Vec2(0.5f, 0.5f));
    } else if (CheckRect2(cursor_).intersectsRect(zone)) {
        Good();
        showHitResult("blacksmith/minigame/eff_fabrichit2.png", hit, rt::Vec2(0.5f, 0.5f));
    } else {
        Miss();
        showHitResult("blacksmith/minigame/eff_fabrichit2miss.png", hit, rt::Vec2(0.5f, 0.5f));
    }

    // Every tap replaces the patch, even a Miss. target_ must get the new sprite here, since the
    // next tick and the next tap both read its position.
    target_->removeFromParent();
    target_ = rt::Sprite::create(kTargetPicture);
    target_->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    // Later patches can land anywhere along the bar's run, from 125 to 835, a little wider than
    // the first one's 160 to 810.
    target_->setPosition(cursor_->getPositionX(), static_cast<float>(rt::random(125, 835)));
    boardLayer_->addChild(target_, 2);
}

// Shared with the hammering game. The sprite removes itself after the delay, so callers get no
// pointer and have nothing to clean up.
void MiniScene::flashOnBoard(const char* picture, const rt::Vec2& at, int z, float seconds) {
    rt::Sprite* flash = rt::Sprite::create(picture);
    flash->setPosition(at);
    boardLayer_->addChild(flash, z);
    flash->runAction(rt::Sequence::create(rt::DelayTime::create(seconds), rt::RemoveSelf::create()));
}

void MiniScene::showHitResult(const char* picture, const rt::Vec2& at, const rt::Vec2& anchor) {
    rt::Sprite* result = rt::Sprite::create(picture);
    result->setAnchorPoint(anchor);
    result->setPosition(at);
    boardLayer_->addChild(result, 2);
    // The picture holds for 0.1 s, fades for 0.5 s and then leaves the board, so results of quick
    // taps can overlap.
    result->runAction(rt::Sequence::create(rt::DelayTime::create(0.1f), rt::FadeOut::create(0.5f),
                                           rt::RemoveSelf::create()));
}
