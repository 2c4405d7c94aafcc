// The title screen, and the way into the game: a fresh start, the daily bonus offer and the news of raids.
#pragma once

#include <functional>

#include "hub/hub.h"

namespace reelfront {

class TitleScreen : public Screen {
public:
    // The start button waits for `loaded`: on a blank record it would take every player for a new one.
    TitleScreen(Hub& hub, std::function<bool()> loaded);

private:
    void goCom();
    void offerDailyBonus();
    void runNewsRaids();

    Hub& hub_;
};

}  // namespace reelfront
