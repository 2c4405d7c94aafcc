/*
 * Draws a single moment of the film from its time alone and keeps nothing between calls, so
 * moments can be painted in any order. paintTrailer lays down the backdrop and the logo, chooses
 * one of three acts and gives it a clock that starts again at zero. The act's slogan and a bar for
 * the time gone by go on top.
 */
#include "app/trailer.h"

#include "battles/effects.h"
#include "stage/easing.h"
#include "ui/compound.h"
#include "ui/showers.h"

namespace reelfront {
namespace {

// The acts begin at 0, 38 and 76. The third runs on to kTrailerTicks, which gives it 74 ticks, so
// its cues may lie beyond kAct.
constexpr float kAct = 38;
constexpr Point kCentreStage{360, 860};

// A subject springs up, and shrinks away at the end of its act.
Painter enter(const Painter& painter, Point at, float time) {
    return painter.posed(
        {.at = at, .scale = overshoot(progress(time, 0, 8)) - easeIn(progress(time, kAct - 5, kAct))});
}

void paintSpinAct(const Painter& painter, float time) {
    enter(painter, kCentreStage, time).picture({"reel/cash5", 2.2f});
    paintShower(painter, {Treasure::coinsAndNotes, 40, 380, kCentreStage, {360, 1400}},
                progress(time, 4, kAct));
}

void paintBuildAct(const Painter& painter, float time) {
    constexpr std::array kKinds{Kind::powerplant, Kind::barracks, Kind::nuke, Kind::warfactory};
    constexpr std::array<Point, 4> kPlaces{{{360, 760}, {160, 870}, {560, 870}, {360, 980}}};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        // The outer pose sets the place and a start 4 ticks after the building before, so the
        // fourth springs up at 12. enter adds the shrinking that all four share.
        enter(painter.posed(
                  {.at = kPlaces[i], .scale = overshoot(progress(time - 4 * static_cast<float>(i), 0, 8))}),
              {}, time)
            .picture(buildingPicture(kKinds[i], Side::ours, SlotLook::intact, 1.2f));
    }
}

void paintConquerAct(const Painter& painter, float time) {
    // The shell is fired 6 ticks before this, at 18, after the tank has stopped at 16. The ruins
    // come in at 27, under the blast.
    constexpr float kHit = 24;
    const Point enemy{550, 810};
    const Point tank{mix(-160, 190, easeOut(progress(time, 0, 16))), 970};
    painter.picture(
        buildingPicture(Kind::silo, Side::enemy, time < kHit + 3 ? SlotLook::intact : SlotLook::ruins, 1.2f),
        {.at = enemy, .scale = overshoot(progress(time, 0, 8))});
    painter.picture({"battle/tank", 1.7f}, {.at = tank});
    paintShot(painter, {"battle/shell", tank + Point{132, -80}, enemy, 6, 30}, time - kHit + 6);
    paintBlast(painter, enemy, time - kHit, BlastSize::big);
    painter.picture({"battle/plane"}, {.at = {mix(-200, 920, progress(time, 28, 62)), 660}, .turn = 90});
    for (int soldier = 0; soldier < 3; ++soldier) {
        const float number = static_cast<float>(soldier);
        const float joined = progress(time, 36 + 3 * number, 44 + 3 * number);
        painter.picture({"battle/soldier_cheer", 1.5f},
                        {.at = {400 + 110 * number, 1040 - 24 * std::abs(std::sin(time / 3 + number))},
                         .scale = overshoot(joined)});
    }
}

}  // namespace

void paintTrailer(const Painter& painter, float time) {
    painter.picture({"scene/trailer"}, {.at = theme::kCentre});
    painter.picture({"title/logo"}, {.at = {360, mix(-160, 290, overshoot(progress(time, -2, 12)))}});

    constexpr std::array kSlogans{"Spin to win!", "Build your base!", "Conquer the world!"};
    // From tick 114 on the division gives 3, one past the last slogan, so the limit holds the act
    // at 2.
    const auto act = std::min(static_cast<std::size_t>(time / kAct), kSlogans.size() - 1);
    const float inAct = time - kAct * static_cast<float>(act);
    if (act == 0) paintSpinAct(painter, inAct);
    if (act == 1) paintBuildAct(painter, inAct);
    if (act == 2) paintConquerAct(painter, inAct);
    painter.text(kSlogans[act], theme::heading(92),
                 {.at = {360, 530}, .scale = overshoot(progress(inAct, 0, 7))});

    Rect bar{0, kCanvas.height - 14, kCanvas.width, 14};
    painter.fill(bar, theme::kNight);
    bar.width *= time / kTrailerTicks;
    painter.fill(bar, theme::kGold);
}

}  // namespace reelfront
