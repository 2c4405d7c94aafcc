/*
 * Takes readings of the clock and derives the elapsed time from them; a rewind sets the start
 * before it reads again.
 */
#include "state/wall_clock.h"

#include <cmath>

#include "state/numbers.h"

namespace reelfront {

void WallClock::read(const Clock& clock) {
    newDate = clock.now();
    newTimestamp = epochMilliseconds(*newDate);
    measure();
}

void WallClock::updateCountdown() {
    // Falls below zero once more than 100 seconds have passed: 130 seconds give -30.
    countdown = wrapToInt32(100 - elapsedSeconds());
}

void WallClock::rewind(const Clock& clock) {
    initialDate = clock.now();
    initialTimestamp = epochMilliseconds(*initialDate);
    read(clock);
    updateCountdown();
}

void WallClock::restart(const Clock& clock) {
    rewind(clock);
    neededTimePassed = "no";
}

double WallClock::elapsedSeconds() const {
    return std::floor(timeDifference / kSecond + 0.5);
}

}  // namespace reelfront
