// Moves the node to a position over its duration (stacking with other moves like MoveBy).
#pragma once

#include "runtime/actions/MoveBy.h"

namespace rt {

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    // None: the start is only known when the action runs (logged, nullptr).
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 endPosition_;
};

}  // namespace rt
