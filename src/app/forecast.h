// Which art the player is likely to need next.
#pragma once

#include "app/game_container.h"

namespace reelfront {

// Everything that the current screen may show, and the first pictures of the screens it leads to, most
// urgent first. It is never shown, only handed to Canvas::prepare().
Scene forecast(GameContainer& game);

}  // namespace reelfront
