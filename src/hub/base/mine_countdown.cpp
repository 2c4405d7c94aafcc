/*
 * Shows a timer as minutes and seconds and, when it runs out, marks the mine's cash as ready. The
 * owner drives it through poll(), whichever screen is up, and the node hides itself where the
 * reading has no use.
 */
#include "hub/base/mine_countdown.h"

#include <algorithm>

#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kMineSeconds = 18'000;

}  // namespace

MineCountdown::MineCountdown(Hub& hub)
    : Node("mineTimer0"), hub_(hub), mineTimer_(hub.platform().clock, kMineSeconds) {
    at({622, 172});
    // This governs the display alone: the timer goes on counting while the node is hidden.
    shownWhile([this] {
        return hub_.timeline().frame() == frameOf(ScreenId::base) && hub_.state().owns(Kind::mine) &&
               mineTimer_.secondsLeft() > 0;
    });
    ui::frame(*this, "ui/well", {-16, 0}, {196, 60});
    ui::picture(*this, "icon/mine", {-76, -2}, 0.72f);
    const TextStyle digits = theme::bold(28, theme::kGold);
    txtMins2_ = &ui::label(*this, "", digits.aligned(Align::right), {22, 0}, "txtMins2");
    ui::label(*this, ":", digits, {27, 0});
    txtSecs2_ = &ui::label(*this, "", digits.aligned(Align::left), {32, 0}, "txtSecs2");

    // The handlers are in place before restart() sets the timer going.
    mineTimer_.onSecond = [this] { onMineTimer(); };
    mineTimer_.onComplete = [this] { onMineComplete(); };
    restart();
}

// From 18'000 seconds the first reading is 17'999, shown as 299:59. The max keeps the reading from
// falling below zero.
void MineCountdown::restart() {
    mineTimer_.restart();
    // Its first reading, ahead of its first second: the full count, 300:00, is not a reading it makes.
    show(std::max(0, mineTimer_.secondsLeft() - 1));
}

void MineCountdown::onMineTimer() {
    show(mineTimer_.secondsLeft());
}

void MineCountdown::show(int secondsLeft) {
    txtMins2_->setText(twoDigits(secondsLeft / 60));
    txtSecs2_->setText(twoDigits(secondsLeft % 60));
}

// The flag is set even without a mine, but the bubble is offered only to a player who owns one.
// The count does not start again from here.
void MineCountdown::onMineComplete() {
    hub_.state().mineCashReady = true;
    if (hub_.state().owns(Kind::mine)) hub_.offerMineCash();
}

}  // namespace reelfront
