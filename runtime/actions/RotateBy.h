// Turns the node by an angle (degrees, clockwise) over its duration.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    // A turn by the opposite angle.
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float angle_ = 0.0f;
    float startAngle_ = 0.0f;
};

}  // namespace rt
