// The speech bubbles over the home base's buildings: the mine's cash, and the offer of a repair.
#pragma once

#include "hub/hub.h"
#include "ui/compound.h"
#include "ui/popup.h"

namespace reelfront {

// Hidden until the mine has something to pay. Frame 1 offers the cash, frame 2 follows the claim.
class MineCashBubble : public Clip {
public:
    explicit MineCashBubble(Hub& hub);

    void offer();

private:
    void claimCash();

    Hub& hub_;
};

// Frame 2 is the bubble over a damaged structure, frame 3 the offer that it opens.
class RepairBubble : public Clip {
public:
    RepairBubble(Hub& hub, Kind kind, BuildingSlot& slot, Popup& nofunds3);

private:
    void goFix();
    void fixIt();

    Hub& hub_;
    Kind kind_;
    BuildingSlot& slot_;
    Popup& nofunds3_;
};

}  // namespace reelfront
