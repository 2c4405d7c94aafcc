// The command room's coin shower: three runs of different sizes on one timeline.
#pragma once

#include "hub/room/reel_symbols.h"
#include "stage/clip.h"

namespace reelfront {

class CoinShower : public Clip {
public:
    // `onLanded` runs at the end of every run.
    explicit CoinShower(Handler onLanded);

    void start(ShowerSize size);

protected:
    void paint(const Painter& painter, Moment moment) const override;
};

}  // namespace reelfront
