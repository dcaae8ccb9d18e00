// Starts and ends slowly along a half cosine.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseSineInOut : public ActionEase {
  public:
    static EaseSineInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseSineInOut* clone() const override;
    // An EaseSineInOut of the reversed action. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

}  // namespace rt
