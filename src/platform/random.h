// The random numbers that decide the game. Decoration has its own source, in stage/easing.h.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace reelfront {

class Random {
public:
    virtual ~Random() = default;

    // In [0, 1).
    virtual double uniform() = 0;

    // One of 1 to `places`. It rounds, so the first and the last come up half as often as the others.
    int pick(int places) { return static_cast<int>(std::floor(uniform() * (places - 1) + 0.5)) + 1; }
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // The top 53 bits, so that a seed gives the same game with every standard library.
    double uniform() override { return std::ldexp(static_cast<double>(engine_() >> 11), -53); }

private:
    std::mt19937_64 engine_;
};

}  // namespace reelfront
