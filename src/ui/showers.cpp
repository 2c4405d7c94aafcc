/*
 * Works out the place of each piece anew at every paint from its number and the time, so no list
 * of moving pieces is kept. A clip supplies the time from its playhead, while the glory goes by
 * the age of its node and so opens just once.
 */
#include "ui/showers.h"

#include <array>

#include "stage/easing.h"
#include "stage/shapes.h"
#include "ui/cash_bar.h"

namespace reelfront {
namespace {

constexpr std::array kTurningCoin{"fx/coin1", "fx/coin2", "fx/coin3", "fx/coin4"};

// Every fourth piece, counting from 0, is a note: 9 out of 36.
bool isNote(Treasure treasure, int piece) {
    return treasure == Treasure::coinsAndNotes && piece % 4 == 0;
}

const char* artOf(Treasure treasure, int piece, float t) {
    if (treasure == Treasure::spinTokens) return "fx/spin_token";
    if (isNote(treasure, piece)) return "fx/note";
    // The time moves a coin on by ten pictures over the shower, two and a half turns, and the
    // piece number keeps neighbours out of step.
    return kTurningCoin[static_cast<std::size_t>(static_cast<float>(piece) + t * 10) % kTurningCoin.size()];
}

}  // namespace

void paintShower(const Painter& painter, const Shower& shower, float t) {
    for (int piece = 0; piece < shower.pieces; ++piece) {
        const float start = 0.15f * scatter(piece, 0);
        const float arrival = mix(0.8f, 1, scatter(piece, 1));
        // Pieces leave and land at different moments, and each is drawn only while it is in
        // flight.
        if (t <= start || t >= arrival) continue;
        // Each piece gets its own sector, 10 degrees wide for 36 pieces, and a scattered place in
        // it, so the burst is uneven but leaves no side bare.
        const float angle =
            360 * (static_cast<float>(piece) + scatter(piece, 2)) / static_cast<float>(shower.pieces);
        const float distance = shower.reach * mix(0.35f, 1, scatter(piece, 3));
        const Point flung = shower.from + direction(angle) * (distance * easeOut(progress(t, start, 0.6f)));
        // The pull towards the goal starts at 0.45, before the burst ends at 0.6, so pieces bend
        // round without a halt.
        painter.picture({artOf(shower.treasure, piece, t)},
                        {.at = mix(flung, shower.to, easeIn(progress(t, 0.45f, arrival))),
                         .turn = isNote(shower.treasure, piece) ? angle + 200 * t : 0});
    }
}

void ShowerClip::paint(const Painter& painter, Moment moment) const {
    paintShower(painter, shower_, progress(playhead(moment), 1, static_cast<float>(frames())));
}

ShowerClip& ui::cashShower(Node& parent, std::string name) {
    return parent.add<ShowerClip>(std::move(name), 28,
                                  Shower{Treasure::coinsAndNotes, 36, 320, theme::kCentre, CashBar::kPurse});
}

Node& ui::glory(Node& parent, Point at, float scale) {
    constexpr int kSparkles = 9;
    const auto paint = [scale](const Painter& painter, Moment moment) {
        painter.picture({"fx/rays", scale});
        for (int i = 0; i < kSparkles; ++i) {
            const float out = easeOut(progress(moment.age, 0, 14 + 10 * scatter(i, 0)));
            const Point way = direction(360.f / kSparkles * (static_cast<float>(i) + scatter(i, 1)));
            painter.picture({"fx/sparkle"},
                            {.at = Point{way.x, way.y * 0.62f} * (scale * out * mix(200, 270, scatter(i, 2))),
                             .scale = out * mix(0.6f, 1, scatter(i, 3))});
        }
    };
    return parent.add<Drawing>(paint).at(at);
}

}  // namespace reelfront
