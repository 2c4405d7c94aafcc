// A theft: the spy opens the enemy's vault, and the player opens the bag or gives up.
#pragma once

#include "hub/hub.h"
#include "ui/popup.h"

namespace reelfront {

// The bag on frame 2, and from frame 3 on a page for each loot.
class LootScreen : public Clip {
public:
    explicit LootScreen(Hub& hub);

    // Does nothing once the loot has been drawn: a theft pays once.
    void showBag();

private:
    void goLoot();
    void endSteal();

    Hub& hub_;
};

class StealScreen : public Screen {
public:
    explicit StealScreen(Hub& hub);

    void setUp() override { intro_.play(); }

private:
    void paintBreakIn(const Painter& painter, float time) const;
    void layOutAbandonMenu();

    Hub& hub_;
    Clip& intro_;
    LootScreen& stealer_;
    Popup& stealMenu2_;
};

}  // namespace reelfront
