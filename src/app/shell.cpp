#include "app/shell.h"

#include <utility>

namespace reelfront {

Main::Main(const Platform& platform)
    : display_(platform.display),
      ads_(stage_.add<HouseAds>()),
      main_(stage_.add<GameContainer>(stage_, platform, ads_)) {
    instance = this;
    ads_.bringToFront();
}

void Main::handlePress(Point point) {
    if (!quit_) stage_.press(point);
}

void Main::handleRelease(Point point) {
    if (!quit_) stage_.release(point);
}

void Main::handleKeys(Key key) {
    if (key == Key::back) handleDeactivate();
}

void Main::handleActivate() {
    display_.keepAwake();
}

// The game never waits in the background, except behind a video that it asked for.
void Main::handleDeactivate() {
    if (!main_.adsRunning()) handleClose();
}

void Main::handleClose() {
    if (std::exchange(quit_, true)) return;
    main_.refundUnfoughtAttack();
    main_.saveGame();
    main_.writePendingSave();
}

std::string Main::quitAfterFault(const std::exception& error) {
    if (!std::exchange(quit_, true)) main_.writePendingSave();
    // A store's error says for itself what went wrong and what the player can do.
    if (dynamic_cast<const StoreError*>(&error)) return error.what();
    return std::string("the game stopped on a fault of its own (") + error.what() +
           "); nothing after it was saved, and the next start goes on from the last save";
}

}  // namespace reelfront
