#include "ui/cash_bar.h"

#include <algorithm>
#include <cstdlib>

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr float kCalloutTicks = 42;
constexpr float kLeavingTicks = 8;

}  // namespace

CashBar::CashBar(const GameState& state) : Node("cashBar"), state_(state), shown_(state.cash) {
    const Motion swell = [this](Moment moment) {
        return Pose{.scale = change_ > 0 ? 1 + 0.16f * arch(progress(sinceChange(moment), 0, 8)) : 1};
    };
    // Under the well, which the change drops out of and goes back into.
    add<Drawing>([this](const Painter& painter, Moment moment) { paintChange(painter, moment); });
    ui::frame(*this, "ui/well", {226, kPurse.y}, {380, 72});
    ui::picture(*this, "icon/cash", kPurse, 1.15f).moving(swell);
    cashTxt_ = &ui::label(*this, formatCash(shown_), theme::bold(38, theme::kGold).fitted(296),
                          {252, kPurse.y}, "cashTxt");
    cashTxt_->moving(swell);
}

void CashBar::textup() {
    if (state_.cash == shown_) return;
    change_ = std::int64_t{state_.cash} - shown_;
    changedAt_ = age();
    leavesAt_ = kCalloutTicks - kLeavingTicks;
    shown_ = state_.cash;
    cashTxt_->setText(formatCash(shown_));
}

void CashBar::textupNextTick() {
    cashTxt_->nextTick("textup", [this] { textup(); });
}

void CashBar::withdrawChange() {
    leavesAt_ = std::min(leavesAt_, static_cast<float>(age() - changedAt_));
}

void CashBar::paintChange(const Painter& painter, Moment moment) const {
    const float time = sinceChange(moment);
    if (change_ == 0 || time >= leavesAt_ + kLeavingTicks) return;
    const std::string sum = formatNumbers(static_cast<double>(std::abs(change_)), true);
    // It never fades, which would let it sink into a bright backdrop: it rests in the gap above whatever
    // stands under the bar, and then goes back up behind the well, from wherever it was when sent.
    const float drop = std::min(easeOut(progress(time, 0, 10)),
                                1 - easeIn(progress(time, leavesAt_, leavesAt_ + kLeavingTicks)));
    painter.text((change_ > 0 ? "+$" : "-$") + sum,
                 theme::figures(36, change_ > 0 ? theme::kLeaf : theme::kEmber),
                 {.at = {252, mix(kPurse.y, 114, drop)}});
}

void ui::plusCashButton(Node& parent, Game& game) {
    button(parent, "plusCashBtn", {462, CashBar::kPurse.y}, {{76, 76}, Tone::olive, "icon/plus"})
        .onTap([&game] { game.openCashStore1(); });
}

}  // namespace reelfront
