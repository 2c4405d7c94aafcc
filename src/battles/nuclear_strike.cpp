#include "battles/choreography.h"
#include "battles/effects.h"
#include "battles/weapons.h"
#include "stage/easing.h"
#include "ui/theme.h"

namespace reelfront {
namespace {

constexpr float kMissileFall = 26;
// The missile lands two ticks before the strike, so that its flash is spent when the result and the medal
// come down over the cloud: two full-screen veils at once would cost a phone its frame.
constexpr float kLanding = -2;
constexpr Color kAlarm = Color::rgb(0x38100C);

void paintFlash(const Painter& painter, float sinceBlast) {
    const float light =
        progress(sinceBlast, kLanding - 1, kLanding) * (1 - progress(sinceBlast, kLanding + 1, 1));
    if (light > 0) painter.fill(kCanvas, theme::kCream.faded(light));
}

void paintMushroom(const Painter& painter, Point target, float since) {
    const float grown = easeOut(progress(since, 0, 34));
    const float opacity = 1 - progress(since, 50, kNukeEnd - kNukeBlast - 1);
    // As it grows it drifts away from the screen's edges, so that all of it is seen.
    const Point ground = mix(target, {std::clamp(target.x, 260.f, 460.f), std::max(target.y, 700.f)}, grown);
    const float height = std::clamp(target.y - 440, 360.f, 440.f) * grown;
    const Painter cloud = painter.posed({.at = ground, .opacity = opacity});
    cloud.clipped({-200, -height, 400, height}).picture({"battle/mushroom_stem"}, {.at = {0, 210 - height}});
    cloud.picture({"battle/mushroom_base"}, {.scale = mix(0.3f, 1, grown)});
    cloud.picture({"battle/mushroom_cap"}, {.at = {0, -height - 40}, .scale = mix(0.35f, 1, grown)});
}

}  // namespace

void paintNuclearStrike(const Painter& painter, Point target, float sinceBlast) {
    if (sinceBlast < 0) {
        const float time = sinceBlast + kNukeBlast;
        const float siren = std::abs(std::sin(time * kPi / 12));
        painter.fill(kCanvas.grown(20), kAlarm.faded(progress(time, 1, 8) * mix(0.5f, 0.72f, siren)));

        paintReticle(painter, target, time, kNukeBlast);
        const float launch = kLanding - kMissileFall;
        const auto placeAt = [target, launch](float when) {
            const float fallen = progress(when, launch, kLanding);
            return Point{target.x, mix(-60, target.y - 190, mix(fallen, easeIn(fallen), 0.5f))};
        };
        for (float trailed = launch; trailed < kLanding; trailed += 2) {
            paintPuff(painter, "battle/dust", placeAt(trailed) + Point{0, -160}, sinceBlast - trailed, 14);
        }
        if (sinceBlast > launch && sinceBlast < kLanding)
            painter.picture({"battle/missile", 1.2f}, {.at = placeAt(sinceBlast)});
    } else {
        // Brief and close to the blast: the medal's veil soon hides it, and a wide one costs a frame.
        const float wave = progress(sinceBlast, 0, 8);
        if (wave < 1) {
            painter.picture({"battle/shockwave"},
                            {.at = target, .scale = mix(0.6f, 1.3f, easeOut(wave)), .opacity = 1 - wave});
        }
        paintMushroom(painter, target, sinceBlast);
    }
    paintFlash(painter, sinceBlast);
}

}  // namespace reelfront
