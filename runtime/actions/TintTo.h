// Changes the node's own colour to a target colour over its duration.
#pragma once

#include <cstdint>

#include "runtime/actions/Action.h"
#include "runtime/base/Types.h"

namespace rt {

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool init(float duration, const Color3B& color);
    TintTo* clone() const override;
    // None: the start is only known when the action runs (logged, nullptr).
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B to_;
    Color3B from_;
};

}  // namespace rt
