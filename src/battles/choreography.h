// What the battles look like. Each function tells of one moment, and decides nothing. `time` is the battle's
// frame.
#pragma once

#include "stage/painter.h"
#include "state/game_state.h"

namespace reelfront {

struct Action {
    Point target;
    KindSet defenders;
    bool repelled = false;
};

void paintInfantryAssault(const Painter& painter, const Action& action, float time);
void paintTankAssault(const Painter& painter, const Action& action, float time);
void paintAirRaid(const Painter& painter, const Action& action, float time);
void paintNuclearStrike(const Painter& painter, Point target, float time);

// What a battle does to the picture on a plot: a defender turns towards the attackers. A building stays as it
// stands; the attackers are drawn in front of it, lit where it is dimmed.
Pose plotInGroundAssault(const Action& action, Kind kind, float time);
Pose plotInAirRaid(const Action& action, Kind kind, float time);

}  // namespace reelfront
