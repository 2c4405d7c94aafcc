// What the player's own screens may ask of the game container, beyond what every screen may.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "ui/game.h"
#include "ui/screen.h"

namespace reelfront {

struct SharedPopups;
class Tutorial;

// Who asks for a rewarded video.
enum class AdRequest { cashStore = 1, spinsStore, warStore };

class Hub : public Game {
public:
    virtual const Platform& platform() = 0;
    virtual SharedPopups& popups() = 0;
    virtual Tutorial& tutorial() = 0;
    virtual Screen& screen() = 0;

    // Brings the spin gauge up to date, if the screen has one.
    virtual void spinup1() = 0;
    virtual void restartMineCountdown() = 0;

    // A new game, in memory and in the store.
    virtual void clearGame() = 0;
    // A new game at the player's wish, with everything that goes with one.
    virtual void resetGame() = 0;

    virtual void showRewardAds(AdRequest request) = 0;
    virtual void buyComplete(std::string_view item) = 0;

    // The screen, if it is a T.
    template <class T>
    T* showing() {
        return dynamic_cast<T*>(&screen());
    }
};

}  // namespace reelfront
