// Plays the way a person does, by taps alone, waiting for each control to come within reach. Any step that
// cannot be taken throws std::runtime_error.
#pragma once

#include <functional>
#include <string>

#include "hub/room/reel_symbols.h"
#include "playtest/driver.h"

namespace reelfront {

// The controls that the tutorial points at, in order.
inline constexpr std::array kTutorialTaps{"buildshopBtn", "buyBarracks", "recruitshopBtn", "buyInfantry",
                                          "comRmBtn",     "spinBtn",     "MEXbtn",         "attackitBtn",
                                          "tankstarget",  "continBtn1",  "worldBtn",       "tutnxtBtn",
                                          "menuBtnMap",   "menuBtn",     "tutnxtBtn",      "tutFinBtn"};

class Player : public Driver {
public:
    using Driver::Driver;

    void waitUntil(const std::function<bool()>& condition, std::string_view what);
    void waitForScreen(std::string_view name);
    void press(std::string_view path);

    // From the title screen. Both end in the command room, with no popup open.
    void playTutorial();
    void resume();

    // From the command room, or the home base, to the other or the same.
    void goToBase();
    void goToCommandRoom();

    // Waits for it to slide all the way in.
    void openMenu();

    // Takes the biggest cash pack.
    void fillWarChest();
    // Opens the war store's page that has it; and buys it, ending on the home base.
    void browseTo(Kind kind);
    void buy(Kind kind);

    // Loads the dice for the reel's next draw.
    void rig(ReelOutcome outcome);
    // Until the lock is down again.
    void spin();

    // From the command room to the world map in attack mode.
    void buyAttack();
    // Scrolls the map until the control is within reach.
    void scrollTo(const std::string& path);
    // From the world map in attack mode.
    void enterBase(Territory territory);
    // From the enemy base to the result page; then home.
    void fight(Kind target);
    void fightFirstTarget();
    void returnFromBattle();

    // One bought attack, from the command room and back, on the first target that still stands.
    void attack(Territory territory);
};

}  // namespace reelfront
