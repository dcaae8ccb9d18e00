// Fades the node's opacity to 255 from its value at the start.
#pragma once

#include "runtime/actions/FadeTo.h"

namespace rt {

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
    // A FadeOut of the same duration.
    ActionInterval* reverse() const override;
};

}  // namespace rt
