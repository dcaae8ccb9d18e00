/*
 * Builds a wait that changes nothing on its node; its reverse is a plain copy, since waiting has
 * no direction.
 */
#include "runtime/actions/DelayTime.h"

namespace rt {

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
    DelayTime* copy = create(duration_);
    copy->copyBaseFrom(*this);
    return copy;
}

DelayTime* DelayTime::reverse() const {
    return clone();
}

}  // namespace rt
