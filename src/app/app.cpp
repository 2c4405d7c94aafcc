#include "app/app.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace reelfront {

App::App(const Options& options)
    : log_(std::cerr, options.debug),
      store_(options.dataDir ? *options.dataDir : sdl::defaultDataFolder(), kStoreName, disk_, log_) {
    // When the window is destroyed from outside, or the display goes away, Xlib ends the process with exit().
    std::atexit([] {
        if (Main::instance) Main::instance->handleClose();
    });
    shell_.game().writeSavesLater();
    shell_.handleActivate();
}

void App::run() {
    try {
        while (!shell_.hasQuit()) loop_.step();
    } catch (const std::exception& error) {
        throw std::runtime_error(shell_.quitAfterFault(error));
    } catch (...) {
        throw std::runtime_error(
            shell_.quitAfterFault(std::runtime_error("an exception of an unknown kind")));
    }
}

}  // namespace reelfront
