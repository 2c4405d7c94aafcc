#include "ui/cash_bar.h"

#include <cstdlib>

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr float kCalloutTicks = 42;

}  // namespace

CashBar::CashBar(const GameState& state) : Node("cashBar"), state_(state), shown_(state.cash) {
    const Motion swell = [this](Moment moment) {
        return Pose{.scale = change_ > 0 ? 1 + 0.16f * arch(progress(sinceChange(moment), 0, 8)) : 1};
    };
    ui::frame(*this, "ui/well", {226, kPurse.y}, {380, 72});
    ui::picture(*this, "icon/cash", kPurse, 1.15f).moving(swell);
    cashTxt_ = &ui::label(*this, formatCash(shown_), theme::bold(38, theme::kGold).fitted(296),
                          {252, kPurse.y}, "cashTxt");
    cashTxt_->moving(swell);
    add<Drawing>([this](const Painter& painter, Moment moment) { paintChange(painter, moment); });
}

void CashBar::textup() {
    if (state_.cash == shown_) return;
    change_ = std::int64_t{state_.cash} - shown_;
    changedAt_ = age();
    shown_ = state_.cash;
    cashTxt_->setText(formatCash(shown_));
}

void CashBar::textupNextTick() {
    cashTxt_->nextTick("textup", [this] { textup(); });
}

void CashBar::paintChange(const Painter& painter, Moment moment) const {
    if (change_ == 0) return;
    const float time = sinceChange(moment);
    const std::string sum = formatNumbers(static_cast<double>(std::abs(change_)), true);
    painter.text((change_ > 0 ? "+$" : "-$") + sum,
                 theme::figures(36, change_ > 0 ? theme::kLeaf : theme::kEmber),
                 {.at = {252, mix(104, 124, easeOut(progress(time, 0, 10)))},
                  .opacity = 1 - progress(time, kCalloutTicks - 8, kCalloutTicks)});
}

void ui::plusCashButton(Node& parent, Game& game) {
    button(parent, "plusCashBtn", {462, CashBar::kPurse.y}, {{76, 76}, Tone::olive, "icon/plus"})
        .onTap([&game] { game.openCashStore1(); });
}

}  // namespace reelfront
