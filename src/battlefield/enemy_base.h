// What a visit to an enemy base finds on each plot.
#pragma once

#include <optional>

#include "ui/compound.h"

namespace reelfront {

// Clears away the plot's wreck, if it has one, and returns its look: none for a condition we do not know.
// Visit the silo before the nuke, which is cleared along with it.
std::optional<SlotLook> surveyPlot(EnemyBase& base, Kind kind);

}  // namespace reelfront
