// Timed actions that fill a ProgressBar: ProgressTo moves from the bar's current percentage to a
// target, ProgressFromTo between two given percentages. Run on anything but a ProgressBar they
// do nothing (logged once).
#pragma once

#include "runtime/actions/Action.h"

namespace rt {

class ProgressBar;

class ProgressTo : public ActionInterval {
  public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);

    ProgressTo* clone() const override;
    // There is no way back to an unknown start: nullptr, logged.
    ProgressTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float to_ = 0.0f;
    float from_ = 0.0f;
    ProgressBar* bar_ = nullptr;
};

class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);

    ProgressFromTo* clone() const override;
    // From the end percentage back to the start one.
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float from_ = 0.0f;
    float to_ = 0.0f;
    ProgressBar* bar_ = nullptr;
};

}  // namespace rt
