// Starts very slowly: 2^(10 (t - 1)), exactly 0 at t = 0.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseExponentialIn : public ActionEase {
  public:
    static EaseExponentialIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseExponentialIn* clone() const override;
    // An EaseExponentialOut of the reversed action. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

}  // namespace rt
