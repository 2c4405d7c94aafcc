// The command room, the game's hub: the slot machine, and the ways to the base, the map and a bought attack.
#pragma once

#include "hub/room/no_units_notice.h"
#include "hub/room/slot_machine.h"
#include "hub/room/spin_gauge.h"
#include "ui/widgets.h"

namespace reelfront {

// The room itself, which the attack intro shares.
class MachineRoom : public Screen {
public:
    explicit MachineRoom(const GameState& state);

    SpinGauge& spinbubble() { return *spinbubble_; }

protected:
    static constexpr Point kPlusSpinsPlace{548, 896};
    static constexpr ui::ButtonLook kPlusSpinsLook{{72, 72}, ui::Tone::cyan, "icon/plus"};

private:
    SpinGauge* spinbubble_;
};

class CommandRoom : public MachineRoom {
public:
    explicit CommandRoom(Hub& hub);

    void setUp() override;
    void leave() override { machine_.abandon(); }
    void foresee(const Painter& painter) const override;

    CoinShower& coins() { return machine_.coins(); }
    NoUnitsNotice& noUnits() { return noUnits_; }
    Popup& nofunds2() { return nofunds2_; }

private:
    void layOutFooter();
    void layOutWinBonus();
    void payVictoryBonus();
    void goBase1();
    void goMap();
    void buyAttack();

    Hub& hub_;
    SlotMachine machine_;
    NoUnitsNotice& noUnits_;
    Popup& nofunds2_;
    Clip& winBonus_;
};

}  // namespace reelfront
