// What a hit does to an enemy base. Only conditions change: a wreck is cleared away at the next visit.
#pragma once

#include <vector>

#include "state/game_state.h"

namespace reelfront {

// Each returns the kinds whose condition it wrote.

// A silo takes its nuke with it, and an airport its plane.
std::vector<Kind> destroy(EnemyBase& base, Kind target);

// Infantry needs two victories for a structure. Any other hit destroys.
std::vector<Kind> inflict(EnemyBase& base, Kind target, Kind weapon);

}  // namespace reelfront
