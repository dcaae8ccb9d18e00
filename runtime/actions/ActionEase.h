// The base of easing wrappers: runs an inner interval action over the same duration with its
// progress reshaped by `ease(t)`. The ease of t = 0 is 0 and of t = 1 is 1 exactly.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class ActionEase : public ActionInterval {
  public:
    ~ActionEase() override;

    ActionInterval* getInnerAction() const { return inner_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The reshaped progress.
    virtual float ease(float t) const = 0;

  protected:
    bool initWithAction(ActionInterval* action);

    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace rt
