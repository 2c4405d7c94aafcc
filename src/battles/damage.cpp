/*
 * Records what an attack did by changing the base and the player's state in place, with inflict
 * handing over to destroy for anything beyond a first infantry victory.
 */
#include "battles/damage.h"

namespace reelfront {

bool repel(GameState& state, EnemyBase& base, const Weapon& weapon) {
    if (!canRepel(base, weapon)) return false;
    --base.shield;
    state.home[weapon.kind].owned = false;
    return true;
}

std::vector<Kind> destroy(EnemyBase& base, Kind target) {
    std::vector<Kind> fallen{target};
    if (const auto coupled = fallsWith(target, Loss::battle)) fallen.push_back(*coupled);
    for (const Kind kind : fallen) base.buildings[kind].condition = BuildingState::destroyed;
    return fallen;
}

std::vector<Kind> inflict(EnemyBase& base, Kind target, Kind weapon) {
    auto& condition = base.buildings[target].condition;
    const bool graded = weapon == Kind::infantry && kStructures.contains(target);
    if (!graded || condition == BuildingState::damaged) return destroy(base, target);
    // Neither full nor damaged means there is nothing left to harm, so the empty list reports that
    // no condition was written.
    if (condition != BuildingState::full) return {};
    condition = BuildingState::damaged;
    return {target};
}

}  // namespace reelfront
