// The two countdowns that run for as long as the game does, whichever screen is showing.
#pragma once

#include "hub/hub.h"
#include "stage/shapes.h"

namespace reelfront {

// Gives spins back by the hour, and shows the time until the next ones.
class SpinsTimer : public Node {
public:
    explicit SpinsTimer(Hub& hub);

    void checkSpins2give();
    void spinTimerGo();

private:
    Hub& hub_;
    TextField* txtSpinsCount_;
};

// Five hours of play, after which the mine pays. It has nothing to do with the mine's wall clock.
class MineCountdown : public Node {
public:
    explicit MineCountdown(Hub& hub);

    void restart();
    void poll() { mineTimer_.poll(); }

private:
    void onMineTimer();
    void onMineComplete();

    Hub& hub_;
    SecondTimer mineTimer_;
    TextField* txtMins2_;
    TextField* txtSecs2_;
};

}  // namespace reelfront
