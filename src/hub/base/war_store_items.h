// The fourteen things that the war store sells.
#pragma once

#include <array>
#include <string>

#include "state/game_state.h"

namespace reelfront {

struct WarItem {
    Kind kind;
    std::int32_t price;
    KindSet needs;
    // The names of its display objects. Something that needs nothing has no lock.
    std::string_view buyButton;
    std::string_view tick;
    std::string_view lock;
    std::string_view purpose;
};

using WarShelf = std::array<WarItem, 7>;

extern const WarShelf kBuildingsForSale;
extern const WarShelf kUnitsForSale;

const WarItem& warItem(Kind kind);

enum class Purchase { made, tooDear, alreadyOwned };

// It does not look at the lock: the lock does its work by covering the buy button.
Purchase purchase(GameState& state, const WarItem& item);

bool isLocked(const GameState& state, const WarItem& item);

// "Needs Barracks and Tech center"
std::string whatIsMissing(const GameState& state, const WarItem& item);

}  // namespace reelfront
