// The two pages that are only read: the rules and the credits.
#pragma once

#include "stage/node.h"

namespace reelfront {

inline constexpr Size kManualPage{680, 1160};

void layOutRules(Node& page);
void layOutCredits(Node& page);

}  // namespace reelfront
