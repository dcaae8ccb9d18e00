/*
 * Keeps per-frame and keyed timers in two ordered lists and passes them one scaled time step per
 * frame. Removal only marks an entry dead; `compact` erases it later, so callbacks may schedule
 * and unschedule freely while a list is being walked. Each timer's stamp holds the frame in which
 * it was added or resumed, and a timer whose stamp equals the current frame is passed over.
 * Pausing is kept per target, apart from the timers.
 */
#include "runtime/app/Scheduler.h"

#include <algorithm>

#include "runtime/actions/ActionManager.h"
#include "runtime/platform/Log.h"

namespace rt {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::setTimeScale(float scale) {
    // Written as a negation so that NaN is refused along with negative scales; 0 is accepted and
    // freezes time.
    if (!(scale >= 0.0f)) {
        warn("Scheduler: time scale %f refused, keeping %f", static_cast<double>(scale),
             static_cast<double>(timeScale_));
        return;
    }
    timeScale_ = scale;
}

// Dead entries are skipped, so a key unscheduled during a pass can be scheduled again at once as a
// new timer.
Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const TimerPtr& t : timers_)
        if (!t->dead && t->target == target && t->key == key) return t.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findUpdate(const void* target) const {
    for (const TimerPtr& t : updates_)
        if (!t->dead && t->target == target) return t.get();
    return nullptr;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback || key.empty()) {
        warn("Scheduler: schedule without a callback or key ignored");
        return;
    }
    // The pause covers the whole target, its other callbacks included. Passing false does not lift
    // a pause already set.
    if (paused && target) pausedTargets_.insert(target);
    double safeInterval = interval > 0.0f ? interval : 0.0;
    int safeRepeat = repeat < 0 ? REPEAT_FOREVER : repeat;
    // The stored callback stays too; the one passed in is not used.
    if (Timer* existing = findTimer(key, target)) {
        // Keeps its place and phase so that a screen rebuilt while its tick runs does not reset it.
        existing->interval = safeInterval;
        existing->repeat = safeRepeat;
        existing->fired = 0;
        // Without a new delay, one still running goes on counting.
        if (delay > 0.0f) {
            existing->delay = delay;
            existing->delayDone = false;
            existing->elapsed = 0.0;
        }
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->interval = safeInterval;
    timer->repeat = safeRepeat;
    timer->delay = delay > 0.0f ? delay : 0.0;
    timer->delayDone = !(delay > 0.0f);
    // Stamped with the current frame, the timer becomes eligible once `beginFrame` has moved
    // `frame_` on.
    timer->stamp = frame_;
    timers_.push_back(timer);
    ++liveCount_[target];
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleUpdate(const Callback& callback, void* target, bool paused) {
    if (!callback) return;
    // Applied even when the target already has an update callback and nothing is added.
    if (paused && target) pausedTargets_.insert(target);
    if (findUpdate(target)) return;
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->callback = callback;
    timer->stamp = frame_;
    updates_.push_back(timer);
    ++liveCount_[target];
}

// The early return keeps `liveCount_` from dropping twice for one timer. Targets that reach zero
// leave the map, so a missing entry means no live callbacks.
void Scheduler::kill(Timer& timer) {
    if (timer.dead) return;
    timer.dead = true;
    auto it = liveCount_.find(timer.target);
    if (it != liveCount_.end() && --it->second == 0) liveCount_.erase(it);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) kill(*t);
    compact();
}

void Scheduler::unscheduleUpdate(void* target) {
    if (Timer* t = findUpdate(target)) kill(*t);
    compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // The count spares a scan of both lists for targets that have nothing scheduled.
    if (liveCount_.count(target)) {
        for (const TimerPtr& t : updates_)
            if (t->target == target) kill(*t);
        for (const TimerPtr& t : timers_)
            if (t->target == target) kill(*t);
        compact();
    }
    // Also runs for targets without timers, so no paused mark outlives this call.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (const TimerPtr& t : updates_) kill(*t);
    for (const TimerPtr& t : timers_) kill(*t);
    pausedTargets_.clear();
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return findUpdate(target) != nullptr;
}

size_t Scheduler::countForTarget(const void* target) const {
    auto it = liveCount_.find(target);
    return it == liveCount_.end() ? 0 : it->second;
}

void Scheduler::pauseTarget(void* target) {
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    // A target that was not paused returns here, so its timers keep their stamps and lose no
    // frame.
    if (pausedTargets_.erase(target) == 0) return;
    // Time counts from the resume: a target resumed during a frame gets no time from that frame.
    for (const TimerPtr& t : updates_)
        if (t->target == target) t->stamp = frame_;
    for (const TimerPtr& t : timers_)
        if (t->target == target) t->stamp = frame_;
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

// Advancing `frame_` makes everything stamped earlier eligible. The open flag tells `update` not
// to advance it a second time in the same frame.
void Scheduler::beginFrame() {
    ++frame_;
    frameOpen_ = true;
    if (actionManager_) actionManager_->beginFrame();
}

bool Scheduler::isEligible(const Timer& timer) const {
    return !timer.dead && timer.stamp != frame_ && !pausedTargets_.count(timer.target);
}

// Fires at most once per call and carries the remainder over. With an interval of 0.5 and steps of
// 0.2, the third step reaches 0.6, fires with 0.6 and keeps 0.1. A step of 1.2 from zero would
// leave 0.7, still a whole interval, so the phase restarts at 0. The last test there also clears
// the tiny negative remainder that the tolerance can leave.
void Scheduler::advance(const TimerPtr& timer, double dt) {
    Timer& t = *timer;
    t.elapsed += dt;
    double fireElapsed = 0.0;
    if (!t.delayDone) {
        if (t.elapsed + TIME_EPSILON < t.delay) return;
        fireElapsed = t.elapsed;
        t.delayDone = true;
        t.elapsed -= t.delay;
    } else {
        if (t.elapsed + TIME_EPSILON < t.interval) return;
        fireElapsed = t.elapsed;
        t.elapsed -= t.interval;
    }
    // A frame longer than a whole interval fires once and restarts the phase: no catch-up burst.
    if (t.interval <= 0.0 || t.elapsed + TIME_EPSILON >= t.interval || t.elapsed < 0.0) t.elapsed = 0.0;
    ++t.fired;
    t.callback(static_cast<float>(fireElapsed));
    // The first call is not a repeat: with a repeat of 2, the third call makes `fired` 3 and ends
    // the timer. If the callback reschedules its own key, `fired` is back at 0 here, so the timer
    // lives on.
    if (!t.dead && t.repeat != REPEAT_FOREVER && t.fired > t.repeat) kill(t);
}

void Scheduler::update(float dt) {
    if (!frameOpen_) beginFrame();
    double scaled = static_cast<double>(dt) * static_cast<double>(timeScale_);
    // Negative and NaN steps become 0. The pass still runs then: update callbacks receive 0 and
    // zero-interval timers fire.
    if (!(scaled > 0.0)) scaled = 0.0;
    updating_ = true;
    // Entries added during the pass sit past the counted end and wait for the next frame.
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        TimerPtr t = updates_[i];  // keeps the callback alive if it unschedules itself
        if (!isEligible(*t)) continue;
        t->callback(static_cast<float>(scaled));
    }
    // Indexing is needed because a callback may append to the list and reallocate it, which would
    // invalidate iterators.
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        TimerPtr t = timers_[i];
        if (!isEligible(*t)) continue;
        advance(t, scaled);
    }
    updating_ = false;
    compact();
    // Runs after the timers, so actions see what this frame's callbacks changed.
    if (actionManager_) actionManager_->update(static_cast<float>(scaled));
    frameOpen_ = false;
}

void Scheduler::compact() {
    // Erasing during a pass would shift entries under the loop index and leave its counted end
    // past the list; `update` compacts once both passes are over.
    if (updating_) return;
    auto dead = [](const TimerPtr& t) { return t->dead; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), dead), updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), dead), timers_.end());
}

}  // namespace rt
