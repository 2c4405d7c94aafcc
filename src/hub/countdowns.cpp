/*
 * Runs two countdowns against the platform clock. One reads a clock kept in the game state and
 * grants spins when regenerateSpins() says so; the other owns a second timer whose callbacks
 * redraw the digits and mark the mine's cash as ready. Both are driven from outside, through
 * checkSpins2give(), spinTimerGo() and poll().
 */
#include "hub/countdowns.h"

#include "hub/home_base.h"
#include "hub/spin_regeneration.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kMineSeconds = 18'000;

}  // namespace

SpinsTimer::SpinsTimer(Hub& hub) : Node("spinsTimer"), hub_(hub) {
    at({360, 948});
    setVisible(false);
    add<Drawing>([this](const Painter& painter, Moment) {
        painter.text(hub_.state().spins >= kFullSpins ? "Fully charged" : "+5 spins in",
                     theme::sentence(24, theme::kMist).aligned(Align::right), {.at = {28, 0}});
    });
    txtSpinsCount_ = &ui::label(*this, "--:--", theme::bold(26, theme::kCyan).aligned(Align::left), {40, 0},
                                "txtSpinsCount");
}

void SpinsTimer::checkSpins2give() {
    if (!regenerateSpins(hub_.state())) return;
    // The clock restarts before the save, so that the record holds the new spins together with the
    // hour that starts now.
    hub_.state().clocks[ClockId::spins].restart(hub_.platform().clock);
    hub_.spinup1();
    hub_.saveGame();
}

void SpinsTimer::spinTimerGo() {
    hub_.state().clocks[ClockId::spins].read(hub_.platform().clock);
    txtSpinsCount_->setText(spinCountdown(hub_.state()));
}

MineCountdown::MineCountdown(Hub& hub)
    : Node("mineTimer0"), hub_(hub), mineTimer_(hub.platform().clock, kMineSeconds) {
    at({620, 160});
    // This condition hides the digits but does not pause the timer.
    shownWhile([this] { return hub_.showing<HomeBase>() && hub_.state().owns(Kind::mine); });
    ui::frame(*this, "ui/well", {}, {170, 56});
    ui::picture(*this, "icon/mine", {-76, -2});
    const TextStyle digits = theme::bold(28, theme::kGold);
    txtMins2_ = &ui::label(*this, "", digits.aligned(Align::right), {22, 0}, "txtMins2");
    ui::label(*this, ":", digits, {27, 0});
    txtSecs2_ = &ui::label(*this, "", digits.aligned(Align::left), {32, 0}, "txtSecs2");

    mineTimer_.onSecond = [this] { onMineTimer(); };
    mineTimer_.onComplete = [this] { onMineComplete(); };
    // This comes last because restart() writes to both digit fields at once, and they must exist
    // by then.
    restart();
}

void MineCountdown::restart() {
    mineTimer_.restart();
    onMineTimer();
}

void MineCountdown::onMineTimer() {
    txtMins2_->setText(twoDigits(mineTimer_.secondsLeft() / 60));
    txtSecs2_->setText(twoDigits(mineTimer_.secondsLeft() % 60));
}

void MineCountdown::onMineComplete() {
    // The flag is set whatever screen is showing and even without a mine. The bubble needs both,
    // so on another screen the flag is what remains of the payout.
    hub_.state().mineCashReady = true;
    auto* base = hub_.showing<HomeBase>();
    if (base && hub_.state().owns(Kind::mine)) base->mineCashBubble().offer();
}

}  // namespace reelfront
