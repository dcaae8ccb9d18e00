// The world map's touches: the touch state decides what a touch does; grounds are hit by their
// fixed rectangles, buttons by their bounding boxes.
#include "application/SoundManager.h"
#include "hunting/HuntNeighbours.h"
#include "hunting/HuntScene.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/Sequence.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Clock.h"
#include "runtime/render/SpriteFrameCache.h"
#include "runtime/render/TextureCache.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"

using world_map::kGrounds;

bool HuntScene::onButton(const rt::Sprite* button, const rt::Vec2& location) const {
    return button && button->getBoundingBox().containsPoint(location);
}

void HuntScene::pressLook(rt::Sprite* button, bool pressed) {
    if (button) button->setScale(pressed ? 1.05f : 1.0f);
}

bool HuntScene::onTouchBegan(rt::Touch* touch, rt::Event*) {
    const rt::Vec2 at = touch->getLocation();
    switch (touchState_) {
        case kTouchMap:
            if (onButton(mainMenuButton_.get(), at)) {
                pressLook(mainMenuButton_.get(), true);
            } else {
                const int hit = world_map::firstHit(visibleSize_.width, at);
                if (hit >= 0) lightGround(hit, true);
            }
            break;
        case kTouchStagePopup:
            if (onButton(closeButton_.get(), at))
                pressLook(closeButton_.get(), true);
            else if (onButton(sendOffButton_.get(), at))
                pressLook(sendOffButton_.get(), true);
            break;
        case kTouchMonsterPopup:
            if (onButton(infoCloseButton_.get(), at)) pressLook(infoCloseButton_.get(), true);
            break;
        default:
            break;
    }
    return true;
}

void HuntScene::onTouchMoved(rt::Touch* touch, rt::Event*) {
    const rt::Vec2 at = touch->getLocation();
    switch (touchState_) {
        case kTouchMap:
            pressLook(mainMenuButton_.get(), onButton(mainMenuButton_.get(), at));
            for (int i = 0; i < kGrounds; ++i)
                if (groundState_[i] == world_map::kOpen) lightGround(i, world_map::hits(i, visibleSize_.width, at));
            break;
        case kTouchStagePopup:
            pressLook(closeButton_.get(), onButton(closeButton_.get(), at));
            pressLook(sendOffButton_.get(), onButton(sendOffButton_.get(), at));
            break;
        case kTouchMonsterPopup:
            pressLook(infoCloseButton_.get(), onButton(infoCloseButton_.get(), at));
            break;
        case kTouchHunting:
            pressLook(mainMenuButton_.get(), onButton(mainMenuButton_.get(), at));
            break;
        default:
            break;
    }
}

void HuntScene::onTouchEnded(rt::Touch* touch, rt::Event*) {
    if (hunt_neighbours::isDiaryOpen()) {
        hunt_neighbours::diaryNext();
        for (int i = 0; i < kGrounds; ++i) doResetBG(i);
        createUI();
        SoundManager::PlayBGM(kMusic);
        return;
    }
    const rt::Vec2 at = touch->getLocation();
    const int step = gameState_->tutorialStep;
    switch (touchState_) {
        case kTouchMap: {
            if (onButton(mainMenuButton_.get(), at) && !tutorialHoldsMap()) {
                leave();
                break;
            }
            // Every ground the finger lit goes back to normal, not only the one it opens: where two
            // open grounds overlap both are lit, and the second would stay lit behind the popup.
            for (int i = 0; i < kGrounds; ++i) lightGround(i, false);
            const int hit = world_map::firstHit(visibleSize_.width, at);
            if (hit >= 0) selectHunt(hit + 1);
            break;
        }
        case kTouchStagePopup:
            if (onButton(closeButton_.get(), at) && step != 3 && step != 21) {
                pressLook(closeButton_.get(), false);
                doClosePop();
            } else if (onButton(sendOffButton_.get(), at)) {
                pressLook(sendOffButton_.get(), false);
                doHunt();
            } else {
                for (size_t i = 0; i < monsterFrames_.size(); ++i) {
                    rt::Sprite* frame = monsterFrames_[i].get();
                    if (frame && frame->getBoundingBox().containsPoint(at)) {
                        infoMonster_ = static_cast<int>(i);
                        doInfo();
                    }
                }
            }
            break;
        case kTouchMonsterPopup:
            if (onButton(infoCloseButton_.get(), at)) {
                pressLook(infoCloseButton_.get(), false);
                doClosePop();
            }
            break;
        case kTouchHunting:
            if (onButton(mainMenuButton_.get(), at)) leave();
            break;
        default:
            break;
    }
}

void HuntScene::onTouchCancelled(rt::Touch*, rt::Event*) {
    for (int i = 0; i < kGrounds; ++i) lightGround(i, false);
    for (rt::Sprite* button : {mainMenuButton_.get(), closeButton_.get(), sendOffButton_.get(), infoCloseButton_.get()})
        pressLook(button, false);
}

void HuntScene::leave() {
    // She is still away: her return is the hub's to bring, even when her time runs out before the
    // hub starts (which counts her away only while her end lies ahead).
    if (touchState_ == kTouchHunting) gameState_->huntingNow = 1;
    touchState_ = kTouchLocked;
    leaving_ = true;
    pressLook(mainMenuButton_.get(), false);
    blackLayer_->runAction(rt::FadeIn::create(kFadeSeconds));
    runAction(rt::Sequence::create(rt::DelayTime::create(kFadeSeconds), rt::CallFunc::create([this] { doClosePop(); })));
}

void HuntScene::onKeyReleased(rt::KeyCode key, rt::Event*) {
    if (key != rt::KeyCode::BACK) return;
    const bool itemPopup = hunt_neighbours::isItemPopupOpen();
    // During the map's locked start the back key leaves, except while the tutorial points at a
    // ground.
    if (touchState_ == kTouchLocked && !itemPopup && tutorialHoldsMap()) return;
    const int step = gameState_->tutorialStep;
    const bool tutorialPopup = touchState_ == kTouchStagePopup && !itemPopup && (step == 3 || step == 21);
    doClosePop();
    // It closed the stage popup the tutorial points into: the tutorial goes back to its pointer on
    // a ground, so the map still shows the way on, and is still not left before the send-off.
    if (tutorialPopup) {
        gameState_->tutorialStep = step - 2;
        doTutorial(world_map::pictureCentre(0, visibleSize_.width));
    }
}

bool HuntScene::tutorialHoldsMap() const {
    // While the pointer shows a ground (steps 2 and 20): leaving would bring the hub a step at
    // which every way on is refused.
    const int step = gameState_->tutorialStep;
    return step == 2 || step == 20;
}

void HuntScene::selectHunt(int ground) {
    doResetBG(ground - 1);
    if (touchState_ != kTouchMap || ground < 1 || ground > kGrounds || groundState_[ground - 1] != world_map::kOpen)
        return;
    touchState_ = kTouchStagePopup;
    selectedStage_ = ground;
    if (mainMenuButton_) mainMenuButton_->runAction(rt::FadeOut::create(kFadeSeconds));
    createHunt();
    fadeTree(huntLayer_, true, kFadeSeconds);
}

void HuntScene::doClosePop() {
    if (hunt_neighbours::isItemPopupOpen()) {
        hunt_neighbours::closeItemPopup();
    } else {
        switch (touchState_) {
            case kTouchLocked:
                goToHub();
                break;
            case kTouchStagePopup:
                SoundManager::PlaySound("sound/button1.wav");
                fadeTree(huntLayer_, false, kFadeSeconds);
                if (mainMenuButton_) mainMenuButton_->runAction(rt::FadeIn::create(kFadeSeconds));
                touchState_ = kTouchMap;
                huntEndTime_ = gameState_->getHuntTime();
                if (huntEndTime_ > rt::Clock::getInstance().now()) {
                    touchState_ = kTouchHunting;
                    createRecall();
                }
                break;
            case kTouchMonsterPopup:
                fadeTree(infoLayer_, false, kMonsterFadeSeconds);
                touchState_ = kTouchStagePopup;
                SoundManager::PlaySound("sound/button1.wav");
                break;
            default:
                break;
        }
    }
    rt::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    rt::TextureCache::getInstance().removeUnusedTextures();
}
