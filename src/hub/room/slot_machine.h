// One spin from the tap to the payout: the spin button, the reel, the showers and the lock that keeps the
// rest of the command room still meanwhile.
#pragma once

#include "hub/hub.h"
#include "hub/room/coin_shower.h"
#include "hub/room/reel.h"
#include "ui/cash_bar.h"
#include "ui/popup.h"
#include "ui/prize_banner.h"

namespace reelfront {

class SlotMachine {
public:
    // The machine goes on `scenery`, its no-spins notice on `popups`, and the showers and the lock on
    // `front`. `cashBar` is the room's: a spin sends away its call-out of the last payout.
    SlotMachine(Hub& hub, Node& scenery, Node& popups, Node& front, CashBar& cashBar);
    SlotMachine(const SlotMachine&) = delete;
    SlotMachine& operator=(const SlotMachine&) = delete;

    CoinShower& coins() { return coins_; }
    const Reel& wheel() const { return wheel_; }

    // Ends whatever is going on, for when the player leaves the room.
    void abandon();

private:
    void spin();
    void payOut(ReelOutcome outcome);
    void payCash(const ReelSymbol& symbol);
    void paySpins();
    void releaseLock();
    bool wordsOverShowers() const;

    Hub& hub_;
    CashBar& cashBar_;
    Reel& wheel_;
    Popup& nospins2_;
    CoinShower& coins_;
    Clip& spinsAnim_;
    Node& reelWords_;  // over the showers, so that what the reel paid can be read through them
    PrizeBanner& prize_;
    Clip& spinBlocker_;
};

// The face of the big gold button, in its socket's coordinates.
void addSpinButtonFace(Node& parent);
inline constexpr Rect kSpinButton = Rect::around({360, 1046}, {340, 140});

}  // namespace reelfront
