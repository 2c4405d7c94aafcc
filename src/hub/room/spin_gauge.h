// The gauge of spins left: frame 1 when it is full, one frame further for each spin that is missing.
#pragma once

#include "stage/clip.h"
#include "stage/shapes.h"
#include "state/game_state.h"

namespace reelfront {

class SpinGauge : public Clip {
public:
    explicit SpinGauge(const GameState& state);

    void spinup1();
    void spinupNextTick();

protected:
    void paint(const Painter& painter, Moment moment) const override;

private:
    float level() const;

    const GameState& state_;
    TextField* spinsTxt_;
    float formerLevel_ = 0;
    int changedAt_ = 0;
};

}  // namespace reelfront
