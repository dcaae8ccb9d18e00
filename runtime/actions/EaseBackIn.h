// Pulls back a little before moving off.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseBackIn : public ActionEase {
  public:
    static EaseBackIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBackIn* clone() const override;
    // An EaseBackOut of the reversed action. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

}  // namespace rt
