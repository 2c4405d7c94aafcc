// The reel. It runs laps of its timeline, draws an outcome at the end of each, and stops on the first symbol
// that matches its last draw.
#pragma once

#include <functional>
#include <optional>

#include "hub/hub.h"
#include "hub/room/reel_strip.h"

namespace reelfront {

class Reel : public Clip {
public:
    Reel(Hub& hub, std::function<void(ReelOutcome)> onStop);

    void turn();
    const ReelStrip& strip() const { return strip_; }
    ReelStrip& strip() { return strip_; }

private:
    void passSymbol(ReelOutcome current);
    void drawOutcome();
    StripPose stripPose(Moment moment) const;

    Hub& hub_;
    std::function<void(ReelOutcome)> onStop_;
    ReelStrip& strip_;
    // Outlasts the stop, so after the first "attack" the next spin stops on the second without a draw.
    std::optional<ReelOutcome> got_;
    int startedOrStoppedAt_ = 0;
};

}  // namespace reelfront
