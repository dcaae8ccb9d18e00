/*
 * Each deadline is derived from the one before it, not from the time a frame ended, so a late
 * wake-up shortens the next wait.
 */
#include "host/FramePacer.h"

namespace host {

FramePacer::Step FramePacer::next(double deadline, double now, double interval) {
    // Written as a negation so that NaN also falls back to 1/60.
    if (!(interval > 0.0)) interval = 1.0 / 60.0;
    Step step;
    step.deadline = deadline + interval;
    // With interval 0.5, a frame due at 10.0 and now 12.1, the next deadline 10.5 lies 1.6 back,
    // more than 1.5, so it becomes 12.1 and the wait is 0.
    if (now - step.deadline > interval * kCatchUpFrames) step.deadline = now;
    step.wait = step.deadline > now ? step.deadline - now : 0.0;
    return step;
}

double FramePacer::afterFrame(double now, double interval) {
    const Step step = next(deadline_, now, interval);
    deadline_ = step.deadline;
    return step.wait;
}

}  // namespace host
