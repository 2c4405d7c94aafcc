// Decides when to tick: 30 times a second whatever the display does, and never in a burst after a stall.
#pragma once

#include <algorithm>
#include <chrono>

namespace reelfront {

class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr int kTicksPerSecond = 30;
    static constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / kTicksPerSecond};

    explicit FramePacer(Time start) : due_(start) {}

    // Whether to run a tick now. A `hurried` tick may come up to one period early; the next then waits the
    // longer, so the rate holds.
    bool takeTick(Time now, bool hurried) {
        if (now < nextTickAt(hurried)) return false;
        const bool stalled = now - due_ >= kPeriod;
        due_ = (stalled ? now : due_) + kPeriod;
        return true;
    }

    Time nextTickAt(bool hurried) const { return hurried ? due_ - kPeriod : due_; }

    // How far `now` lies from the last tick towards the next, 0 to 1.
    float blend(Time now) const {
        return std::clamp(1 - std::chrono::duration<float>(due_ - now) / kPeriod, 0.f, 1.f);
    }

private:
    Time due_;
};

}  // namespace reelfront
