/*
 * Clears a wrecked building, and what falls with it, from the saved base, then reads the plot's
 * look again.
 */
#include "battlefield/enemy_base.h"

namespace reelfront {

std::optional<SlotLook> surveyPlot(EnemyBase& base, Kind kind) {
    Building& building = base.buildings[kind];
    if (lookOf(building) == SlotLook::ruins) {
        building.owned = false;
        if (const auto dependant = fallsWith(kind, Loss::visit)) base.buildings[*dependant].owned = false;
    }
    return lookOf(building);
}

}  // namespace reelfront
