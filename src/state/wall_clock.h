// A stopwatch on the calendar clock. Its start is saved, so it goes on running while the game is closed.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace reelfront {

inline constexpr double kSecond = 1000;
inline constexpr double kHour = 3600 * kSecond;
inline constexpr double kDay = 24 * kHour;

struct WallClock {
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

    std::optional<Date> initialDate;
    double initialTimestamp = kUnset;
    std::optional<Date> newDate;
    double newTimestamp = kUnset;
    // Milliseconds from the start to the latest reading: the one value the rules go by. Never saved.
    double timeDifference = kUnset;
    // These two only feed the debug texts, but belong to the save format.
    std::int32_t countdown = 0;
    std::optional<std::string> neededTimePassed;

    void read(const Clock& clock);
    void measure() { timeDifference = newTimestamp - initialTimestamp; }
    void updateCountdown();
    // Starts over from now. restart() also resets `neededTimePassed`.
    void rewind(const Clock& clock);
    void restart(const Clock& clock);

    // To the nearest second, halves upward.
    double elapsedSeconds() const;
};

}  // namespace reelfront
