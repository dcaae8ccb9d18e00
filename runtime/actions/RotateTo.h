// Rotates the node to an angle (degrees, clockwise) the short way round.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    // None: the start is only known when the action runs (logged, nullptr).
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float endAngle_ = 0.0f;
    float startAngle_ = 0.0f;
    float diff_ = 0.0f;
};

}  // namespace rt
