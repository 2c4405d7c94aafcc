// What the cash and spins store hands out. Nothing is charged for any of it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/numbers.h"

namespace reelfront {

enum class Currency { cash, spins };

// The unit of amount depends on currency: dollars for cash, a number of spins otherwise.
struct Grant {
    Currency currency;
    std::int32_t amount;
};

// "+$1,000,000", "+50 spins"
inline std::string describe(Grant grant) {
    // The parentheses are needed: + binds tighter than ==, so without them the sign would join the
    // comparison instead of the text.
    return '+' + (grant.currency == Currency::cash ? formatCash(grant.amount)
                                                   : std::to_string(grant.amount) + " spins");
}

inline constexpr Grant kCashForVideo{Currency::cash, 1'000'000};
inline constexpr Grant kSpinsForVideo{Currency::spins, 50};

struct StoreItem {
    std::string_view id;
    Grant grant;
};

// CashStore shows these in table order within each currency, and uses id as the picture's name
// under "store/".
inline constexpr std::array<StoreItem, 6> kStoreItems{{
    {"pack1", {Currency::cash, 5'000'000}},
    {"pack2", {Currency::cash, 15'000'000}},
    {"pack3", {Currency::cash, 40'000'000}},
    {"spin1", {Currency::spins, 150}},
    {"spin2", {Currency::spins, 300}},
    {"spin3", {Currency::spins, 750}},
}};

}  // namespace reelfront
