/*
 * Builds the starting state of a game: a blank record first, then the values that differ from
 * blank. The enemy bases are filled from the territory table.
 */
#include "state/new_game.h"

namespace reelfront {
namespace {

constexpr std::int32_t kStartingCash = 102'000;

TerritoryRecord untouched(const TerritoryInfo& info) {
    TerritoryRecord territory;
    territory.shield = info.shield;
    territory.state = TerritoryState::peace;
    for (const Kind kind : kBaseKinds) {
        // What a base never had counts as destroyed, so conquest needs no special case for it.
        const bool present = info.buildings.contains(kind);
        // Mauritania has no tanks, for example, so its tanks become {false, destroyed}, while its
        // infantry becomes {true, full}.
        territory.buildings[kind] = {present, present ? BuildingState::full : BuildingState::destroyed};
    }
    return territory;
}

}  // namespace

void setNewGameDefaults(GameState& state, const Clock& clock) {
    // Assigned in place, so the Field pointers that SavedGame holds into `state` remain valid. It
    // must come first, since it wipes everything set below.
    state = GameState{};
    for (WallClock& wallClock : state.clocks) wallClock.restart(clock);
    state.cash = kStartingCash;
    state.spins = kFullSpins;
    for (auto& mission : state.missions) mission = MissionStatus::incomplete;
    for (Building& building : state.home) building.condition = BuildingState::full;
    state.soundOn = true;
    state.musicOn = true;

    state.practice.shield = 1;
    for (const Kind kind : kBaseKinds) {
        state.practice.buildings[kind] = {kPracticeBuildings.contains(kind), BuildingState::full};
    }
    for (const Territory territory : kTerritories)
        state.territories[territory] = untouched(infoOf(territory));
}

}  // namespace reelfront
