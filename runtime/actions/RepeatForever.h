// Runs an action again and again until it is stopped; each round restarts it. It never finishes,
// so it belongs at the top of a node's actions, not inside a sequence.
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class RepeatForever : public ActionInterval {
  public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return inner_; }

  private:
    ActionInterval* inner_ = nullptr;  // retained
    double innerElapsed_ = 0.0;
};

}  // namespace rt
