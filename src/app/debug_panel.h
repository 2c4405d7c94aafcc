// The bonus clock and the cash as plain text, over every screen of a game started with --debug.
#pragma once

#include <vector>

#include "stage/shapes.h"
#include "state/game_state.h"

namespace reelfront {

class DebugPanel : public Node {
public:
    DebugPanel();

    void refresh(const GameState& state);

private:
    std::vector<TextField*> texts_;
};

}  // namespace reelfront
