// The name plates at the foot of an enemy base's buildings. A target's carries a reticle and takes the tap;
// the nuke's only says why it has none. On frame 1 they show nothing and take no tap.
#pragma once

#include "stage/button.h"
#include "state/kinds.h"

namespace reelfront {

// "guntarget", "minetarget"
std::string markerName(Kind kind);

class TargetMarker : public Button {
public:
    explicit TargetMarker(Kind kind);

    void show() { gotoAndStop(2); }
    void hide() { gotoAndStop(1); }
};

// The nuke cannot be attacked: it goes with its silo.
class NukeTag : public Clip {
public:
    NukeTag();

    void show() { gotoAndStop(2); }
    void hide() { gotoAndStop(1); }
};

}  // namespace reelfront
