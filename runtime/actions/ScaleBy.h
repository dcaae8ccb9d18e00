// Multiplies the node's scale by a factor (uniform, or per axis) over its duration.
#pragma once

#include "runtime/actions/ScaleTo.h"

namespace rt {

class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    // A ScaleBy of the inverse factors (1 / factor; a zero factor has no reverse).
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    float factorX_ = 1.0f;
    float factorY_ = 1.0f;
};

}  // namespace rt
