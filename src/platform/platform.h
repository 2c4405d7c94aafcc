// Everything the game needs from the outside world, gathered so that it can be handed over in one piece.
#pragma once

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/store.h"

namespace reelfront {

struct Platform {
    Store& store;
    const Clock& clock;
    Random& random;
    Audio& audio;
    Browser& browser;
    Display& display;
    const Log& log;
};

}  // namespace reelfront
