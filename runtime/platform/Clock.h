// The wall clock (epoch seconds) and local time, settable so tests and scripted runs are exact.
#pragma once

#include <cstdint>
#include <ctime>

namespace rt {

class Clock {
public:
    static Clock& getInstance();

    // Epoch seconds: the real clock, or the fixed time when one is set.
    int64_t now() const;
    // Local broken-down time of `now()`.
    std::tm localTime() const;

    // From here on `now()` returns this value until it is advanced or released.
    void setFixed(int64_t epochSeconds);
    // Moves the fixed time on (fractions add up; `now()` counts whole seconds). Ignored on real time.
    void advance(double seconds);
    void useRealTime();
    bool isFixed() const { return fixed_; }

private:
    // Kept as whole seconds plus a fraction in [0, 1): a single double at epoch magnitude loses
    // enough precision that sixty 1/60 s steps could end just short of the next second.
    bool fixed_ = false;
    int64_t fixedSeconds_ = 0;
    double fixedFraction_ = 0.0;
};

}  // namespace rt
