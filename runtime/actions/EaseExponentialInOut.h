// Exponential at both ends.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseExponentialInOut : public ActionEase {
  public:
    static EaseExponentialInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseExponentialInOut* clone() const override;
    // An EaseExponentialInOut of the reversed action. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

}  // namespace rt
