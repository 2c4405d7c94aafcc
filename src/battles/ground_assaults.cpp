#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battles/choreography.h"
#include "battles/effects.h"
#include "battles/weapons.h"
#include "stage/easing.h"
#include "ui/compound.h"

namespace reelfront {
namespace {

// Ground troops stop on the kerb of the road that runs along the target's two front edges, where nothing
// stands between them and the player; the buildings in front of a plot rise over the roads behind it.
// `along` runs from the plot's left corner (-1) through its front corner (0) to its right corner (1).
Point kerbOf(Point plot, float along) {
    return plot + Point{kKerb.x * along, kKerb.y * (1 - std::abs(along))};
}

// A road to a place on the kerb, which the troops follow in from off the screen.
struct Lane {
    Point stand;
    float side;  // 1 if it heads to the right, -1 if to the left
    float rise;  // 1 if it comes up from the foot of the screen, -1 if down from the top

    Point back(float distance) const { return stand + Point{-side, 0.5f * rise} * distance; }
    Point ahead(Point offset) const { return {offset.x * side, offset.y}; }
};

// The tanks drive in a column up the road that passes the target's front corner, to the front edge on the
// side of the nearer screen edge (the right, for a plot in the middle column). That road runs along the
// front edges of the plots on the way. The leader stops just past the corner, the other on the front edge
// of the plot behind, where the buildings in front of the road rise least.
Lane laneTo(Point target, int which) {
    const float side = target.x < kCanvas.centre().x ? -1 : 1;
    const float past = which == 0 ? 40 : -125;
    return {kerbOf(target, 0) + Point{past * side, -past / 2}, side, 1};
}

// Far enough back along a lane to be off the screen.
float approachOf(const Lane& lane) {
    return (lane.side > 0 ? lane.stand.x : kCanvas.width - lane.stand.x) + 110;
}

// The lane that a defender fires on: the nearer one.
int laneUnderFireFrom(Kind defender, Point target) {
    const auto distanceTo = [&](int lane) {
        const Point way = laneTo(target, lane).stand - plotOf(defender);
        return std::hypot(way.x, way.y);
    };
    return distanceTo(1) < distanceTo(0) ? 1 : 0;
}

// 1 if a defender faces right, -1 if left.
float facingOf(Kind defender, Point target) {
    if (defender == Kind::infantry) return 1;
    return laneTo(target, laneUnderFireFrom(defender, target)).stand.x > plotOf(defender).x ? 1 : -1;
}

// The defenders fire from `start` to `end`. `aimAt(lane, round)` picks the attacker for each round; a gun
// fires on lane 1 if it faces right.
void paintDefence(const Painter& painter, const Action& action, float time, float start, float end,
                  auto aimAt) {
    constexpr float kShellFlight = 9;
    const auto shell = [&](Kind kind, float first) {
        if (!action.defenders.contains(kind)) return;
        const Point muzzle = plotOf(kind) + Point{105 * facingOf(kind, action.target), -62};
        int round = 0;
        for (float fired = first; fired < end - 20; fired += 19, ++round) {
            // Against an attack that gets through, the shells go wide.
            const Point landing = aimAt(facingOf(kind, action.target) > 0 ? 1 : 0, round) +
                                  stray(fired, action.repelled ? 30 : 90);
            paintShot(painter, {"battle/shell", muzzle, landing, kShellFlight, 40}, time - fired);
            paintBlast(painter, landing, time - fired - kShellFlight, BlastSize::small);
        }
    };
    shell(Kind::guns, start);
    shell(Kind::tanks, start + 9);

    if (!action.defenders.contains(Kind::infantry)) return;
    const Point rifleman = plotOf(Kind::infantry) + Point{70, -10};
    const float present = progress(time, start - 8, start - 2) - progress(time, end - 4, end);
    painter.picture({"battle/enemy_soldier"}, {.at = rifleman, .scale = overshoot(present)});
    int round = 0;
    for (float fired = start; fired < end - 8; fired += 4, ++round) {
        paintShot(painter, {"battle/tracer_enemy", rifleman + Point{40, 22}, aimAt(round % 2, round / 2), 6},
                  time - fired);
    }
}

// Infantry

constexpr int kSoldiers = 4;
constexpr float kSoldierScale = 1.15f;
constexpr float kInfantryArrives = 36;
constexpr float kInfantryDecision = kInfantry.decision;
constexpr float kWhiteFlagRises = 94;

// Out from the kerb onto the road, where the men stand and fall.
constexpr Point kRoadside{0, 12};

// Two come down the road along each front edge, one stopping near the front corner and the other near the
// side; those of lane 0 come from the left.
Lane laneOfSoldier(Point target, int soldier) {
    const float side = soldier % 2 == 0 ? 1 : -1;
    return {kerbOf(target, -side * (soldier < 2 ? 0.28f : 0.66f)) + kRoadside, side, -1};
}

// Where a fallen soldier lies or the white flag stands on an enemy base, clear of every building on it, those
// between the plots too. The buildings fill their plots to the kerb, so that a body fits on the road between
// two of them only where it widens, and the flag only on open ground; the spots are taken from the picture.
struct Spot {
    Point at;
    bool mirrored;  // the way that fits: a man's helmet, or the flag's cloth, on the left
};

// All of them, from the one nearest `target`.
template <std::size_t count>
std::array<Spot, count> byDistance(std::array<Spot, count> spots, Point target) {
    std::ranges::sort(spots, {}, [&](const Spot& spot) {
        const Point way = spot.at - target;
        return std::hypot(way.x, way.y);
    });
    return spots;
}

// The white flag stands alone on the open ground nearest the target, by the edges of the base or in the one
// crossing wide enough, its cloth towards the middle of the base.
constexpr float kWhiteFlagScale = 0.75f;
constexpr std::array kWhiteFlagSpots{
    Spot{{320, 796}, false}, Spot{{32, 520}, false},  Spot{{440, 168}, true},  Spot{{664, 184}, true},
    Spot{{660, 700}, true},  Spot{{48, 1068}, false}, Spot{{628, 1148}, true},
};

Spot whiteFlagOf(Point target) {
    return byDistance(kWhiteFlagSpots, target).front();
}

// Smaller once down, so that he fits on the road between two plots.
constexpr float kFallenScale = 0.66f;
constexpr float kFallenLength = 48;

// Where the fallen of a lost charge may lie: on the roads where they widen, at the crossings and round the
// side corners of the plots, and on the open ground by the edges of the base and below its last row. Each
// has a patch of ground to himself; only the one in the crossing where the flag may stand is in its way.
constexpr std::array kFallenSpots{
    Spot{{276, 344}, true},   Spot{{228, 452}, false},  Spot{{524, 472}, true},   Spot{{308, 564}, true},
    Spot{{196, 672}, false},  Spot{{328, 780}, true},   Spot{{452, 832}, true},   Spot{{116, 868}, true},
    Spot{{308, 964}, true},   Spot{{404, 964}, false},  Spot{{520, 264}, true},   Spot{{36, 440}, true},
    Spot{{684, 424}, false},  Spot{{592, 672}, false},  Spot{{184, 1080}, false}, Spot{{316, 1184}, true},
    Spot{{400, 1184}, false}, Spot{{592, 1080}, false},
};

// The men lie in the spots nearest the target that the flag leaves them, laid in them in order from left to
// right.
Spot fallenOf(Point target, int soldier) {
    const Point flag = whiteFlagOf(target).at;
    std::array<Spot, kSoldiers> places{};
    std::size_t found = 0;
    for (const Spot& spot : byDistance(kFallenSpots, target)) {
        const Point way = spot.at - flag;
        if (found < places.size() && std::hypot(way.x, way.y) > kFallenLength) places[found++] = spot;
    }
    std::ranges::sort(places, {}, [](const Spot& place) { return place.at.x; });
    // Where each man stands, counted from the left.
    constexpr std::array kFromLeft{1, 2, 0, 3};
    return places[kFromLeft[soldier]];
}

// Where a soldier is drawn once he has arrived.
Point standOfSoldier(Point target, int soldier) {
    return laneOfSoldier(target, soldier).stand + Point{0, -44};
}

void paintSoldier(const Painter& painter, const Action& action, int soldier, float time) {
    const Lane lane = laneOfSoldier(action.target, soldier);
    const float number = static_cast<float>(soldier);
    const float arrival = kInfantryArrives + 1.5f * number;
    const float fall = action.repelled ? 56 + 11 * number : kInfantryDecision + 100;
    const float toGo = 1 - progress(time, 1 + number, arrival);
    Point at =
        standOfSoldier(action.target, soldier) + (lane.back(toGo * (approachOf(lane) + 60)) - lane.stand);

    std::string art = "battle/soldier_fire";
    bool mirrored = lane.side < 0;
    float size = kSoldierScale;  // of the picture
    float shrink = 1;            // from it, while he falls
    if (time < arrival) {
        art = "battle/soldier_run" + std::to_string(static_cast<int>(time / 2.5f + number) % 4 + 1);
    } else if (time >= fall) {
        art = "battle/soldier_down";
        // Thrown back to his place, the farther the longer he flies, and down by the time the charge fails.
        const Spot fallen = fallenOf(action.target, soldier);
        const Point way = fallen.at - at;
        const float flight =
            std::max(7.f, std::min(7 + std::hypot(way.x, way.y) / 40, kInfantryDecision - 1 - fall));
        const float thrown = progress(time, fall, fall + flight);
        at = mix(at, fallen.at, thrown) + Point{0, -(12 + 4 * flight) * arch(thrown)};
        mirrored = fallen.mirrored;
        size = kFallenScale;
        shrink = mix(kSoldierScale / kFallenScale, 1, thrown);
    } else if (time >= kInfantryDecision + 10) {
        art = "battle/soldier_cheer";
        at.y -= 22 * std::abs(std::sin(progress(time, kInfantryDecision + 10 + number, kInfantry.victoryEnd) *
                                       3 * kPi));
    }
    painter.picture({art, size}, {.at = at, .scale = shrink, .mirrored = mirrored});

    const Point muzzle = standOfSoldier(action.target, soldier) + lane.ahead({46, -14});
    for (float fired = arrival + 2; fired < std::min(fall, kInfantryDecision - 6); fired += 8) {
        const Point spread = stray(fired + number, 30);
        paintShot(painter, {"battle/tracer", muzzle, action.target + kAboveGround + spread, 4}, time - fired);
    }
}

// Tanks

constexpr float kTanksArrive = 32;
constexpr float kTanksDecision = kTanks.decision;
constexpr Point kTankOverGround{0, -26};
constexpr float kTankShortOfStand = 20;

void paintTank(const Painter& painter, const Action& action, int tank, float time) {
    constexpr float kShellFlight = 5;
    const Lane lane = laneTo(action.target, tank);
    const float delay = 4 * static_cast<float>(tank);
    const float wrecked = action.repelled ? 66 - 3 * delay : kTanksDecision + 100;
    const auto groundAt = [&](float when) {
        const float toGo = 1 - progress(when, 1, kTanksArrive + delay);
        return lane.back(kTankShortOfStand + approachOf(lane) * toGo * toGo);
    };
    for (float raised = 2; raised < kTanksArrive - 4; raised += 3) {
        paintPuff(painter, "battle/dust", groundAt(raised) + lane.ahead({-70, 20}), time - raised, 14);
    }

    const std::array shots{39 + delay, 56 + delay, kTanksDecision - kShellFlight};
    float recoil = 0;
    for (const float fired : shots) {
        if (time >= fired && fired < wrecked) recoil = 1 - easeOut(progress(time, fired, fired + 8));
    }
    const Point at = groundAt(time) + kTankOverGround;
    painter.picture({time < wrecked + 4 ? "battle/tank" : "battle/tank_wreck", 1.05f},
                    {.at = at + lane.ahead({-16, 8}) * recoil, .mirrored = lane.side < 0});
    if (time >= wrecked + 4) paintFlame(painter, at + Point{0, -14}, time);
    paintBlast(painter, at, time - wrecked, BlastSize::medium);

    for (const float fired : shots) {
        if (fired >= wrecked) break;
        const Point impact = action.target + kAboveGround + stray(fired, 30);
        paintShot(painter, {"battle/shell", at + lane.ahead({82, -49}), impact, kShellFlight, 16},
                  time - fired);
        if (fired < shots.back()) paintBlast(painter, impact, time - fired - kShellFlight, BlastSize::small);
    }
}

}  // namespace

Pose plotInGroundAssault(const Action& action, Kind kind, float /*time*/) {
    if (!action.defenders.contains(kind)) return {};
    // The guns are drawn facing left, and the rest facing right.
    return {.mirrored = facingOf(kind, action.target) == (kind == Kind::guns ? 1 : -1)};
}

void paintInfantryAssault(const Painter& painter, const Action& action, float time) {
    paintReticle(painter, action.target, time, kInfantryArrives);
    for (int soldier = 0; soldier < kSoldiers; ++soldier) paintSoldier(painter, action, soldier, time);
    paintDefence(painter, action, time, kInfantryArrives, kInfantryDecision,
                 [&](int lane, int round) { return standOfSoldier(action.target, lane + round % 2 * 2); });

    if (action.repelled) {
        const Spot flag = whiteFlagOf(action.target);
        painter.picture({"battle/white_flag", kWhiteFlagScale},
                        {.at = flag.at,
                         .scale = overshoot(progress(time, kWhiteFlagRises, kInfantryDecision)),
                         .mirrored = flag.mirrored});
        return;
    }
    const Point leader = standOfSoldier(action.target, 0);
    constexpr float kThrow = 14;
    const float thrown = progress(time, kInfantryDecision - kThrow, kInfantryDecision);
    if (thrown > 0 && thrown < 1) {
        painter.picture({"battle/bomb"}, {.at = mix(leader, action.target + kAboveGround, thrown) +
                                                Point{0, -150 * arch(thrown)},
                                          .turn = 540 * thrown});
    }
    paintBlast(painter, action.target + kAboveGround, time - kInfantryDecision + 1, BlastSize::big);
}

void paintTankAssault(const Painter& painter, const Action& action, float time) {
    paintReticle(painter, action.target, time, kTanksArrive + 6);
    for (const int tank : {0, 1}) paintTank(painter, action, tank, time);
    paintDefence(painter, action, time, kTanksArrive - 4, kTanksDecision, [&](int lane, int) {
        return laneTo(action.target, lane).back(kTankShortOfStand) + kTankOverGround;
    });
    if (!action.repelled)
        paintBlast(painter, action.target + kAboveGround, time - kTanksDecision + 1, BlastSize::big);
}

}  // namespace reelfront
