// Spins come back by the hour, on the spin clock.
#pragma once

#include <string>

#include "state/game_state.h"

namespace reelfront {

// Adds the spins that the spin clock's last reading has earned. If it returns true, the caller restarts
// that clock.
bool regenerateSpins(GameState& state);

// "59:58" until the next whole hour, or "--:--" while the gauge is full.
std::string spinCountdown(const GameState& state);

}  // namespace reelfront
