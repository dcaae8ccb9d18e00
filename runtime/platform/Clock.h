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
    void advance(double seconds);
    void useRealTime();
    bool isFixed() const { return fixed_; }

private:
    bool fixed_ = false;
    double fixedNow_ = 0.0;
};

}  // namespace rt
