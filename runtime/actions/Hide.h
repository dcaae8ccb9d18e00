// Hides the node at once.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class Hide : public ActionInstant {
  public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;
    // A Show.
    ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace rt
