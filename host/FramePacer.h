// Paces the window's frames at the director's animation interval against absolute deadlines, so
// that sleeping late never adds up to drift, and a long stall (a dragged window, a slow disk) starts
// the grid over instead of running a burst of frames to catch up.
#pragma once

namespace host {

class FramePacer {
  public:
    // A frame more than this many intervals late no longer catches up: the grid starts over.
    static constexpr double kCatchUpFrames = 3.0;

    struct Step {
        double deadline = 0.0;  // when the next frame is due
        double wait = 0.0;      // how long to wait from `now` until then (0: at once)
    };

    // Pure deadline arithmetic: the frame that was due at `deadline` has just run and it is `now`
    // (both in seconds on one steady clock). The next frame is due one interval later; when that is
    // more than kCatchUpFrames intervals in the past, it is due now instead.
    static Step next(double deadline, double now, double interval);

    // Starts the grid: the first frame is due at `now`.
    void start(double now) { deadline_ = now; }
    // After a frame: how long to wait before the next one (advances the deadline).
    double afterFrame(double now, double interval);
    double deadline() const { return deadline_; }

  private:
    double deadline_ = 0.0;
};

}  // namespace host
