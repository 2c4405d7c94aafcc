#include <string>

#include "battles/choreography.h"
#include "battles/effects.h"
#include "stage/easing.h"
#include "ui/compound.h"

namespace reelfront {
namespace {

// One of the two roads by which ground troops close in on a plot.
struct Lane {
    Point stand;
    float side;  // 1 if it heads to the right, -1 if to the left

    Point back(float distance) const { return stand + Point{-side, 0.5f} * distance; }
    Point ahead(Point offset) const { return {offset.x * side, offset.y}; }
};

Lane laneTo(Point target, int which) {
    const float side = target.x < kCanvas.centre().x ? -1 : 1;
    if (which == 0) return {target + Point{-200 * side, 0}, side};
    // A plot in the middle column is taken in a pincer; one at the edge has no room for that.
    if (target.x == kCanvas.centre().x) return {target + Point{200, 0}, -1};
    return {target + Point{-90 * side, target.y > 900 ? 125.f : 145}, side};
}

// Far enough back along a lane to be off the screen.
float approachOf(const Lane& lane) {
    return (lane.side > 0 ? lane.stand.x : kCanvas.width - lane.stand.x) + 110;
}

// The defenders fire from `start` to `end`, each round at the attacker that `aimAt` picks for it.
void paintDefence(const Painter& painter, const Action& action, float time, float start, float end,
                  auto aimAt) {
    constexpr float kShellFlight = 9;
    const auto shell = [&](Kind kind, Point muzzle, float first) {
        int round = static_cast<int>(indexOf(kind));
        for (float fired = first; action.defenders.contains(kind) && fired < end - 20; fired += 17, ++round) {
            // Against an attack that gets through, the shells go wide.
            const Point landing = aimAt(round) + (action.repelled ? Point{} : direction(137.f * fired) * 80);
            paintShot(painter, {"battle/shell", plotOf(kind) + muzzle, landing, kShellFlight, 70},
                      time - fired);
            paintBlast(painter, landing, time - fired - kShellFlight, BlastSize::small);
        }
    };
    shell(Kind::guns, {-100, -60}, start);
    shell(Kind::tanks, {110, -65}, start + 8);

    if (!action.defenders.contains(Kind::infantry)) return;
    // The squad fires from its camp, and sends a guard to the target.
    const float side = -laneTo(action.target, 0).side;
    const Point guard = action.target + Point{46 * side, 6};
    const float present = progress(time, start - 8, start - 2) - progress(time, end - 4, end);
    painter.picture({"battle/enemy_soldier", 1.2f},
                    {.at = guard, .scale = overshoot(present), .mirrored = side < 0});
    int round = 0;
    for (float fired = start; fired < end - 8; fired += 4, ++round) {
        const Point muzzle =
            round % 2 == 0 ? guard + Point{48 * side, 26} : plotOf(Kind::infantry) + Point{60, -30};
        paintShot(painter, {"battle/tracer_enemy", muzzle, aimAt(round / 2), 5}, time - fired);
    }
}

// Infantry

constexpr int kSoldiers = 6;
constexpr float kSoldierScale = 1.25f;
constexpr float kInfantryArrives = 36;
constexpr float kInfantryDecision = 102;

Point standOfSoldier(Point target, int soldier) {
    const int rank = soldier / 2;
    const Lane lane = laneTo(target, soldier % 2);
    return lane.back(static_cast<float>(rank) * 58 - 44) + Point{0, rank == 1 ? -70.f : -36};
}

void paintSoldier(const Painter& painter, const Action& action, int soldier, float time) {
    const Lane lane = laneTo(action.target, soldier % 2);
    const float number = static_cast<float>(soldier);
    const float arrival = kInfantryArrives + 1.5f * number;
    const float fall = action.repelled ? 54 + 7 * number : kInfantryDecision + 100;
    const float toGo = 1 - progress(time, 1 + number, arrival);
    Point at =
        standOfSoldier(action.target, soldier) + (lane.back(toGo * (approachOf(lane) + 60)) - lane.stand);

    std::string art = "battle/soldier_fire";
    if (time < arrival) {
        art = "battle/soldier_run" + std::to_string(static_cast<int>(time / 2.5f + number) % 4 + 1);
    } else if (time >= fall) {
        art = "battle/soldier_down";
        at.y -= 40 * arch(progress(time, fall, fall + 7));
    } else if (time >= kInfantryDecision + 10) {
        art = "battle/soldier_cheer";
        at.y -= 22 * std::abs(std::sin(progress(time, kInfantryDecision + 10 + number, 138) * 3 * kPi));
    }
    painter.picture({art, kSoldierScale}, {.at = at, .mirrored = lane.side < 0});

    const Point muzzle = standOfSoldier(action.target, soldier) + lane.ahead({50, -15});
    for (float fired = arrival + 2; fired < std::min(fall, kInfantryDecision - 6); fired += 8) {
        const Point spread = direction(137.f * (fired + number)) * 30;
        paintShot(painter, {"battle/tracer", muzzle, action.target + kAboveGround + spread, 4}, time - fired);
    }
}

// Tanks

constexpr float kTanksArrive = 32;
constexpr float kTanksDecision = 80;
constexpr Point kTankOverGround{0, -30};

void paintTank(const Painter& painter, const Action& action, int tank, float time) {
    constexpr float kShellFlight = 5;
    const Lane lane = laneTo(action.target, tank);
    const float delay = 4 * static_cast<float>(tank);
    const float wrecked = action.repelled ? 66 - 3 * delay : kTanksDecision + 100;
    const auto groundAt = [&](float when) {
        const float toGo = 1 - progress(when, 1, kTanksArrive + delay);
        return lane.back(20 + approachOf(lane) * toGo * toGo);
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
    painter.picture({time < wrecked + 4 ? "battle/tank" : "battle/tank_wreck", 1.2f},
                    {.at = at + lane.ahead({-16, 8}) * recoil, .mirrored = lane.side < 0});
    if (time >= wrecked + 4) paintFlame(painter, at + Point{0, -14}, time);
    paintBlast(painter, at, 1.5f * (time - wrecked), BlastSize::big);

    for (const float fired : shots) {
        if (fired >= wrecked) break;
        const Point impact = action.target + kAboveGround + direction(137.f * fired) * 30;
        paintShot(painter, {"battle/shell", at + lane.ahead({94, -56}), impact, kShellFlight, 16},
                  time - fired);
        if (fired < shots.back()) paintBlast(painter, impact, time - fired - kShellFlight, BlastSize::small);
    }
}

}  // namespace

void paintInfantryAssault(const Painter& painter, const Action& action, float time) {
    paintReticle(painter, action.target, time, kInfantryArrives);
    for (int soldier = 0; soldier < kSoldiers; ++soldier) paintSoldier(painter, action, soldier, time);
    paintDefence(painter, action, time, kInfantryArrives, kInfantryDecision,
                 [&](int round) { return standOfSoldier(action.target, round % kSoldiers); });

    const Point leader = standOfSoldier(action.target, 0);
    if (action.repelled) {
        painter.picture(
            {"battle/white_flag", 1.3f},
            {.at = leader + Point{0, -70}, .scale = overshoot(progress(time, 94, kInfantryDecision))});
        return;
    }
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
    paintDefence(painter, action, time, kTanksArrive - 4, kTanksDecision,
                 [&](int round) { return laneTo(action.target, round % 2).back(20) + kTankOverGround; });
    if (!action.repelled)
        paintBlast(painter, action.target + kAboveGround, time - kTanksDecision + 1, BlastSize::big);
}

}  // namespace reelfront
