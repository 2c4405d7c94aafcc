/*
 * Paints effects as pure functions of the time passed in. Blasts, shots and puffs divide it by
 * their length to get a fraction that sets picture, place, size or opacity. Nothing is kept
 * between calls, so the caller repaints an effect in each frame with its new time.
 */
#include "battles/effects.h"

#include <string>

#include "stage/easing.h"

namespace reelfront {

Point stray(float firedAt, float distance) {
    constexpr float kGoldenAngle = 137.5f;
    // The angle depends on the firing time alone, so a round keeps its course from frame to frame.
    // Rounds fired at 0, 1 and 2 go off at 0, 137.5 and 275 degrees.
    return direction(kGoldenAngle * firedAt) * distance;
}

void paintBlast(const Painter& painter, Point at, float since, BlastSize size) {
    constexpr float kStages = 6;
    const bool big = size == BlastSize::big;
    const float t = since / (big ? 20 : 13);
    const float scale = big ? 1.25f : size == BlastSize::medium ? 0.8f : 0.5f;
    if (t < 0 || t >= 1) return;
    // The return above keeps t below 1 and so the number within 1 to 6: a big blast at tick 10 has
    // t = 0.5 and shows blast4.
    painter.picture({"battle/blast" + std::to_string(static_cast<int>(t * kStages) + 1), scale},
                    {.at = at + Point{0, -30 * t}});

    constexpr int kPieces = 9;
    for (int piece = 0; big && piece < kPieces; ++piece) {
        const Point landing{mix(-210, 210, scatter(piece, 0)), mix(-20, 110, scatter(piece, 1))};
        const Point height{0, -mix(90, 220, scatter(piece, 2)) * arch(t)};
        painter.picture({"battle/debris"}, {.at = at + landing * t + height, .turn = 600 * t});
    }
}

void paintShot(const Painter& painter, const Shot& shot, float since) {
    constexpr float kFlash = 2;
    if (since < 0) return;
    const float flashSize = shot.lob > 0 ? 1.4f : 0.7f;
    if (since < kFlash) painter.picture({"battle/muzzle", flashSize}, {.at = shot.from});

    const auto placeAt = [&shot](float t) {
        return mix(shot.from, shot.to, t) + Point{0, -shot.lob * arch(t)};
    };
    // With a flight of 9, the projectile is drawn until tick 9 and the spark from 9 until 11.
    const float t = since / shot.flight;
    if (t < 1) {
        // The turn comes from looking a hundredth of the flight ahead, so that the nose follows
        // the arc.
        painter.picture({shot.art, 1.5f},
                        {.at = placeAt(t), .turn = degreesOf(placeAt(t + 0.01f) - placeAt(t))});
    } else if (since < shot.flight + kFlash) {
        painter.picture({"battle/muzzle", 0.7f}, {.at = shot.to});
    }
}

void paintPuff(const Painter& painter, const char* art, Point at, float since, float life) {
    const float t = since / life;
    if (t < 0 || t >= 1) return;
    painter.picture(
        {art}, {.at = at + Point{0, -16 * t}, .scale = mix(0.35f, 1, easeOut(t)), .opacity = 1 - easeIn(t)});
}

void paintFlame(const Painter& painter, Point foot, float time) {
    painter.picture({static_cast<int>(time / 3) % 2 == 0 ? "battle/flame1" : "battle/flame2"},
                    {.at = foot + Point{0, -38}});
}

void paintTriumph(const Painter& painter, Point target, float since, bool fell) {
    if (since < 4) return;
    paintFlame(painter, target + Point{-52, -6}, since);
    // Three ticks ahead is one picture ahead, so the two flames never show the same one together.
    paintFlame(painter, target + Point{60, 10}, since + 3);
    if (!fell) return;
    painter.posed({.at = target + Point{0, -10}, .scale = overshoot(progress(since, 14, 22))})
        .picture({"icon/flag", 1.7f}, {.at = {30, -56}});
}

void paintReticle(const Painter& painter, Point target, float time, float until) {
    if (time >= until) return;
    painter.picture({"battle/reticle"},
                    {.at = target + kAboveGround, .scale = mix(2, 1, easeOut(progress(time, 1, 12)))});
}

}  // namespace reelfront
