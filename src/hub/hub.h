// What the player's own screens may ask of the game container, beyond what every screen may.
#pragma once

#include "platform/platform.h"
#include "ui/game.h"
#include "ui/screen.h"

namespace reelfront {

struct SharedPopups;
struct StoreItem;
class Tutorial;

// Who asks for a rewarded video.
enum class AdRequest { cashStore = 1, spinsStore, warStore };

class Hub : public Game {
public:
    virtual const Platform& platform() = 0;
    virtual SharedPopups& popups() = 0;
    virtual Tutorial& tutorial() = 0;

    // Brings the spin gauge up to date, if the screen has one.
    virtual void spinup1() = 0;
    virtual void restartMineCountdown() = 0;
    // Shows the mine's cash bubble, if the home base is showing.
    virtual void offerMineCash() = 0;

    // To the home base, with the war store open on its units.
    virtual void goRecruiting() = 0;
    // To the command room, under a big shower of coins.
    virtual void returnWithLoot() = 0;

    // Wipes the record and saves the fresh one.
    virtual void clearGame() = 0;
    // A new game at the player's wish, with everything that goes with one.
    virtual void resetGame() = 0;

    virtual void showRewardAds(AdRequest request) = 0;
    virtual void buyComplete(const StoreItem& item) = 0;
};

}  // namespace reelfront
