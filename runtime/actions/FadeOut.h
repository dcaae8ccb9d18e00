// Fades the node's opacity to 0 from its value at the start.
#pragma once

#include "runtime/actions/FadeTo.h"

namespace rt {

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
    // A FadeIn of the same duration.
    ActionInterval* reverse() const override;
};

}  // namespace rt
