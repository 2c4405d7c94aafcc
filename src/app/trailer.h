// The five-second film that our advertising service shows.
#pragma once

#include "stage/painter.h"

namespace reelfront {

inline constexpr int kTrailerTicks = 150;

// `time` runs from 0 to kTrailerTicks.
void paintTrailer(const Painter& painter, float time);

}  // namespace reelfront
