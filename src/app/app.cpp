#include "app/app.h"

#include <iostream>

namespace reelfront {

App::App(const Options& options)
    : log_(std::cerr, options.debug),
      store_(options.dataDir ? *options.dataDir : sdl::defaultDataFolder(), kStoreName, disk_, log_) {
    shell_.handleActivate();
}

void App::run() {
    try {
        while (!shell_.hasQuit()) loop_.step();
    } catch (...) {
        shell_.handleClose();
        throw;
    }
}

}  // namespace reelfront
