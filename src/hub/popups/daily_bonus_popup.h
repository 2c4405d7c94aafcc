// The daily bonus popup: the ladder, with a stamp on each claimed day and a claim button on the due one.
#pragma once

#include <optional>

#include "hub/hub.h"
#include "ui/popup.h"

namespace reelfront {

class DailyBonusPopup : public Popup {
public:
    explicit DailyBonusPopup(Hub& hub);

private:
    void layOutDay(Node& ladder, std::size_t day);
    // What checkClaims() found, or until it has run, what it will find. Claims go by what it found.
    std::optional<std::size_t> shownDueDay() const;
    void checkClaims();
    void claimBonus(std::size_t day);
    void resetDailyBonus();
    void closeBonus();

    Hub& hub_;
    std::optional<std::size_t> dueDay_;
    bool checked_ = false;
};

}  // namespace reelfront
