// Moves the node by an offset over its duration. Moves stack: a position change made by someone
// else while it runs (another move, the game) is kept and the offset is added on top.
#pragma once

#include "runtime/actions/Action.h"
#include "runtime/base/Types.h"

namespace rt {

class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    // A move by the opposite offset.
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 delta_;
    Vec2 startPosition_;
    Vec2 previousPosition_;
    bool shifted_ = false;  // someone else moved the node since the start
};

}  // namespace rt
