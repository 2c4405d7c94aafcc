// The weapons: the frames of each one's battle, how it is drawn and announced, who fights back, and who can
// stop it.
#pragma once

#include <array>
#include <string_view>

#include "battles/choreography.h"
#include "state/game_state.h"

namespace reelfront {

struct Weapon {
    Kind kind;
    std::string_view clipName;
    // Told while the battle is on, as in "Air raid on the Mine".
    std::string_view charge;
    void (*paint)(const Painter& painter, const Action& action, float time);
    // How the picture on each plot of the base moves meanwhile.
    Pose (*plotPose)(const Action& action, Kind kind, float time);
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

inline constexpr Weapon kPlane{.kind = Kind::plane,
                               .clipName = "attackPlane",
                               .charge = "Air raid",
                               .paint = paintAirRaid,
                               .plotPose = plotInAirRaid,
                               .defenders = {Kind::aaguns},
                               .stoppers = {Kind::aaguns},
                               .decision = 66,
                               .victoryEnd = 97,
                               .defeatEnd = 145};
inline constexpr Weapon kTanks{.kind = Kind::tanks,
                               .clipName = "attackTanks",
                               .charge = "Tank assault",
                               .paint = paintTankAssault,
                               .plotPose = plotInGroundAssault,
                               .defenders = kGroundDefence,
                               .stoppers = {Kind::guns, Kind::tanks},
                               .decision = 80,
                               .victoryEnd = 104,
                               .defeatEnd = 105,
                               .digIn = 20,
                               .standUp = 78};
inline constexpr Weapon kInfantry{.kind = Kind::infantry,
                                  .clipName = "attackInfantry",
                                  .charge = "Infantry charge",
                                  .paint = paintInfantryAssault,
                                  .plotPose = plotInGroundAssault,
                                  .defenders = kGroundDefence,
                                  .stoppers = kGroundDefence,
                                  .decision = 102,
                                  .victoryEnd = 139,
                                  .defeatEnd = 140,
                                  .digIn = 35,
                                  .standUp = 102};

// Strongest first.
inline constexpr std::array kWeapons{kPlane, kTanks, kInfantry};

// Null for the nuke, which has a battle of its own.
constexpr const Weapon* weaponOf(Kind kind) {
    for (const Weapon& weapon : kWeapons) {
        if (weapon.kind == kind) return &weapon;
    }
    return nullptr;
}

// The nuke is stronger still, but is never repelled, so its frames are of another kind. Its missile lands
// a second before the base is counted destroyed, so that the cloud has risen when the result comes.
inline constexpr int kNukeLanding = 17;
inline constexpr int kNukeBlast = 47;
inline constexpr int kNukeRuins = 80;  // every plot is drawn as ruins once more
inline constexpr int kNukeEnd = 112;

inline bool canRepel(const EnemyBase& base, const Weapon& weapon) {
    return base.shield > 0 && base.hasAny(weapon.stoppers);
}

}  // namespace reelfront
