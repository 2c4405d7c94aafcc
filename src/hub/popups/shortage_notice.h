// "Not enough cash" and "No spins left": a notice whose yes leads into the cash and spins store.
#pragma once

#include "hub/economy.h"
#include "hub/hub.h"
#include "hub/popups/grants.h"
#include "ui/popup.h"

namespace reelfront {

struct Shortage {
    const char* name;
    Currency currency;
    const char* wanted;  // what the cash was for
    std::int32_t price;
    bool clicks;
};

inline constexpr Shortage kNoCashForAttack{"nofunds2", Currency::cash, "An attack", kAttackPrice, true};
inline constexpr Shortage kNoCashForRepair{"nofunds3", Currency::cash, "A repair", kRepairPrice, false};
inline constexpr Shortage kNoSpins{"nospins2", Currency::spins, "", 0, true};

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
