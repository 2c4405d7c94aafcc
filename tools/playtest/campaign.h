// The whole war, by taps alone.
#pragma once

#include "playtest/player.h"

namespace reelfront {

// From the command room and back: buys whatever is missing of everything but the three strongest weapons.
void rebuildBase(Player& player);

// From the command room and back: attacks until the territory falls, rearming with `weapon` as need be, and
// collects its cash. A stronger weapon that is still owned fights in its place.
void conquer(Player& player, Territory territory, Kind weapon);

}  // namespace reelfront
