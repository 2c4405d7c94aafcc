// The values of a new game.
#pragma once

#include "platform/clock.h"
#include "state/game_state.h"

namespace reelfront {

inline constexpr KindSet kPracticeBuildings{Kind::infantry, Kind::tanks,      Kind::warfactory,
                                            Kind::barracks, Kind::powerplant, Kind::mine};

// Leaves nothing of the former game in `state`. It neither reads nor writes the store.
void setNewGameDefaults(GameState& state, const Clock& clock);

}  // namespace reelfront
