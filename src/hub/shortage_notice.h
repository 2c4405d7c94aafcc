// "Not enough cash" and "No spins left": a notice whose yes leads into the cash and spins store.
#pragma once

#include "hub/grants.h"
#include "hub/hub.h"
#include "ui/popup.h"

namespace reelfront {

struct Shortage {
    const char* name;
    Currency currency;
    const char* message;
    bool clicks;
};

inline constexpr Shortage kNoCashForAttack{"nofunds2", Currency::cash,
                                           "An attack costs $500,000. Visit the depot for more cash?", true};
inline constexpr Shortage kNoCashForRepair{"nofunds3", Currency::cash,
                                           "A repair costs $50,000. Visit the depot for more cash?", false};
inline constexpr Shortage kNoSpins{
    "nospins2", Currency::spins, "You regain 5 spins every hour. Visit the depot for more right now?", true};

class ShortageNotice : public Popup {
public:
    ShortageNotice(Hub& hub, const Shortage& shortage);

private:
    void cancelMsg2();
    void goStoreFunds2();

    Hub& hub_;
    Shortage shortage_;
};

}  // namespace reelfront
