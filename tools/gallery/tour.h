// A tour of everything that the game can show. It plays the real game, setting a field here and there to
// reach the rarer sights, and stops at each to let a visitor look.
#pragma once

#include <functional>
#include <string>

#include "playtest/player.h"

namespace reelfront {

struct Sight {
    std::string name;
    bool inMotion = false;  // a frame of an animation; the visitor must not run ticks
};

using Visitor = std::function<void(const Sight&)>;

// `player` is on the title screen of a first run.
void takeTour(Player& player, const Visitor& visit);

}  // namespace reelfront
