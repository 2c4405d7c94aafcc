#include "hub/room/reel_strip.h"

#include <cmath>

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

enum LampLook { kLit = 1, kGreyed };

constexpr Rect kWindow = Rect::around(kReelCentre, {320, 360});
constexpr float kPitch = 264;
constexpr float kLampRowY = 811;
// Across the machine's front, over the grilles on either side, so that the lamps can stand apart.
constexpr Size kLampPanel{404, 92};
constexpr float kLampGap = 130;
constexpr Color kNameOff = Color::rgb(0xA9B8C4);  // 6:1 on the panel
constexpr Point kStamp{-28, 34};
constexpr Point kCashPile{74, -18};
constexpr KindSet kDefenders{Kind::infantry, Kind::tanks, Kind::guns, Kind::aaguns};

// Clockwise from the bottom left, where the room's picture has its sockets.
constexpr Point kBulbs[] = {{168, 752}, {168, 696}, {168, 640}, {168, 584}, {168, 528},
                            {168, 472}, {168, 416}, {168, 360}, {223, 360}, {278, 360},
                            {442, 360}, {497, 360}, {552, 360}, {552, 416}, {552, 472},
                            {552, 528}, {552, 584}, {552, 640}, {552, 696}, {552, 752}};

void paintBulbs(const Painter& painter, StripPose::Lights lights, int tick) {
    if (lights == StripPose::Lights::off) return;
    int bulb = 0;
    for (const Point at : kBulbs) {
        const bool lit =
            lights == StripPose::Lights::chasing ? (tick / 2 + 3 * bulb) % 4 == 0 : tick / 5 % 2 == 0;
        if (lit) painter.picture({"room/bulb"}, {.at = at});
        ++bulb;
    }
}

}  // namespace

float bounceAfterStop(float ticks) {
    return 0.34f * wobble(ticks, 12, 1.5f);
}

ReelStrip::ReelStrip(const GameState& state, std::function<StripPose(Moment)> pose)
    : pose_(std::move(pose)),
      lampPanel_(ui::frame(*this, "ui/card", {360, kLampRowY}, kLampPanel)),
      noAttack_(
          addLamp("noAttack", "room/lamp_attack", "Attack", 360 - kLampGap, state.ownsAny(kAttackUnits))),
      noThief_(addLamp("noThief", "room/lamp_thief", "Steal", 360 + kLampGap, state.owns(Kind::thief))) {
    addLamp("noDefend", "room/lamp_defend", "Defend", 360, state.ownsAny(kDefenders));
}

// Each lamp over its name, on one panel, as on a console.
Clip& ReelStrip::addLamp(std::string name, const std::string& art, std::string_view says, float x, bool lit) {
    Clip& lamp = add<Clip>(std::move(name), kGreyed);
    lamp.at({x, kLampRowY});
    constexpr Point kBulb{0, -15};
    constexpr float kBulbScale = 0.82f;
    ui::picture(lamp.during(kLit), art, kBulb, kBulbScale);
    ui::picture(lamp.during(kGreyed), art + "_off", kBulb, kBulbScale);
    // The name of a lamp that is off is dimmed with it.
    ui::label(lamp.during(kLit), says, theme::heading(32), {0, 29});
    ui::label(lamp.during(kGreyed), says, theme::heading(32, kNameOff), {0, 29});
    lamp.gotoAndStop(lit ? kLit : kGreyed);
    return lamp;
}

void ReelStrip::paint(const Painter& painter, Moment moment) const {
    eachCell(painter, moment, [this](const Painter& cell, const Painter& symbol, ReelOutcome outcome, bool) {
        cell.fill(Rect::around({0, kPitch / 2}, {kWindow.width, 4}), theme::kNight.faded(0.35f));
        paintArt(symbol, outcome);
    });
    // Dimmed behind the glass as it empties, so that it looks switched off rather than blank.
    if (const float fade = fade_ ? fade_(moment) : 0; fade > 0) {
        painter.fill(kWindow, theme::kNight.faded(0.5f * fade));
    }
    paintBulbs(painter, pose_(moment).lights, age());
    painter.picture({"room/reel_glass"}, {.at = kReelCentre});
    const bool lifted = wordsLifted_ && wordsLifted_();
    eachCell(painter, moment,
             [this, lifted](const Painter&, const Painter& symbol, ReelOutcome outcome, bool onLine) {
                 if (!lifted || !onLine) paintWordsOf(symbol, outcome);
             });
}

void ReelStrip::paintWords(const Painter& painter, Moment moment) const {
    eachCell(painter, moment,
             [this](const Painter&, const Painter& symbol, ReelOutcome outcome, bool onLine) {
                 if (onLine) paintWordsOf(symbol, outcome);
             });
}

void ReelStrip::eachCell(const Painter& painter, Moment moment, const CellPainter& paintCell) const {
    const StripPose pose = pose_(moment);
    const Painter window = painter.clipped(kWindow);
    const int symbols = static_cast<int>(kStrip.size());
    const int nearest = static_cast<int>(std::lround(pose.place));
    const float shown = fade_ ? 1 - fade_(moment) : 1;
    for (int place = nearest - 1; place <= nearest + 1; ++place) {
        const float offLine = pose.place - static_cast<float>(place);
        const Painter cell = window.posed({.at = kReelCentre + Point{0, offLine * kPitch}});
        // The neighbours fade, or the sum above would be read as the prize.
        paintCell(cell,
                  cell.posed({.scale = place == nearest ? pose.swell : 1,
                              .opacity = shown * mix(1, 0.22f, progress(std::abs(offLine), 0.5f, 1))}),
                  kStrip[static_cast<std::size_t>((place + symbols) % symbols)], place == nearest);
    }
}

bool ReelStrip::greyed(ReelOutcome outcome) const {
    return (outcome == ReelOutcome::attack && noAttack_.frame() == kGreyed) ||
           (outcome == ReelOutcome::steal && noThief_.frame() == kGreyed);
}

void ReelStrip::paintArt(const Painter& painter, ReelOutcome outcome) const {
    const bool off = greyed(outcome);
    painter.picture({std::string(kReelSymbols[outcome].art) + (off ? "_off" : ""), 1.3f}, {.at = {0, -26}});
    if (off) painter.picture({"reel/cash2", 0.6f}, {.at = kCashPile});
}

void ReelStrip::paintWordsOf(const Painter& painter, ReelOutcome outcome) const {
    const ReelSymbol& symbol = kReelSymbols[outcome];
    const bool off = greyed(outcome);
    const bool paysCash = off || symbol.caption.empty();
    // Edged in the paper's colour, which shows only where coins fly behind it.
    TextStyle style = theme::stamped(62, paysCash ? theme::kDarkOlive : theme::kDarkRust);
    style.outline = theme::kCream;
    painter.text(paysCash ? formatCash(symbol.cash) : std::string(symbol.caption), style, {.at = {0, 94}});
    // What it pays, since the lamp below already says what is missing. It stays within its own symbol, clear
    // of the neighbour that shows at the window's edge.
    if (off) painter.text("Cash instead", theme::heading(44), {.at = kStamp, .turn = -8});
}

void ReelStrip::paintEverySymbol(const Painter& painter) const {
    for (const ReelOutcome outcome : kStrip) {
        paintArt(painter, outcome);
        paintWordsOf(painter, outcome);
    }
}

}  // namespace reelfront
