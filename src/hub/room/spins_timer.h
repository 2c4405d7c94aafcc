// Gives spins back by the hour, on every screen, and shows the time until the next ones.
#pragma once

#include "hub/hub.h"
#include "stage/node.h"

namespace reelfront {

class SpinsTimer : public Node {
public:
    explicit SpinsTimer(Hub& hub);

    void checkSpins2give();
    void spinTimerGo();

private:
    Hub& hub_;
};

}  // namespace reelfront
