// Ends very slowly: 1 - 2^(-10 t), exactly 1 at t = 1.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseExponentialOut : public ActionEase {
  public:
    static EaseExponentialOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseExponentialOut* clone() const override;
    // An EaseExponentialIn of the reversed action. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

}  // namespace rt
