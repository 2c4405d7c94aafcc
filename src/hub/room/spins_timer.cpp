#include "hub/room/spins_timer.h"

#include "hub/economy.h"
#include "hub/room/spin_regeneration.h"
#include "ui/widgets.h"

namespace reelfront {

SpinsTimer::SpinsTimer(Hub& hub) : Node("spinsTimer"), hub_(hub) {
    at({360, 948});
    setVisible(false);
    add<Drawing>([this](const Painter& painter, Moment) {
        painter.text(hub_.state().spins >= kFullSpins ? "Fully charged"
                                                      : '+' + std::to_string(kSpinsPerHour) + " spins in",
                     theme::sentence(24, theme::kMist).aligned(Align::right), {.at = {24, 0}});
    });
    txtSpinsCount_ = &ui::label(*this, "--:--", theme::bold(26, theme::kCyan).aligned(Align::left), {36, 0},
                                "txtSpinsCount");
}

void SpinsTimer::checkSpins2give() {
    if (!regenerateSpins(hub_.state())) return;
    hub_.state().clocks[ClockId::spins].restart(hub_.platform().clock);
    hub_.spinup1();
    hub_.saveGame();
}

void SpinsTimer::spinTimerGo() {
    hub_.state().clocks[ClockId::spins].read(hub_.platform().clock);
    txtSpinsCount_->setText(spinCountdown(hub_.state()));
}

}  // namespace reelfront
