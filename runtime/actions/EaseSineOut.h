// Ends slowly along a quarter sine.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseSineOut : public ActionEase {
  public:
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseSineOut* clone() const override;
    // An EaseSineIn of the reversed action. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

}  // namespace rt
