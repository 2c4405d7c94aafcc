// The four weapons: the frames of each one's battle, who fights back, and who can stop it.
#pragma once

#include <array>
#include <string_view>

#include "state/game_state.h"

namespace reelfront {

struct Weapon {
    Kind kind;
    std::string_view clipName;
    KindSet defenders;  // those seen firing back
    KindSet stoppers;   // those that let a shielded base repel it
    int decision;       // the damage falls on the next frame
    int victoryEnd;     // the defeat sequence starts on the next frame
    int defeatEnd;
    // The frames between which the enemy's infantry is shown under fire.
    int digIn = 0;
    int standUp = 0;
};

inline constexpr KindSet kGroundDefence{Kind::guns, Kind::infantry, Kind::tanks};

// The nuke is never repelled and has no decision, so it is no row of this table. Strongest first.
inline constexpr std::array<Weapon, 3> kWeapons{{
    {Kind::plane, "attackPlane", {Kind::aaguns}, {Kind::aaguns}, 66, 97, 145},
    {Kind::tanks, "attackTanks", kGroundDefence, {Kind::guns, Kind::tanks}, 80, 104, 105, 20, 78},
    {Kind::infantry, "attackInfantry", kGroundDefence, kGroundDefence, 102, 139, 140, 35, 102},
}};

inline bool repels(const EnemyBase& base, const Weapon& weapon) {
    return base.shield > 0 && base.hasAny(weapon.stoppers);
}

}  // namespace reelfront
