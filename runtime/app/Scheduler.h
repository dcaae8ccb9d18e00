// Timers of the frame: per-frame updates and keyed interval callbacks, scaled by a global time
// scale, followed by the actions of the frame.
//
// Within a frame, update callbacks run first, then interval callbacks, each in order of
// scheduling; the action manager (when attached) runs last with the same scaled time. An interval
// callback fires at most once a frame and is never replayed in a burst after a long frame. Anything
// scheduled or resumed during a frame gets time from the next frame on, so its time counts from the
// moment it was scheduled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rt {

class ActionManager;

class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr int REPEAT_FOREVER = -1;
    // Tolerance of time comparisons, so that 60 frames of 1/60 s reach exactly one second.
    static constexpr double TIME_EPSILON = 1e-6;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Multiplies the dt of every timer and action (1 by default; 0.2 plays at a fifth of the speed).
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    // Calls `callback(elapsed)` every `interval` seconds (0: every frame); the first call comes after
    // `delay` seconds when `delay` > 0, else after one interval; `repeat` extra calls after the
    // first (REPEAT_FOREVER: no end). Scheduling a key the target already has does not add a timer:
    // it takes the new interval and repeat count (and a new delay when one is given), keeping its
    // place and phase.
    void schedule(const Callback& callback, void* target, float interval, int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const Callback& callback, void* target, float interval, bool paused,
                  const std::string& key);
    // Calls `callback(dt)` every frame; a target has at most one update callback.
    void scheduleUpdate(const Callback& callback, void* target, bool paused);

    void unschedule(const std::string& key, void* target);
    void unscheduleUpdate(void* target);
    // Every callback of the target, its update included.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;
    // Number of live callbacks of the target (update included).
    size_t countForTarget(const void* target) const;

    // A paused target's callbacks get no time; on resume their time counts from that moment.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // The action manager that runs after the timers, with the same scaled dt.
    void setActionManager(ActionManager* actionManager) { actionManager_ = actionManager; }
    ActionManager* getActionManager() const { return actionManager_; }

    // Opens a new frame; what is scheduled from here on waits for the next frame. The director
    // calls it before dispatching input; `update` opens one itself when it was not called.
    void beginFrame();
    void update(float dt);
    unsigned long long getFrame() const { return frame_; }

  private:
    struct Timer {
        void* target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        int repeat = REPEAT_FOREVER;
        int fired = 0;
        bool delayDone = true;
        bool dead = false;
        unsigned long long stamp = 0;
    };
    using TimerPtr = std::shared_ptr<Timer>;

    Timer* findTimer(const std::string& key, const void* target) const;
    Timer* findUpdate(const void* target) const;
    void kill(Timer& timer);
    void advance(const TimerPtr& timer, double dt);
    void compact();
    bool isEligible(const Timer& timer) const;

    std::vector<TimerPtr> updates_;
    std::vector<TimerPtr> timers_;
    std::unordered_set<const void*> pausedTargets_;
    std::unordered_map<const void*, size_t> liveCount_;
    ActionManager* actionManager_ = nullptr;
    float timeScale_ = 1.0f;
    unsigned long long frame_ = 0;
    bool frameOpen_ = false;
    bool updating_ = false;
};

}  // namespace rt
