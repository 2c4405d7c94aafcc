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

private:
    void paintChange(const Painter& painter, Moment moment) const;
    float sinceChange(Moment moment) const { return moment.age - static_cast<float>(changedAt_); }

    const GameState& state_;
    TextField* cashTxt_;
    std::int32_t shown_;
    std::int64_t change_ = 0;
    int changedAt_ = 0;
};

namespace ui {

// The button beside the cash bar that opens the cash store.
void plusCashButton(Node& parent, Game& game);

}  // namespace ui
}  // namespace reelfront
