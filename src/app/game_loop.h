// The main loop of the real game: events, ticks and pictures, each at its own pace.
#pragma once

#include "app/presenter.h"
#include "platform/sdl/window.h"
#include "stage/frame_pacer.h"

namespace reelfront {

class GameLoop {
public:
    GameLoop(Main& shell, sdl::Window& window)
        : shell_(shell), window_(window), presenter_(shell, window.canvas()) {}

    // Sleeps until there is something to do, then ticks and draws if that is due. Returns whether it drew.
    bool step();

private:
    Main& shell_;
    sdl::Window& window_;
    Presenter presenter_;
    FramePacer::Time wakeAt_ = std::chrono::steady_clock::now();
    FramePacer pacer_{wakeAt_};
};

}  // namespace reelfront
