// The rules of the home base: the mine's income, and repairs.
#pragma once

#include "hub/economy.h"
#include "state/game_state.h"

namespace reelfront {

inline bool mineHasCash(const GameState& state) {
    return state.owns(Kind::mine) && state.clocks[ClockId::mine].timeDifference >= kHour;
}

inline void collectMineCash(GameState& state, const Clock& clock) {
    state.earn(kMineIncome);
    state.clocks[ClockId::mine].restart(clock);
}

inline bool needsRepair(const GameState& state, Kind kind) {
    return state.owns(kind) && state.home[kind].condition == BuildingState::damaged;
}

// False if there is not enough cash.
inline bool repair(GameState& state, Kind kind) {
    if (!state.pay(kRepairPrice)) return false;
    state.home[kind].condition = BuildingState::full;
    return true;
}

}  // namespace reelfront
