// Removes the node from its parent, with clean-up unless asked otherwise (its actions, timers and
// listeners stop); the node itself is released at the end of the frame.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup) {
        cleanup_ = cleanup;
        return true;
    }
    RemoveSelf* clone() const override;
    // A copy: removal has no backwards.
    RemoveSelf* reverse() const override;
    void update(float t) override;

  private:
    bool cleanup_ = true;
};

}  // namespace rt
