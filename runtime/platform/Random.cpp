#include "runtime/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/platform/Log.h"

namespace rt {

Random& Random::getInstance() {
    static Random random;
    return random;
}

int Random::nextInt(int low, int high) {
    if (high < low) {
        // A reversed range is a caller's fault; answer the low end rather than feed the
        // distribution a range it is undefined for, and draw nothing.
        warnOnce("Random.int." + std::to_string(low) + "." + std::to_string(high),
                 "Random: nextInt(" + std::to_string(low) + ", " + std::to_string(high) +
                     ") has high below low; returning the low end");
        return low;
    }
    ++draws_;
    if (!scripted_.empty()) {
        double value = scripted_.front();
        scripted_.pop_front();
        if (std::isnan(value)) return low;
        value = std::clamp(value, static_cast<double>(low), static_cast<double>(high));
        return static_cast<int>(std::llround(value));
    }
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(engine_);
}

float Random::nextFloat(float low, float high) {
    if (!(low <= high)) {
        warnOnce("Random.float." + std::to_string(low) + "." + std::to_string(high),
                 "Random: nextFloat(" + std::to_string(low) + ", " + std::to_string(high) +
                     ") has high below low; returning the low end");
        return low;
    }
    ++draws_;
    if (!scripted_.empty()) {
        double value = scripted_.front();
        scripted_.pop_front();
        if (std::isnan(value)) return low;
        return std::clamp(static_cast<float>(value), low, high);
    }
    std::uniform_real_distribution<float> distribution(low, high);
    // The distribution is half-open but may round up to `high`; either way the result stays inside.
    return std::min(distribution(engine_), high);
}

void Random::seed(uint64_t seed) {
    engine_.seed(seed);
}

void Random::script(std::initializer_list<double> values) {
    for (double v : values) scripted_.push_back(v);
}

void Random::pushScripted(double value) {
    scripted_.push_back(value);
}

}  // namespace rt
