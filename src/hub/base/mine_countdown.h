// Five hours of play, after which the mine pays. It runs on every screen, and has nothing to do with the
// mine's wall clock.
#pragma once

#include "hub/hub.h"
#include "stage/shapes.h"

namespace reelfront {

class MineCountdown : public Node {
public:
    explicit MineCountdown(Hub& hub);

    void restart();
    void poll() { mineTimer_.poll(); }

private:
    void onMineTimer();
    void onMineComplete();
    void show(int secondsLeft);

    Hub& hub_;
    SecondTimer mineTimer_;
    TextField* txtMins2_;
    TextField* txtSecs2_;
};

}  // namespace reelfront
