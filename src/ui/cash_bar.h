// The player's cash, in the top left corner. It shows what it was last told, so a payout can hold the new sum
// back until its coins have landed, and it calls out every change.
#pragma once

#include <cstdint>

#include "stage/shapes.h"
#include "ui/game.h"

namespace reelfront {

class CashBar : public Node {
public:
    // Where flying coins should land.
    static constexpr Point kPurse{56, 60};

    explicit CashBar(const GameState& state);

    void textup();
    void textupNextTick();
    // Sends the call-out of the last change back up behind the well, as it would go at its end, so that it
    // is not read with whatever is paid next.
    void withdrawChange();

private:
    void paintChange(const Painter& painter, Moment moment) const;
    float sinceChange(Moment moment) const { return moment.age - static_cast<float>(changedAt_); }

    const GameState& state_;
    TextField* cashTxt_;
    std::int32_t shown_;
    std::int64_t change_ = 0;
    int changedAt_ = 0;
    float leavesAt_ = 0;  // in ticks from the change
};

namespace ui {

// The button beside the cash bar that opens the cash store.
void plusCashButton(Node& parent, Game& game);

}  // namespace ui
}  // namespace reelfront
