// A ribbon that names what has just been won, over the shower that pays it, and then goes away.
#pragma once

#include <string>

#include "stage/clip.h"
#include "stage/shapes.h"

namespace reelfront {

class PrizeBanner : public Clip {
public:
    PrizeBanner();

    void announce(std::string prize);
    // Sends a banner still standing on its way out, as it would leave at its end.
    void withdraw();
    // From 0 to 1, how far the banner stands, for whatever should not be read together with it.
    float standing(Moment moment) const;

private:
    TextField* words_;
};

}  // namespace reelfront
