// Ends slowly: t to the power of 1 / rate.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseOut : public ActionEase {
  public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    EaseOut* clone() const override;
    // An EaseOut of the reversed action with the inverse rate. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;

  private:
    float rate_ = 2.0f;
};

}  // namespace rt
