// What any screen may ask of the game container.
#pragma once

#include "platform/log.h"
#include "stage/clip.h"
#include "state/game_state.h"
#include "ui/sounds.h"
#include "ui/timeline.h"

namespace reelfront {

class Game {
public:
    virtual ~Game() = default;

    virtual GameState& state() = 0;
    virtual RunState& run() = 0;
    virtual Sounds& sounds() = 0;
    virtual Clip& timeline() = 0;

    // The save point. Whoever changes something that must be kept calls it.
    virtual void saveGame() = 0;
    // Brings the screen's cash text up to date.
    virtual void textup() = 0;
    virtual void openCashStore1() = 0;
    // Turns the tutorial's page, while there is a tutorial.
    virtual void tutorialStep() = 0;

    // The new screen is set up before this returns; the old one lives until the tap or tick is over.
    void goTo(ScreenId screen) { timeline().gotoAndStop(frameOf(screen)); }
    void play(Sound sound) { sounds().play(sound); }
};

}  // namespace reelfront
