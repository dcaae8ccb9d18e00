// Waits for its duration and does nothing; the pause between the steps of a sequence.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace rt
