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

private:
    TextField* words_;
};

}  // namespace reelfront
