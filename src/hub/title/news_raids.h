// The enemy raids the home base while the player is away.
#pragma once

#include "state/game_state.h"

namespace reelfront {

// One a day since the last raid, but never more than four.
int raidsDue(const GameState& state);

// Takes one building or unit. False if there was nothing to take.
bool raidHomeBase(GameState& state);

}  // namespace reelfront
