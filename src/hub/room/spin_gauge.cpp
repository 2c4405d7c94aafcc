/*
 * Shows the spins left as a figure and a bar, with the clip's frame holding the level that the bar
 * slides to.
 */
#include "hub/room/spin_gauge.h"

#include "stage/easing.h"
#include "ui/showers.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr Size kBar{338, 44};

}  // namespace

SpinGauge::SpinGauge(const GameState& state) : Clip("spinbubble", kFullSpins + 1), state_(state) {
    at(kSpinGaugePlace);
    ui::picture(*this, "fx/spin_token", {-kBar.width / 2 - 24, 0}, 0.85f);
    spinsTxt_ = &ui::label(add("bubbley"), "", theme::figures(34).fitted(270), {}, "spinsTxt");
    spinup1();
    // So that the bar starts settled instead of draining from the full level that frame 1 stands
    // for.
    formerLevel_ = level();
}

void SpinGauge::spinup1() {
    spinsTxt_->setText(std::to_string(state_.spins) + '/' + std::to_string(kFullSpins));
    // Below zero only the figure changes.
    if (state_.spins < 0) return;
    // Taken before the frame moves, because level() reads the frame.
    formerLevel_ = level();
    changedAt_ = age();
    // No spins gives the last frame; a surplus stays on frame 1.
    gotoAndStop(frames() - std::min(state_.spins, kFullSpins));
}

void SpinGauge::spinupNextTick() {
    nextTick("spinup1", [this] { spinup1(); });
}

float SpinGauge::level() const {
    return static_cast<float>(frames() - frame()) / kFullSpins;
}

void SpinGauge::paint(const Painter& painter, Moment moment) const {
    const float settled = easeOut(progress(moment.age - static_cast<float>(changedAt_), 0, 10));
    Rect filled = Rect::around({}, kBar);
    filled.width *= mix(formerLevel_, level(), settled);
    painter.clipped(filled).picture({"room/gauge_fill"});
}

}  // namespace reelfront
