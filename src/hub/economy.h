// The sums that have no table of their own.
#pragma once

#include <array>
#include <cstdint>

namespace reelfront {

inline constexpr int kSpinsPerHour = 5;

inline constexpr std::int32_t kAttackPrice = 500'000;
inline constexpr std::int32_t kRepairPrice = 50'000;

inline constexpr std::int32_t kVictoryBonus = 5'000;
inline constexpr std::int32_t kMineIncome = 2'000;
inline constexpr std::array<std::int32_t, 8> kLoot{5'000,  10'000,  25'000,  50'000,
                                                   75'000, 100'000, 200'000, 300'000};

}  // namespace reelfront
