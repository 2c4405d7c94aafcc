// One shelf of the war store: a column of cards, each with a buy button, a tick and perhaps a lock.
#pragma once

#include <functional>
#include <vector>

#include "hub/base/war_store_items.h"
#include "stage/clip.h"
#include "stage/shapes.h"

namespace reelfront {

class WarStorePanel : public Node {
public:
    static constexpr float kPitch = 222;

    // The origin is the middle of the first card.
    WarStorePanel(const GameState& state, const WarShelf& shelf,
                  const std::function<void(const WarItem&)>& buy);

    // Sets the ticks and locks.
    void refresh();

private:
    struct Card {
        const WarItem* item;
        Clip* tick;
        Node* lock;
        TextField* missing;
    };

    const GameState& state_;
    std::vector<Card> cards_;
};

}  // namespace reelfront
