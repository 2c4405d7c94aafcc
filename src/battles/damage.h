// What an attack does to an enemy base. Only conditions change: a wreck is cleared away at the next visit.
#pragma once

#include <vector>

#include "battles/weapons.h"

namespace reelfront {

// If the base can repel the weapon, it spends a shield to do so and the player loses the unit.
bool repel(GameState& state, EnemyBase& base, const Weapon& weapon);

// These two return the kinds whose condition they wrote.

// Along with what falls with it.
std::vector<Kind> destroy(EnemyBase& base, Kind target);

// Infantry needs two victories for a structure. Any other hit destroys.
std::vector<Kind> inflict(EnemyBase& base, Kind target, Kind weapon);

}  // namespace reelfront
