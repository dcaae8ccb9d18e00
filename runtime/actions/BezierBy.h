// Moves the node along a cubic curve: two control points and an end, relative to the start.
// Stacks with other moves like MoveBy.
#pragma once

#include "runtime/actions/Action.h"
#include "runtime/base/Types.h"

namespace rt {

struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

class BezierBy : public ActionInterval {
  public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    // The same curve travelled backwards.
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    BezierConfig config_;  // relative to the start while running
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

}  // namespace rt
