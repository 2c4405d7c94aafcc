// The fire and smoke that all battles share. `since` is the time since the effect began; before that, and
// once it is over, nothing is drawn.
#pragma once

#include "stage/painter.h"

namespace reelfront {

// From a plot's middle to the middle of what stands on it.
inline constexpr Point kAboveGround{0, -40};

// How a round misses its mark by `distance`. Rounds fired one after another go off in well-spread directions.
Point stray(float firedAt, float distance);

enum class BlastSize { small, medium, big };

void paintBlast(const Painter& painter, Point at, float since, BlastSize size);

struct Shot {
    const char* art;
    Point from;
    Point to;
    float flight;   // ticks
    float lob = 0;  // the height of its arc
};

// The flash at the muzzle, the projectile, and a spark where it lands.
void paintShot(const Painter& painter, const Shot& shot, float since);

// A puff that swells and thins out over `life` ticks.
void paintPuff(const Painter& painter, const char* art, Point at, float since, float life);

void paintFlame(const Painter& painter, Point foot, float time);

// The target burns, and if it fell, our flag goes up over its ruins.
void paintTriumph(const Painter& painter, Point target, float since, bool fell);

// Closes in on the target, and stays there until `until`.
void paintReticle(const Painter& painter, Point target, float time, float until);

}  // namespace reelfront
