// Moves the node along a cubic curve whose control points and end are absolute positions.
#pragma once

#include "runtime/actions/BezierBy.h"

namespace rt {

class BezierTo : public BezierBy {
  public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    // None: the start is only known when the action runs (logged, nullptr).
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    BezierConfig absolute_;
};

}  // namespace rt
