/*
 * Assembles the command room around the slot machine and guards the ways out of it. MachineRoom
 * supplies the backdrop, the spin gauge and the cash bar. CommandRoom adds the machine, the
 * notices, the footer and the victory banner. setUp() resets the record of the current run, pays a
 * victory bonus that is due and refreshes what the room shows. The footer's handlers read that
 * same record, so that nobody leaves the room by them during a spin.
 */
#include "hub/room/command_room.h"

#include "hub/economy.h"
#include "hub/popups/shared_popups.h"
#include "hub/popups/shortage_notice.h"
#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kWinBonusFrames = 50;

}  // namespace

// The backdrop is added first and the gauge and the cash bar after it. As this base is built
// before CommandRoom's members, cashBar_ can already be handed to the machine there.
MachineRoom::MachineRoom(const GameState& state) {
    ui::picture(scenery_, "room/scene", theme::kCentre);
    spinbubble_ = &scenery_.add<SpinGauge>(state);
    addCashBar(state);
}

CommandRoom::CommandRoom(Hub& hub)
    : MachineRoom(hub.state()),
      hub_(hub),
      machine_(hub, scenery_, popups_, front_, *cashBar_),
      noUnits_(popups_.add<NoUnitsNotice>(hub)),
      nofunds2_(popups_.add<ShortageNotice>(hub, kNoCashForAttack)),
      winBonus_(front_.add<Clip>("winBonus", kWinBonusFrames)) {
    ui::plusCashButton(scenery_, hub);
    addMenuButton(scenery_, hub);
    ui::button(scenery_, "plusSpinsBtn", kPlusSpinsPlace, kPlusSpinsLook).onTap([this] {
        hub_.popups().cashStore.slideIn(Currency::spins);
    });
    layOutFooter();
    layOutWinBonus();

    Clip& peace = scenery_.add<Clip>("peace", 2);
    ui::picture(peace.during(2), "icon/dove", {60, 270});
    const auto peaceCheck = [this, &peace] { peace.gotoAndStop(hub_.run().peaceActive ? 2 : 1); };
    // Run once by hand so that the dove is right before the first tick. The tick's copy refers to
    // the clip, which scenery_ holds.
    peaceCheck();
    peace.everyTick("peaceCheck", peaceCheck);

    // Whatever is added to the constructor below this line exists only while debugging.
    if (!hub.platform().log.debugging()) return;
    ui::button(scenery_, "saveBtntest", {54, 1000}, {{96, 96}, ui::Tone::steel, "icon/save"}).onTap([this] {
        hub_.saveGame();
    });
    ui::button(scenery_, "clearBtntest", {666, 1000}, {{96, 96}, ui::Tone::rust, "icon/reset"}).onTap([this] {
        hub_.clearGame();
    });
}

void CommandRoom::layOutFooter() {
    ui::footer(scenery_);
    ui::button(scenery_, "baseBtn1", {112, ui::kFooterY}, {{204, 96}, ui::Tone::olive, "icon/base", "Base"})
        .onTap([this] { goBase1(); });
    ui::button(scenery_, "worldBtn", {608, ui::kFooterY}, {{204, 96}, ui::Tone::olive, "icon/world", "World"})
        .onTap([this] { goMap(); });

    Button& attack = ui::button(scenery_, "buyAttackBtn", {360, ui::kFooterY}, {{272, 96}, ui::Tone::rust});
    // The look carries no caption, because the name and the price are laid on the button as two
    // separate labels.
    attack.onTap([this] { buyAttack(); }).enabledWhile([&attack] { return ui::settled(attack); });
    ui::picture(attack, "icon/attack", {-86, -4});
    ui::label(attack, "Buy attack", theme::heading(38), {36, -20});
    ui::label(attack, formatCash(kAttackPrice), theme::figures(30, theme::kGold), {36, 17});
}

void CommandRoom::layOutWinBonus() {
    winBonus_.onFrame(2, [this] { hub_.play(Sound::coinsmed); });
    // Dimmed under like every popup, but only for as long as the banner stands, and without holding taps up.
    // The dim lies below the front layer, so that the coins and the cash they bring stay bright.
    popups_.add<Drawing>([this](const Painter& painter, Moment moment) {
        if (winBonus_.frame() == 1) return;
        const float time = winBonus_.playhead(moment);
        // Rises to full over the first 4 frames and falls from 44 on. The end is set one past the
        // last frame, so at frame 50 a seventh is still left: 1 - 6/7.
        const float shown = progress(time, 0, 4) - progress(time, 44, kWinBonusFrames + 1);
        painter.fill(kCanvas, theme::kDim.faded(shown));
    });
    Node& banner =
        winBonus_.during(2, kWinBonusFrames).at(kReelCentre + Point{0, 30}).moving([this](Moment moment) {
            const float time = winBonus_.playhead(moment);
            return Pose{.scale = overshoot(progress(time, 0, 8)) -
                                 easeIn(progress(time, 44, kWinBonusFrames + 1))};
        });
    Node& plate = ui::panel(banner, "Victory bonus", {}, {580, 230});
    ui::picture(plate, "icon/trophy", {-160, 22}, 1.5f);
    ui::label(plate, "+" + formatCash(kVictoryBonus), theme::figures(64, theme::kGold), {56, 22});
}

void CommandRoom::setUp() {
    hub_.run().currentScreen = CurrentScreen::commandroom;
    hub_.run().choosingTerritory = false;
    // Whoever comes back here has either fought the attack or turned back, which forfeits its price.
    hub_.run().attackPaid = 0;
    // Comes before the cash bar is asked to update, so that the bar's next tick already finds the
    // bonus in the state.
    if (hub_.run().justWon) payVictoryBonus();
    // The container checks for units on the tick; the notice needs only the record to look right at once.
    noUnits_.nounitsCheck();
    cashBar_->textupNextTick();
    spinbubble().spinupNextTick();
}

void CommandRoom::foresee(const Painter& painter) const {
    // Takes in the whole strip, where an ordinary paint covers just the three symbols nearest the
    // line.
    machine_.wheel().strip().paintEverySymbol(painter);
}

// The cash is booked at once and not when the coins land, so leaving the room early loses nothing.
// justWon is cleared here so that the next setUp() does not pay again.
void CommandRoom::payVictoryBonus() {
    winBonus_.gotoAndPlay(2);
    coins().start(ShowerSize::medium);
    hub_.state().earn(kVictoryBonus);
    hub_.run().justWon = false;
    hub_.saveGame();
}

void CommandRoom::goBase1() {
    if (hub_.run().spinning) return;
    hub_.play(kClick);
    hub_.goTo(ScreenId::base);
}

// Unlike the attack intro, this way to the map leaves choosingTerritory as it is.
void CommandRoom::goMap() {
    if (hub_.run().spinning) return;
    hub_.play(kClick);
    hub_.goTo(ScreenId::worldMap);
    hub_.tutorialStep();
}

// The order of the checks matters. Missing units are reported even during a spin, a running spin
// then ends the matter silently, and pay() comes last so that no cash goes for an attack that
// cannot start. attackPaid keeps the price until setUp() clears it.
void CommandRoom::buyAttack() {
    hub_.play(kClick);
    if (!hub_.state().ownsAny(kAttackUnits)) {
        noUnits_.open();
    } else if (hub_.run().spinning) {
        return;
    } else if (hub_.state().pay(kAttackPrice)) {
        hub_.run().attackPaid = kAttackPrice;
        hub_.goTo(ScreenId::startAttack);
    } else {
        nofunds2_.open();
    }
}

}  // namespace reelfront
