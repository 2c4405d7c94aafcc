/*
 * Reads the system's clocks and runs the second timer, whose poll() catches up: called 2.5 seconds
 * after restart(), it fires onSecond twice, and onComplete follows the last second's onSecond
 * once.
 */
#include "platform/clock.h"

namespace reelfront {

void SecondTimer::restart() {
    done_ = 0;
    startedAt_ = clock_.uptime();
}

void SecondTimer::poll() {
    while (done_ < seconds_ && clock_.uptime() - startedAt_ >= std::chrono::seconds(done_ + 1)) {
        ++done_;
        if (onSecond) onSecond();
        if (done_ == seconds_ && onComplete) onComplete();
    }
}

Date SystemClock::now() const {
    return std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
}

Milliseconds SystemClock::uptime() const {
    return std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace reelfront
