// Interpolation helpers shared by the property actions: exact end values at t = 1.
#pragma once

#include <cstdint>

#include "runtime/base/Types.h"

namespace rt {
namespace tween {

inline float lerp(float from, float to, float t) {
    return t >= 1.0f ? to : from + (to - from) * t;
}

// Truncates towards the start value, as a byte property does; t = 1 gives exactly `to`.
inline uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    if (t >= 1.0f) return to;
    float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    if (v < 0.0f) v = 0.0f;
    if (v > 255.0f) v = 255.0f;
    return static_cast<uint8_t>(v);
}

inline Color3B lerpColor(const Color3B& from, const Color3B& to, float t) {
    return Color3B(lerpByte(from.r, to.r, t), lerpByte(from.g, to.g, t), lerpByte(from.b, to.b, t));
}

}  // namespace tween
}  // namespace rt
