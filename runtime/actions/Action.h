// The bases of timed actions run on nodes: Action, FiniteTimeAction, ActionInterval (an action
// over a duration, driven by `update(t)` with t from 0 to 1) and ActionInstant (done in one go).
//
// An action is run by one node at a time; run a `clone()` on each further node. Time is kept in
// double precision and compared with a small tolerance, so 120 frames of 1/60 s reach exactly 2 s.
// New interval actions subclass ActionInterval and override `startWithTarget` (read the start
// state), `update(t)`, `clone()` and `reverse()`; an override of `stop()` must call the base.
#pragma once

#include "runtime/base/Ref.h"

namespace rt {

class Node;

class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy with the same parameters (and tag), autoreleased.
    virtual Action* clone() const = 0;
    // The action played backwards, autoreleased; nullptr (logged) when there is no sensible reverse.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    // Begins the action on `target`, reading the start state.
    virtual void startWithTarget(Node* target);
    // Ends the action; afterwards it no longer touches its target (getTarget() is null).
    virtual void stop();
    // Advances by `dt` seconds, already scaled by the time scale.
    virtual void step(float dt) {}
    // Applies progress `t`, 0 at the start and 1 at the end (easing may pass values outside).
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration > 0.0f ? duration : 0.0f; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

    // Brings the action to `seconds` after its start. Composite actions drive their parts through
    // this, in double precision, so that long chains stay exact.
    virtual void updateAtTime(double seconds) {}

  protected:
    float duration_ = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
  public:
    static constexpr double TIME_EPSILON = 1e-6;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Calls update() with the progress at `seconds` (1 once within the tolerance of the end).
    void updateAtTime(double seconds) override;
    // Seconds since the start.
    double getElapsed() const { return elapsed_; }

  protected:
    bool initWithDuration(float duration);
    // Progress in [0, 1] at `seconds` after the start.
    float progressAt(double seconds) const;
    // True when `seconds` lies at (or within the tolerance of) the end.
    bool reachesEnd(double seconds) const { return seconds + TIME_EPSILON >= duration_; }
    void copyBaseFrom(const ActionInterval& other) { tag_ = other.tag_; }

    double elapsed_ = 0.0;
};

class ActionInstant : public FiniteTimeAction {
  public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void updateAtTime(double seconds) override;

  protected:
    // Performs the action once (the first call after each start).
    void perform();
    void copyBaseFrom(const ActionInstant& other) { tag_ = other.tag_; }

    bool done_ = false;
};

}  // namespace rt
