// Tells a player with nothing to attack with to recruit: as a popup, or as a banner over the command room.
#pragma once

#include "hub/hub.h"
#include "ui/popup.h"

namespace reelfront {

class NoUnitsNotice : public Popup {
public:
    explicit NoUnitsNotice(Hub& hub);

    // Hangs the banner, or takes it down, by what the player owns.
    void nounitsCheck();

private:
    void goStoreRecruit();
    void goStoreRecruit1();

    Hub& hub_;
};

}  // namespace reelfront
