// Scales the node to a factor (uniform, or per axis) over its duration.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    // None: the start is only known when the action runs (logged, nullptr).
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float endScaleX_ = 1.0f;
    float endScaleY_ = 1.0f;
    float startScaleX_ = 1.0f;
    float startScaleY_ = 1.0f;
};

}  // namespace rt
