#include <cmath>

#include "battles/choreography.h"
#include "battles/effects.h"
#include "battles/weapons.h"
#include "stage/easing.h"
#include "ui/compound.h"
#include "ui/theme.h"

namespace reelfront {
namespace {

constexpr float kMissileFall = 14;
constexpr float kLanding = kNukeLanding;
// The cloud stands at its full height a little before the result comes down over it.
constexpr float kCloudRise = kNukeBlast - kNukeLanding - 2;
constexpr Color kAlarm = Color::rgb(0x38100C);

// The siren tints the base red until the flash drowns it.
void paintAlarm(const Painter& painter, float time) {
    if (time >= kLanding) return;
    const float siren = std::abs(std::sin(time * kPi / 12));
    painter.fill(kCanvas.grown(20), kAlarm.faded(progress(time, 1, 8) * mix(0.5f, 0.72f, siren)));
}

// Over in a few ticks, long before the result and the medal come down: a veil over a veil costs a frame.
void paintFlash(const Painter& painter, float sinceLanding) {
    const float light = progress(sinceLanding, -1, 0) * (1 - progress(sinceLanding, 1, 4));
    if (light > 0) painter.fill(kCanvas, theme::kCream.faded(light));
}

void paintMissile(const Painter& painter, Point target, float time) {
    constexpr float kLaunch = kLanding - kMissileFall;
    const auto placeAt = [target](float when) {
        const float fallen = progress(when, kLaunch, kLanding);
        return Point{target.x, mix(-60, target.y - 190, mix(fallen, easeIn(fallen), 0.5f))};
    };
    for (float trailed = kLaunch; trailed < kLanding; trailed += 2) {
        paintPuff(painter, "battle/dust", placeAt(trailed) + Point{0, -160}, time - trailed, 14);
    }
    if (time > kLaunch && time < kLanding) painter.picture({"battle/missile", 1.2f}, {.at = placeAt(time)});
}

// The wave raises a cloud of dust from each plot it passes, which has settled when the result comes. One
// puff to a plot: there is little to spare in a frame.
void paintDust(const Painter& painter, Point target, float sinceLanding) {
    constexpr float kSettled = kNukeBlast - kNukeLanding - 1;
    const float thinned = 1 - progress(sinceLanding, kSettled - 8, kSettled);
    for (const Kind kind : kBaseKinds) {
        const Point away = plotOf(kind) - target;
        const float reach = std::hypot(away.x, away.y);
        const float t = progress(sinceLanding, 2 + 10 * std::min(reach / 800, 1.f), kSettled);
        // The target's own plot is under the fireball.
        if (reach < 1 || t <= 0 || t >= 1) continue;
        painter.picture({"battle/dust", 2.3f},
                        {.at = plotOf(kind) + away * (30 * easeOut(t) / reach) + Point{0, -50 - 24 * t},
                         .scale = mix(0.5f, 1, easeOut(t)),
                         .opacity = 0.85f * thinned});
    }
}

// It rises from the landing until just before the result, and then stands still over the ruins: redrawing
// the medal over a cloud that fades would cost a frame, again and again.
void paintMushroom(const Painter& painter, Point target, float sinceLanding) {
    const float grown = easeOut(progress(sinceLanding, 0, kCloudRise));
    // As it grows it drifts away from the screen's edges, so that all of it is seen.
    const Point ground = mix(target, {std::clamp(target.x, 260.f, 460.f), std::max(target.y, 700.f)}, grown);
    const float height = std::clamp(target.y - 440, 360.f, 440.f) * grown;
    const Painter cloud = painter.posed({.at = ground});
    cloud.clipped({-200, -height, 400, height}).picture({"battle/mushroom_stem"}, {.at = {0, 210 - height}});
    cloud.picture({"battle/mushroom_base"}, {.scale = mix(0.3f, 1, grown)});
    cloud.picture({"battle/mushroom_cap"}, {.at = {0, -height - 40}, .scale = mix(0.35f, 1, grown)});
}

}  // namespace

void paintNuclearStrike(const Painter& painter, Point target, float time) {
    const float sinceLanding = time - kLanding;
    paintAlarm(painter, time);
    if (sinceLanding < 0) paintReticle(painter, target, time, kLanding);
    paintMissile(painter, target, time);
    if (sinceLanding >= 0) {
        // The wave rolls over the base while nothing else covers it, and is gone well before the result.
        const float wave = progress(sinceLanding, 1, 10);
        if (wave < 1) {
            painter.picture({"battle/shockwave"},
                            {.at = target, .scale = mix(0.6f, 1.8f, easeOut(wave)), .opacity = 1 - wave});
        }
        paintDust(painter, target, sinceLanding);
        paintMushroom(painter, target, sinceLanding);
        paintBlast(painter, target, sinceLanding, BlastSize::big);
    }
    paintFlash(painter, sinceLanding);
}

}  // namespace reelfront
