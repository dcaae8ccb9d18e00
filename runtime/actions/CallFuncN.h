// Calls a function with the node the action runs on, once, at its turn in a sequence.
#pragma once

#include <functional>

#include "runtime/actions/Action.h"

namespace rt {

class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    bool init(const std::function<void(Node*)>& function);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

  private:
    std::function<void(Node*)> function_;
};

}  // namespace rt
