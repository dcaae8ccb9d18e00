// Starts and ends slowly, with the rate as the power of each half.
#pragma once

#include "runtime/actions/ActionEase.h"

namespace rt {

class EaseInOut : public ActionEase {
  public:
    static EaseInOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    EaseInOut* clone() const override;
    // An EaseInOut of the reversed action, same rate. nullptr when the inner action has none.
    ActionInterval* reverse() const override;
    float ease(float t) const override;

  private:
    float rate_ = 2.0f;
};

}  // namespace rt
