/*
 * Drives a node's opacity between the value read when the fade starts and a fixed end value.
 * FadeIn and FadeOut only fix that end value and reverse into each other; starting and updating
 * are FadeTo's.
 */
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/FadeTo.h"
#include "runtime/actions/Tween.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Node.h"

namespace rt {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    initWithDuration(duration);
    toOpacity_ = opacity;
    return true;
}

FadeTo* FadeTo::clone() const {
    FadeTo* copy = create(duration_, toOpacity_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* FadeTo::reverse() const {
    warn("FadeTo::reverse: a fade to a value has no reverse");
    return nullptr;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start rather than at creation, so a fade late in a sequence continues from what
    // earlier steps left.
    if (target) fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Overwrites the opacity on each update, so a change made elsewhere during the fade is lost,
    // unlike with moves.
    if (target_) target_->setOpacity(tween::lerpByte(fromOpacity_, toOpacity_, t));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const {
    // Built as a FadeIn, because a plain FadeTo copy would lose the reverse.
    FadeIn* copy = create(duration_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    FadeOut* copy = create(duration_);
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace rt
