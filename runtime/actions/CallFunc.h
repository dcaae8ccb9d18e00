// Calls a function once, at its turn in a sequence (or on the next frame when run alone).
#pragma once

#include <functional>

#include "runtime/actions/Action.h"

namespace rt {

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(const std::function<void()>& function);
    bool init(const std::function<void()>& function);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

  private:
    std::function<void()> function_;
};

}  // namespace rt
