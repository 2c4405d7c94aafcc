#include "hub/room/slot_machine.h"

#include "hub/popups/shared_popups.h"
#include "hub/popups/shortage_notice.h"

#include "ui/showers.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

enum BlockerFrame { kDown = 1, kUp };

constexpr int kTokensLand = 18;
constexpr Shower kTokenShower{Treasure::spinTokens, kSpinsWon, 240, kReelCentre, kSpinGaugePlace};

}  // namespace

SlotMachine::SlotMachine(Hub& hub, Node& scenery, Node& popups, Node& front, CashBar& cashBar)
    : hub_(hub),
      cashBar_(cashBar),
      wheel_(scenery.add<Reel>(hub, [this](ReelOutcome outcome) { payOut(outcome); })),
      nospins2_(popups.add<ShortageNotice>(hub, kNoSpins)),
      coins_(front.add<CoinShower>([this] {
          hub_.textup();
          releaseLock();
      })),
      spinsAnim_(front.add<ShowerClip>("spinsAnim", kTokensLand + 4, kTokenShower)),
      reelWords_(front.add<Drawing>([this](const Painter& painter, Moment moment) {
          if (wordsOverShowers()) wheel_.strip().paintWords(painter, moment);
      })),
      prize_(front.add<PrizeBanner>()),
      spinBlocker_(front.add<Clip>("spinBlocker", kUp)) {
    spinsAnim_.onFrame(kTokensLand, [this] { releaseLock(); });
    wheel_.strip().liftWordsWhile([this] { return wordsOverShowers(); });
    // A grant's banner names what a store, a video or the daily bonus gave, which is none of the reel's.
    wheel_.strip().fadeSymbolsBy([this](Moment moment) { return hub_.popups().celebrating(moment); });
    spinBlocker_.during(kUp).add<Barrier>(kCanvas, kSpinButton);

    Button& spinBtn = ui::tapArea(scenery, "spinBtn", kSpinButton.centre(), kSpinButton.size());
    spinBtn.onTap([this] { spin(); });
    // It stays down, and dull, for as long as it would not start a spin.
    addSpinButtonFace(spinBtn.add().moving([this](Moment) {
        return hub_.run().spinning ? Pose{.at = {0, 4}, .opacity = 0.6f} : Pose{};
    }));
}

void SlotMachine::spin() {
    GameState& state = hub_.state();
    RunState& run = hub_.run();
    if (!run.spinning && state.spins > 0) {
        spinBlocker_.gotoAndStop(kUp);
        // The last spin's winnings are not this one's, nor is the last grant.
        prize_.withdraw();
        hub_.popups().endCelebration();
        cashBar_.withdrawChange();
        wheel_.turn();
        run.spinning = true;
        --state.spins;
        hub_.play(Sound::btnup);
        hub_.sounds().startRoll();
        hub_.tutorialStep();
    } else if (!run.spinning) {
        nospins2_.open();
    }
    hub_.spinup1();
    hub_.saveGame();
}

void SlotMachine::payOut(ReelOutcome outcome) {
    const GameState& state = hub_.state();
    if (outcome == ReelOutcome::attack && state.ownsAny(kAttackUnits)) {
        hub_.goTo(ScreenId::startAttack);
    } else if (outcome == ReelOutcome::steal && state.owns(Kind::thief)) {
        hub_.goTo(ScreenId::startSteal);
    } else if (outcome == ReelOutcome::threeSpins) {
        paySpins();
    } else if (outcome == ReelOutcome::dud) {
        releaseLock();
        hub_.play(Sound::zero);
        hub_.saveGame();
    } else {
        payCash(kReelSymbols[outcome]);
    }
}

void SlotMachine::payCash(const ReelSymbol& symbol) {
    coins_.start(symbol.shower);
    if (symbol.shower != ShowerSize::little) {
        prize_.announce((symbol.shower == ShowerSize::lot ? "Jackpot! " : "+") + formatCash(symbol.cash));
    }
    hub_.play(symbol.sound);
    hub_.state().earn(symbol.cash);
    hub_.saveGame();
}

void SlotMachine::paySpins() {
    spinsAnim_.gotoAndPlay(2);
    prize_.announce(describe({Currency::spins, kSpinsWon}));
    hub_.play(Sound::gurgle);
    hub_.state().addSpins(kSpinsWon);
    hub_.spinup1();
    hub_.saveGame();
}

bool SlotMachine::wordsOverShowers() const {
    // Only while the spin's own payout holds the lock: a shower without it may run under an open popup.
    return hub_.run().spinning && !wheel_.playing() && (coins_.playing() || spinsAnim_.playing());
}

void SlotMachine::releaseLock() {
    // The shower of a victory or a theft can end in the middle of a spin, whose lock is not its to take down.
    if (wheel_.playing()) return;
    hub_.run().spinning = false;
    spinBlocker_.gotoAndStop(kDown);
}

void SlotMachine::abandon() {
    wheel_.stop();
    hub_.sounds().stopRoll();
    releaseLock();
}

void addSpinButtonFace(Node& parent) {
    ui::picture(parent, "room/spin_button", {});
    ui::label(parent, "Spin", theme::stamped(92), {0, -8});
}

}  // namespace reelfront
