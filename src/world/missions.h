// The seven missions: what each asks for and what it pays.
#pragma once

#include <array>

#include "state/game_state.h"

namespace reelfront {

// The territories from `first` to `last`, in their fixed order.
struct Region {
    Territory first;
    Territory last;
};

struct MissionInfo {
    Mission id;
    std::optional<Region> region;  // none for the mission to own everything
    std::int32_t reward;
    std::string_view entryName;
    std::string_view title;
};

inline constexpr std::array<MissionInfo, 7> kMissions{{
    {Mission::buyEverything, std::nullopt, 300'000, "missionBuyAll", "Own one of everything"},
    {Mission::northAmerica, Region{Territory::greenland, Territory::nicaragua}, 500'000, "missionNA",
     "Conquer North America"},
    {Mission::southAmerica, Region{Territory::colombia, Territory::argentina}, 200'000, "missionSA",
     "Conquer South America"},
    {Mission::africa, Region{Territory::mauritania, Territory::madagascar}, 300'000, "missionAf",
     "Conquer Africa"},
    {Mission::europe, Region{Territory::uk, Territory::russia1}, 500'000, "missionEU", "Conquer Europe"},
    {Mission::asia, Region{Territory::russia2, Territory::indonesia}, 500'000, "missionAs", "Conquer Asia"},
    {Mission::world, Region{Territory::greenland, Territory::newzealand}, 1'000'000, "missionWorld",
     "Conquer the world"},
}};

// Paid once in a run, for nothing but asking.
inline constexpr std::int32_t kWarRewardCash = 400'000;

struct MissionProgress {
    int done = 0;
    int needed = 0;
};

MissionProgress progressOf(const GameState& state, Mission mission);
bool isAccomplished(const GameState& state, Mission mission);
// Only an incomplete mission becomes complete, so a reward is never paid twice.
void completeIfAccomplished(GameState& state, Mission mission);
// False unless its reward was waiting.
bool claimReward(GameState& state, const MissionInfo& mission);

}  // namespace reelfront
