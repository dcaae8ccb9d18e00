// Uniform random numbers. One process-wide source that tests can seed or script.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace rt {

class Random {
public:
    static Random& getInstance();

    // Whole number in [low, high], both ends included. high < low yields low, logs once per
    // range, and counts as no draw.
    int nextInt(int low, int high);
    // Real number in [low, high]; a reversed range behaves as for `nextInt`.
    float nextFloat(float low, float high);

    void seed(uint64_t seed);
    // Scripted values are returned, in order, before the generator is asked again. A scripted
    // whole number outside the asked range is clamped into it (and rounded to the nearest whole
    // number); a scripted real likewise. `script` appends to what is still queued.
    void script(std::initializer_list<double> values);
    void pushScripted(double value);
    void clearScript() { scripted_.clear(); }
    size_t scriptedLeft() const { return scripted_.size(); }
    // How many draws have been made (tests check that a path draws nothing).
    uint64_t drawCount() const { return draws_; }

private:
    std::mt19937_64 engine_{20261231u};
    std::deque<double> scripted_;
    uint64_t draws_ = 0;
};

// Shorthand for the game's random(low, high).
inline int random(int low, int high) { return Random::getInstance().nextInt(low, high); }
inline float random(float low, float high) { return Random::getInstance().nextFloat(low, high); }

}  // namespace rt
