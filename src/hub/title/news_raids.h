// The enemy raids the home base while the player is away.
#pragma once

#include "state/game_state.h"

namespace reelfront {

// One for each whole day on the news clock, up to four.
int raidsDue(const GameState& state);

// Takes one building or unit. False if there was nothing to take.
bool raidHomeBase(GameState& state);

}  // namespace reelfront
