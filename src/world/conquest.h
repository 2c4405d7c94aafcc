// The two ways in which a territory comes to be conquered, and the cash that it then pays.
#pragma once

#include <optional>

#include "state/game_state.h"

namespace reelfront {

// Whether every target on it is destroyed, so that conquerFallenTerritories() will take it.
bool hasFallen(const TerritoryRecord& territory);

// After a battle: conquers every territory whose targets are all destroyed, and returns the last of them.
std::optional<Territory> conquerFallenTerritories(GameState& state);

// On the map: conquers, without ceremony, any territory where not even a wreck is left.
void conquerClearedTerritories(GameState& state);

// False if it has been collected before.
bool collectConquestCash(GameState& state, Territory territory, std::int32_t amount);

}  // namespace reelfront
