// Runs actions side by side; it lasts as long as the longest.
#pragma once

#include <vector>

#include "runtime/actions/Action.h"

namespace rt {

class Spawn : public ActionInterval {
  public:
    // Null entries are skipped (logged).
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    // Spawn::create(a, b); a trailing nullptr is accepted and ignored.
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        std::vector<FiniteTimeAction*> actions{first, static_cast<FiniteTimeAction*>(rest)...};
        if (sizeof...(Rest) > 0 && actions.back() == nullptr) actions.pop_back();
        return create(actions);
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    // Each action reversed; nullptr when one of them has no reverse.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double seconds) override;

  private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

}  // namespace rt
