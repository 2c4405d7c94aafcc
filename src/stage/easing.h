// The arithmetic of motion. Everything here is a pure function of time, so any moment can be drawn directly.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/geometry.h"

namespace reelfront {

inline constexpr float kPi = std::numbers::pi_v<float>;

// How far `time` has come from `start` to `end`: 0 before, 1 after.
constexpr float progress(float time, float start, float end) {
    return std::clamp((time - start) / (end - start), 0.f, 1.f);
}

constexpr float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Point mix(Point from, Point to, float t) {
    return from + (to - from) * t;
}

constexpr float easeIn(float t) {
    return t * t;
}

constexpr float easeOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

constexpr float easeInOut(float t) {
    return t * t * (3 - 2 * t);
}

// Runs a little past 1 before it settles there.
constexpr float overshoot(float t) {
    const float rest = t - 1;
    return 1 + rest * rest * (2.7f * rest + 1.7f);
}

// 0 at both ends, 1 in the middle.
constexpr float arch(float t) {
    return 4 * t * (1 - t);
}

// A swing about 0 that has died away completely after `duration`.
inline float wobble(float time, float duration, float swings) {
    const float t = progress(time, 0, duration);
    return std::sin(t * swings * 2 * kPi) * (1 - t) * (1 - t);
}

// A random-looking number in [0, 1) that is always the same for the same particle and trait.
constexpr float scatter(int particle, int trait) {
    std::uint32_t bits = static_cast<std::uint32_t>(particle) * 0x9E3779B1u +
                         static_cast<std::uint32_t>(trait + 1) * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

inline Point direction(float degrees) {
    return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
}

inline float degreesOf(Point vector) {
    return std::atan2(vector.y, vector.x) * 180 / kPi;
}

}  // namespace reelfront
