// Runs actions one after another. Time left over when one ends in a frame goes on to the next in
// the same frame, and an instant action fires in the frame its turn comes.
#pragma once

#include <vector>

#include "runtime/actions/Action.h"

namespace rt {

class Sequence : public ActionInterval {
  public:
    // Null entries are skipped (logged).
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Sequence::create(a, b, c); a trailing nullptr is accepted and ignored.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        std::vector<FiniteTimeAction*> actions{first, static_cast<FiniteTimeAction*>(rest)...};
        if (sizeof...(Rest) > 0 && actions.back() == nullptr) actions.pop_back();
        return create(actions);
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    Sequence* clone() const override;
    // The reversed actions in reverse order; nullptr when one of them has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double seconds) override;

  private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace rt
