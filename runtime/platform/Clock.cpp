/*
 * Answers the time either from the system or from a fixed value that moves only through setFixed
 * and advance.
 */
#include "runtime/platform/Clock.h"

#include <cmath>

#include "runtime/platform/Log.h"

namespace rt {

namespace {
// Sums of frame steps that miss a whole second by rounding noise still count as reaching it.
constexpr double kSecondSnap = 1e-9;
}  // namespace

Clock& Clock::getInstance() {
    static Clock clock;
    return clock;
}

int64_t Clock::now() const {
    if (fixed_) return fixedSeconds_;
    return static_cast<int64_t>(std::time(nullptr));
}

std::tm Clock::localTime() const {
    std::time_t t = static_cast<std::time_t>(now());
    std::tm out{};
    if (!localtime_r(&t, &out))
        warn("Clock: local time of %lld is not available", static_cast<long long>(now()));
    return out;
}

void Clock::setFixed(int64_t epochSeconds) {
    fixed_ = true;
    fixedSeconds_ = epochSeconds;
    fixedFraction_ = 0.0;
}

void Clock::advance(double seconds) {
    if (!fixed_) {
        warnOnce("Clock.advanceReal", "Clock: advance ignored while the clock follows real time");
        return;
    }
    if (!std::isfinite(seconds)) {
        warn("Clock: advance by a non-finite amount ignored");
        return;
    }
    double total = fixedFraction_ + seconds;
    // From a fraction of 0.75, a step of 0.5 gives 1.25: one whole second, 0.25 kept. A total of
    // 0.9999999999 also counts as one second, and the tiny negative remainder is then set to 0.
    // Floor also handles steps back: -0.25 gives -1 second and a fraction of 0.75.
    double whole = std::floor(total + kSecondSnap);
    fixedSeconds_ += static_cast<int64_t>(whole);
    fixedFraction_ = total - whole;
    if (fixedFraction_ < 0.0) fixedFraction_ = 0.0;
}

void Clock::useRealTime() {
    fixed_ = false;
}

}  // namespace rt
