// The map of the whole world, three screens wide: every territory's shape, pin and cash button.
#pragma once

#include "stage/button.h"
#include "ui/game.h"

namespace reelfront {

class MapClip : public Node {
public:
    explicit MapClip(Game& game);

    // Conquers what has been cleared, and leaves a cash button only where there is cash to collect.
    void setUp();
    void hideCashButtons();

private:
    void addShape(std::string_view name, Point centre, std::initializer_list<Territory> territories);
    void addPin(Territory territory, Point at);

    void attack(Territory territory);
    void claimCash(Territory territory);

    Game& game_;
    EnumArray<Territory, Button*> cashButtons_;
};

}  // namespace reelfront
