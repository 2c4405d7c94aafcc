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
// The wreck is seen once the fireball has turned to smoke around it.
constexpr float kWreckSeen = kCrash + 6;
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

// Where the plane comes down and its pilot lands: in the few open corners of the base that no building
// reaches into, at the top for a target in the upper half, where the result's banner stands at the foot, and
// at the foot for one in the lower half. The wreck lies across the base from the target, so that it is not
// taken for a hit, and turned and sized to fit its corner between the buildings and the bars.
struct Fall {
    Point crashSite;
    bool mirrored;
    float size;     // of the wreck
    Point landing;  // the pilot's feet
};

Fall fallFor(Point target) {
    const bool left = sideOf(target) < 0;
    // The nuke's rocket leaves the top left corner the least room.
    if (target.y < theme::kCentre.y)
        return left ? Fall{{575, 228}, false, 1, {75, 310}} : Fall{{76, 228}, true, 0.85f, {520, 290}};
    // The pilot comes down low on the right edge, where a road between the plots meets it.
    return {left ? Point{625, 1120} : Point{95, 1120}, !left, 1, {665, 765}};
}

// The crash's fireball goes up over the wreck, but a corner under a bar is too tight for it: there it is
// pushed out into the field, so that neither its fire nor its rising smoke reaches under the bars or off the
// screen. It billows out about 90 to either side of where it goes off, 120 up and 85 down.
Point fireballOver(Point crashSite) {
    constexpr Rect kRoom{92, 244, 536, 832};
    const Point over = crashSite + kAboveGround;
    return {std::clamp(over.x, kRoom.x, kRoom.right()), std::clamp(over.y, kRoom.y, kRoom.bottom())};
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
    const Fall fall = fallFor(target);
    const Point crashSite = fall.crashSite;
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
    } else if (time >= kWreckSeen) {
        const float facing = fall.mirrored ? -1 : 1;
        painter.picture({"battle/scorch", 0.8f * fall.size}, {.at = crashSite, .mirrored = fall.mirrored});
        painter.picture({"battle/plane_wreck", fall.size},
                        {.at = crashSite + Point{0, -29} * fall.size, .mirrored = fall.mirrored});
        paintFlame(painter, crashSite + Point{8 * facing, -24} * fall.size, time);
    }
    paintBlast(painter, struck, time - kLost, BlastSize::small);
    paintBlast(painter, fireballOver(crashSite), time - kCrash + 1, BlastSize::medium);

    const float drift = progress(time, kLost + 4, kPlane.defeatEnd);
    const Point hanging{0, -70};  // from the pilot's feet
    painter.picture({"battle/parachute", 1.25f},
                    {.at = mix(struck + Point{0, -30}, fall.landing + hanging, easeOut(drift)),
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
