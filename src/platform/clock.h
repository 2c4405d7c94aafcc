// Time: the device's calendar clock, a steady clock, and the one-second timer built on the latter.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace reelfront {

using Milliseconds = std::chrono::milliseconds;
using Date = std::chrono::sys_time<Milliseconds>;

constexpr double epochMilliseconds(Date date) {
    return static_cast<double>(date.time_since_epoch().count());
}

class Clock {
public:
    virtual ~Clock() = default;

    // The player can set this one, in either direction.
    virtual Date now() const = 0;
    // Time since some fixed moment of this run; it never goes back.
    virtual Milliseconds uptime() const = 0;
};

// Counts a fixed number of seconds. It fires only inside poll(), so its handlers run between ticks.
class SecondTimer {
public:
    SecondTimer(const Clock& clock, int seconds) : clock_(clock), seconds_(seconds) {}

    std::function<void()> onSecond;
    std::function<void()> onComplete;

    void restart();
    void poll();
    int secondsLeft() const { return seconds_ - done_; }

private:
    const Clock& clock_;
    int seconds_;
    int done_ = 0;
    Milliseconds startedAt_ = clock_.uptime();
};

class SystemClock : public Clock {
public:
    Date now() const override;
    Milliseconds uptime() const override;
};

}  // namespace reelfront
