// The real game: the shell, on the real platform. Members come up in an order that lets the commonest
// failures (a missing asset, a second copy) be reported before a window has opened.
#pragma once

#include "app/game_loop.h"
#include "app/options.h"
#include "platform/file_store.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/system.h"

namespace reelfront {

class App {
public:
    // Throws if the game cannot start; the message is one line for the player.
    explicit App(const Options& options);

    // Plays until the player leaves. Throws if something fails on the way, and then the game quits without
    // saving the record that the failing handler may have left half changed.
    void run();

    Main& shell() { return shell_; }
    GameLoop& loop() { return loop_; }

private:
    Log log_;
    sdl::Assets assets_ = sdl::Assets::verified();
    Disk disk_;
    FileStore store_;
    sdl::Window window_{assets_};
    sdl::Mixer mixer_{assets_, log_};
    sdl::SystemBrowser browser_;
    SystemClock clock_;
    SeededRandom random_{std::random_device{}()};
    Main shell_{{store_, clock_, random_, mixer_, browser_, window_, log_}};
    GameLoop loop_{shell_, window_};
};

}  // namespace reelfront
