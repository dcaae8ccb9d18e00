// Starts slowly: t to the power of the rate.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseIn : public ActionEase {
  public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    EaseIn* clone() const override;
    // An EaseIn of the reversed action with the inverse rate. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;

  private:
    float rate_ = 2.0f;
};

}  // namespace rt
