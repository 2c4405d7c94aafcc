// The reticle over a building that can be attacked. On frame 1 it shows nothing and takes no tap.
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

}  // namespace reelfront
