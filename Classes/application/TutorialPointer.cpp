/*
 * Builds the tutorial prompt on a layer the caller supplies: one function empties the layer and
 * darkens it, the other adds a looping pointer above. Call dim first, since it removes pointers
 * already there.
 */
#include "application/TutorialPointer.h"

#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/Sequence.h"
#include "runtime/ui/Sprite.h"

namespace tutorial_pointer {

namespace {
constexpr float kBobHeight = 30.0f;
constexpr float kBobSeconds = 0.5f;
constexpr int kDimZ = 0;
constexpr int kPointerZ = 1;
}  // namespace

void dim(rt::Node* layer, const rt::Vec2& centre) {
    layer->removeAllChildren();
    rt::Sprite* dim = rt::Sprite::create(kDimPicture);
    dim->setPosition(centre);
    layer->addChild(dim, kDimZ);
}

rt::Sprite* addPointer(rt::Node* layer, const rt::Vec2& at, bool pointsDown) {
    rt::Sprite* pointer = rt::Sprite::create(kPointerPicture);
    pointer->setPosition(at);
    pointer->setFlippedY(pointsDown);
    layer->addChild(pointer, kPointerZ);
    // The two moves cancel out, so the pointer does not drift: from y 200 it rises to 230 and
    // returns to 200.
    pointer->runAction(rt::RepeatForever::create(
        rt::Sequence::create(rt::MoveBy::create(kBobSeconds, rt::Vec2(0.0f, kBobHeight)),
                             rt::MoveBy::create(kBobSeconds, rt::Vec2(0.0f, -kBobHeight)))));
    return pointer;
}

}  // namespace tutorial_pointer
