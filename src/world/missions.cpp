/*
 * Works out a mission's progress from the game state at each call and stores only its status. That
 * status moves from incomplete to complete to claimed, one step per function, so an accomplished
 * mission pays nothing until completeIfAccomplished() has run.
 */
#include "world/missions.h"

namespace reelfront {

MissionProgress progressOf(const GameState& state, Mission mission) {
    MissionProgress progress;
    const auto count = [&progress](bool done) {
        progress.done += done ? 1 : 0;
        ++progress.needed;
    };
    // The row is read straight from the search, so every mission passed in must have one in
    // kMissions.
    if (const auto& region = std::ranges::find(kMissions, mission, &MissionInfo::id)->region) {
        for (const Territory id : kTerritories) {
            // Both ends count, and the order of the Territory values decides what lies between.
            // Europe ends at russia1 and Asia begins at russia2.
            if (id >= region->first && id <= region->last) count(state.territories[id].conquered());
        }
    } else {
        for (const Kind kind : kHomeKinds) count(state.owns(kind));
    }
    return progress;
}

bool isAccomplished(const GameState& state, Mission mission) {
    const MissionProgress progress = progressOf(state, mission);
    return progress.done == progress.needed;
}

bool claimReward(GameState& state, const MissionInfo& mission) {
    if (state.missions[mission.id] != MissionStatus::complete) return false;
    state.missions[mission.id] = MissionStatus::claimed;
    state.earn(mission.reward);
    return true;
}

void completeIfAccomplished(GameState& state, Mission mission) {
    if (state.missions[mission] == MissionStatus::incomplete && isAccomplished(state, mission)) {
        state.missions[mission] = MissionStatus::complete;
    }
}

}  // namespace reelfront
