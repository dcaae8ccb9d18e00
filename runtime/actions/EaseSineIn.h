// Starts slowly along a quarter sine.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseSineIn : public ActionEase {
  public:
    static EaseSineIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseSineIn* clone() const override;
    // An EaseSineOut of the reversed action. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

}  // namespace rt
