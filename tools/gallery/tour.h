// A tour of everything that the game can show. It plays the real game, setting a field here and there to
// reach the rarer sights, and stops at each to let a visitor look.
#pragma once

#include <functional>
#include <string>

#include "playtest/player.h"

namespace reelfront {

using Visitor = std::function<void(const std::string& sight)>;

// `player` is on the title screen of a first run.
void takeTour(Player& player, const Visitor& visit);

}  // namespace reelfront
