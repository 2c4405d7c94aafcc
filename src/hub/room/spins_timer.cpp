#include "hub/room/spins_timer.h"

#include "hub/economy.h"
#include "hub/room/spin_regeneration.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

// Read from the record whenever it is drawn, so it is right from the first picture and the moment a spin
// is spent, not a tick later.
class Countdown : public Node {
public:
    explicit Countdown(const GameState& state) : Node("txtSpinsCount"), state_(state) {}

    std::optional<std::string> text() const override { return spinCountdown(state_); }

protected:
    void paint(const Painter& painter, Moment) const override {
        painter.text(spinCountdown(state_), theme::bold(30, theme::kCyan).aligned(Align::left));
    }

private:
    const GameState& state_;
};

}  // namespace

SpinsTimer::SpinsTimer(Hub& hub) : Node("spinsTimer"), hub_(hub) {
    at({360, 948});
    setVisible(false);
    add<Drawing>([this](const Painter& painter, Moment) {
        painter.text(hub_.state().spins >= kFullSpins ? "Fully charged"
                                                      : '+' + std::to_string(kSpinsPerHour) + " spins in",
                     theme::sentence(28, theme::kMist).aligned(Align::right), {.at = {24, 0}});
    });
    add<Countdown>(hub.state()).at({36, 0});
}

void SpinsTimer::checkSpins2give() {
    if (!regenerateSpins(hub_.state())) return;
    hub_.state().clocks[ClockId::spins].restart(hub_.platform().clock);
    hub_.spinup1();
    hub_.saveGame();
}

void SpinsTimer::spinTimerGo() {
    hub_.state().clocks[ClockId::spins].read(hub_.platform().clock);
}

}  // namespace reelfront
