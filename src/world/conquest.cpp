/*
 * Marks territories as conquered in the game state by two different tests, and pays the cash for
 * each of them once. The test after a battle looks only at the target kinds and asks that they be
 * destroyed. The test on the map looks at every building and asks that it be destroyed and not
 * owned.
 */
#include "world/conquest.h"

namespace reelfront {

bool hasFallen(const TerritoryRecord& territory) {
    return std::ranges::all_of(kTargetKinds, [&](Kind kind) {
        return territory.buildings[kind].condition == BuildingState::destroyed;
    });
}

std::optional<Territory> conquerFallenTerritories(GameState& state) {
    std::optional<Territory> last;
    for (const Territory id : kTerritories) {
        TerritoryRecord& territory = state.territories[id];
        // Skipping what is already conquered keeps an old conquest from being reported again after
        // a later battle.
        if (territory.conquered() || !hasFallen(territory)) continue;
        territory.state = TerritoryState::conquered;
        last = id;
    }
    return last;
}

bool collectConquestCash(GameState& state, Territory territory, std::int32_t amount) {
    if (state.territories[territory].cashCollected) return false;
    state.territories[territory].cashCollected = true;
    state.earn(amount);
    return true;
}

void conquerClearedTerritories(GameState& state) {
    const auto cleared = [](const Building& b) {
        return !b.owned && b.condition == BuildingState::destroyed;
    };
    for (TerritoryRecord& territory : state.territories) {
        if (std::ranges::all_of(territory.buildings, cleared)) territory.state = TerritoryState::conquered;
    }
}

}  // namespace reelfront
