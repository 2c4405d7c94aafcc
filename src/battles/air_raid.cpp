#include "battles/choreography.h"
#include "battles/effects.h"
#include "battles/weapons.h"
#include "stage/easing.h"
#include "ui/compound.h"
#include "ui/theme.h"

namespace reelfront {
namespace {

// The air raid: a first pass down the far side of the base, a turn off screen, and the run at the target.

constexpr float kRunBegins = 30;
constexpr float kBombAway = kPlane.decision - 11;
constexpr float kDecision = kPlane.decision;
constexpr float kLost = kPlane.victoryEnd + 1;
constexpr float kCrash = kLost + 26;
constexpr Point kShadowOffset{60, 110};

// 1 for a target on the right or in the middle, -1 for one on the left.
float sideOf(Point target) {
    return target.x < theme::kCentre.x ? -1 : 1;
}

Point flightPlace(const Action& action, float time) {
    const float side = sideOf(action.target);
    if (time < kRunBegins) {
        const float t = time / kRunBegins;
        return {theme::kCentre.x - side * (60 + 150 * arch(t)), mix(-160, 1460, t)};
    }
    const Point start{theme::kCentre.x - side * 120, 1460};
    // A doomed plane is driven off its line, so that its end is not taken for a hit.
    Point overhead = action.target + (action.repelled ? Point{-200 * side, 0} : Point{0, -110});
    overhead.y = std::max(overhead.y, 400.f);
    const Point run = overhead - start;
    if (time < kDecision) return start + run * ((time - kRunBegins) / (kDecision - kRunBegins));
    // It keeps its speed at first, then opens the throttle.
    const float after = time - kDecision;
    return overhead + run * (after / (kDecision - kRunBegins)) + Point{0, -1.4f * after * after};
}

void paintPlane(const Painter& painter, Point at, float heading, float altitude) {
    const float scale = mix(0.6f, 1, altitude);
    painter.picture({"battle/plane_shadow", 0.8f}, {.at = at + kShadowOffset * altitude, .turn = heading});
    painter.picture({"battle/plane", 1.15f}, {.at = at, .scale = scale, .turn = heading});
}

bool flakFacesLeft(const Action& action, float time) {
    return flightPlace(action, std::min(time + 6, kDecision)).x < plotOf(Kind::aaguns).x;
}

// In an open corner of the base across it from the target, so that the wreck is not taken for a hit and lies
// on no building: at the top for a target in the upper half, where the result's banner stands at the foot,
// and at the foot for one in the lower half.
Point crashSiteFor(Point target) {
    return {theme::kCentre.x - 290 * sideOf(target), target.y < theme::kCentre.y ? 245.f : 1120};
}

// The pilot comes down on the road along the same edge, halfway up the base.
Point landingFor(Point target) {
    return {crashSiteFor(target).x, 650};
}

void paintFlak(const Painter& painter, const Action& action, float time) {
    constexpr float kFlight = 4;

    for (float fired = 4; fired < kDecision - 2; fired += 3) {
        const Point burst = flightPlace(action, fired + kFlight + 2) + stray(fired, 105);
        if (!kCanvas.contains(burst)) continue;
        const Point muzzle = plotOf(Kind::aaguns) + Point{flakFacesLeft(action, fired) ? -65.f : 65, -125};
        paintShot(painter, {"battle/tracer_enemy", muzzle, burst, kFlight}, time - fired);
        paintPuff(painter, "battle/flak", burst, time - fired - kFlight, 13);
    }
}

void paintShootDown(const Painter& painter, const Action& action, float time) {
    const Point target = action.target;
    const Point struck = flightPlace(action, kDecision);
    const Point crashSite = crashSiteFor(target);
    const auto placeAt = [&](float when) {
        const float t = progress(when, kLost, kCrash);
        return mix(struck, crashSite, easeIn(t)) + Point{0, -90 * arch(t)};
    };
    for (float trailed = kLost; trailed < kCrash; trailed += 2) {
        paintPuff(painter, "battle/smoke", placeAt(trailed), time - trailed, 16);
    }
    if (time < kCrash) {
        const float t = progress(time, kLost, kCrash);
        paintPlane(painter, placeAt(time), -sideOf(target) * 520 * easeIn(t), 1 - t);
        paintFlame(painter, placeAt(time) + Point{0, 20}, time);
    } else {
        painter.picture({"battle/scorch"}, {.at = crashSite});
        painter.picture({"battle/plane_wreck", 1.25f}, {.at = crashSite + Point{0, -36}});
        paintFlame(painter, crashSite + Point{10, -30}, time);
    }
    paintBlast(painter, struck, time - kLost, BlastSize::small);
    paintBlast(painter, crashSite + kAboveGround, time - kCrash + 1, BlastSize::medium);

    const float drift = progress(time, kLost + 4, kPlane.defeatEnd);
    const Point hanging{0, -70};  // from the pilot's feet
    painter.picture({"battle/parachute", 1.25f},
                    {.at = mix(struck + Point{0, -30}, landingFor(target) + hanging, easeOut(drift)),
                     .scale = overshoot(progress(drift, 0, 0.2f)),
                     .turn = 14 * wobble(drift, 1, 2)});
}

}  // namespace

Pose plotInAirRaid(const Action& action, Kind kind, float time) {
    if (!action.defenders.contains(kind)) return {};
    return {.mirrored = flakFacesLeft(action, time)};
}

void paintAirRaid(const Painter& painter, const Action& action, float time) {
    paintReticle(painter, action.target, time, kDecision);
    if (time >= kLost) {
        paintShootDown(painter, action, time);
        return;
    }
    if (!action.repelled) {
        const Point impact = action.target + kAboveGround;
        const float fallen = progress(time, kBombAway, kDecision);
        if (fallen > 0 && fallen < 1) {
            const Point released = flightPlace(action, kBombAway) + Point{0, 60};
            painter.picture({"battle/bomb", 1.5f},
                            {.at = mix(released, impact, fallen), .scale = mix(1, 0.6f, fallen)});
        }
        paintBlast(painter, impact, time - kDecision, BlastSize::big);
        paintBlast(painter, impact + Point{-60, 30}, time - kDecision - 8, BlastSize::small);
        paintBlast(painter, impact + Point{64, 10}, time - kDecision - 14, BlastSize::small);
    }
    const Point at = flightPlace(action, time);
    paintPlane(painter, at, degreesOf(flightPlace(action, time + 0.01f) - at) + 90, 1);
    if (action.defenders.contains(Kind::aaguns)) paintFlak(painter, action, time);
}

}  // namespace reelfront
