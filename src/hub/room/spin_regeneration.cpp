#include "hub/room/spin_regeneration.h"

#include <cmath>

#include "hub/economy.h"

namespace reelfront {
namespace {

constexpr int kHoursToFill = kFullSpins / kSpinsPerHour;

}  // namespace

bool regenerateSpins(GameState& state) {
    const double hours = std::floor(state.clocks[ClockId::spins].timeDifference / kHour);
    if (!(hours >= 1) || state.spins > kFullSpins) return false;
    if (hours < kHoursToFill) {
        state.spins = std::min(state.spins + kSpinsPerHour * static_cast<int>(hours), kFullSpins);
        return true;
    }
    // A long absence on a full gauge is not forfeited: the clock runs on, and refills the next spin.
    if (state.spins == kFullSpins) return false;
    state.spins = kFullSpins;
    return true;
}

std::string spinCountdown(const GameState& state) {
    if (state.spins >= kFullSpins) return "--:--";
    // A clock that was set back, or has lost its start, waits at the top of the hour.
    const double elapsed = state.clocks[ClockId::spins].timeDifference;
    const double intoHour = std::isfinite(elapsed) && elapsed > 0 ? std::fmod(elapsed, kHour) : 0;
    const int seconds = static_cast<int>(intoHour / kSecond);
    return twoDigits(59 - seconds / 60) + ':' + twoDigits(59 - seconds % 60);
}

}  // namespace reelfront
