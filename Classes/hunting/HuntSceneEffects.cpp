// The unlock effect of a newly opened ground and the map's tutorial pointer.
#include "application/TutorialPointer.h"
#include "hunting/HuntScene.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"

namespace {

// Reveals a newly opened ground with timed sprites on the map layer, and points the player to the
// next tutorial target. doUnlockEffect sets up the whole sequence at once through delays: the old
// look hides the ground for one second, the glow covers the swap, and doSpine follows as the old
// look goes. doTutorial advances the shared tutorialStep on every call, so it must be called once
// per step.
std::string groundPicture(const char* kind, int groundNumber) {
    return std::string("hunting/map/button_map") + kind + std::to_string(groundNumber) + ".png";
}

}  // namespace

// The pending mark is cleared before the range check, so an index that is refused is not left
// waiting. Index 0 is refused too. Picture files count from one: index 3 uses number 4 for its own
// ground and number 5 for the next.
void HuntScene::doUnlockEffect(int index) {
    gameState_->pendingStageUnlock = 0;
    if (index < 1 || index > world_map::kGrounds - 1) {
        rt::warn("HuntScene: no unlock effect for ground index %d", index);
        return;
    }
    const rt::Vec2 at = world_map::pictureCentre(index, visibleSize_.width);

    rt::Sprite* oldLook = rt::Sprite::create(groundPicture("off", index + 1));
    oldLook->setPosition(at);
    mapLayer_->addChild(oldLook, 5);
    oldLook->runAction(rt::Sequence::create(rt::DelayTime::create(1.0f), rt::RemoveSelf::create()));

    rt::Sprite* glow = rt::Sprite::create(groundPicture("on", index + 1));
    glow->setPosition(at);
    glow->setOpacity(0);
    mapLayer_->addChild(glow, 6);
    // Drawn above the old look, the glow is fully lit at 1.0 s, the moment the old look is
    // removed, so the change beneath it is covered. It is faded out by 2.25 s.
    glow->runAction(rt::Sequence::create(rt::DelayTime::create(0.75f), rt::FadeIn::create(0.25f),
                                         rt::DelayTime::create(1.0f), rt::FadeOut::create(0.25f)));

    runAction(rt::Sequence::create(rt::DelayTime::create(1.0f), rt::CallFunc::create([this] { doSpine(); })));

    // The last ground has no successor. For the others, a blackened picture hides the next ground
    // until 2.0 s, then fades.
    if (index < world_map::kGrounds - 1) {
        rt::Sprite* veil = rt::Sprite::create(groundPicture("off", index + 2));
        veil->setColor(rt::Color3B(0, 0, 0));
        veil->setPosition(world_map::pictureCentre(index + 1, visibleSize_.width));
        mapLayer_->addChild(veil, 5);
        veil->runAction(rt::Sequence::create(rt::DelayTime::create(2.0f), rt::FadeOut::create(0.25f), rt::RemoveSelf::create()));
    }
}

// Removal is timed at one second and does not wait for the animation to report its end. If the
// skeleton cannot be created, the unlock simply goes on without it.
void HuntScene::doSpine() {
    if (!mapLayer_) return;
    rt::SkeletonAnimation* effect =
        rt::SkeletonAnimation::createWithJsonFile("spine/worldunlock.json", "spine/worldunlock.atlas", 1.0f);
    if (!effect) return;
    effect->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    mapLayer_->addChild(effect, 7);
    effect->setAnimation(0, "worldunlock", false);
    effect->runAction(rt::Sequence::create(rt::DelayTime::create(1.0f), rt::RemoveSelf::create()));
}

void HuntScene::doTutorial(const rt::Vec2& position) {
    const float h = visibleSize_.height;
    tutorial_pointer::dim(tutorialLayer_, rt::Vec2(visibleSize_.width / 2.0f, h / 2.0f));

    const int step = gameState_->tutorialStep;
    rt::Vec2 point = position;
    bool flipped = false;
    if (step == 1) {
        point = rt::Vec2(position.x + 30.0f, position.y - 30.0f);
    } else if (step == 2 || step == 20) {
        // The height is taken from the middle of the screen and position.y is ignored. With h =
        // 960 this gives 70, and the common shift of 50 below puts the pointer at 20.
        point = rt::Vec2(position.x, h / 2.0f - 410.0f);
        flipped = true;
    } else if (step == 3) {
        point = rt::Vec2(position.x, h / 2.0f - 414.0f);
        flipped = true;
    }
    tutorialPointer_ = tutorial_pointer::addPointer(tutorialLayer_, rt::Vec2(point.x, point.y - 50.0f), flipped);

    gameState_->tutorialStep = step + 1;
    rt::log("Tutocount : %d", gameState_->tutorialStep);
    // The step becomes 4 when doHunt calls here at step 3, and that is the one step this method
    // saves.
    if (gameState_->tutorialStep == 4) gameState_->SaveTuto();
}
