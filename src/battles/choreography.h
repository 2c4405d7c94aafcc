// What the battles look like. Each function draws one moment, and decides nothing. `time` is the battle's
// frame, so the numbers in them are keyed to the frames in weapons.h.
#pragma once

#include "stage/painter.h"
#include "state/kinds.h"

namespace reelfront {

struct Action {
    Point target;
    KindSet defenders;
    bool repelled = false;
};

void paintInfantryAssault(const Painter& painter, const Action& action, float time);
void paintTankAssault(const Painter& painter, const Action& action, float time);
void paintAirRaid(const Painter& painter, const Action& action, float time);
// `sinceBlast` is negative while the missile falls.
void paintNuclearStrike(const Painter& painter, Point target, float sinceBlast);

}  // namespace reelfront
