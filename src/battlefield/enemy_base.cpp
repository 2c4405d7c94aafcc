#include "battlefield/enemy_base.h"

namespace reelfront {

std::optional<SlotLook> surveyPlot(EnemyBase& base, Kind kind) {
    Building& building = base.buildings[kind];
    if (!building.owned) return SlotLook::empty;
    if (building.condition == BuildingState::full) return SlotLook::intact;
    if (building.condition == BuildingState::damaged) return SlotLook::damaged;
    if (building.condition != BuildingState::destroyed) return std::nullopt;

    building.owned = false;
    if (kind == Kind::silo) base.buildings[Kind::nuke].owned = false;
    return SlotLook::empty;
}

}  // namespace reelfront
