// The seven-day ladder of cash bonuses. Days are counted from 0 here.
#pragma once

#include <array>
#include <optional>

#include "state/game_state.h"
#include "ui/sounds.h"

namespace reelfront {

struct BonusDay {
    std::int32_t cash;
    Sound sound;
    std::string_view art;
};

inline constexpr std::array<BonusDay, kBonusDays> kBonusLadder{{
    {10'000, Sound::coinsmed, "reel/cash1"},
    {30'000, Sound::coinsmed, "reel/cash2"},
    {50'000, Sound::coinsmed, "reel/cash3"},
    {70'000, Sound::coinshi, "store/pack1"},
    {100'000, Sound::coinshi, "reel/cash4"},
    {200'000, Sound::coinshi, "store/pack2"},
    {500'000, Sound::coinshi, "reel/cash5"},
}};

inline bool bonusIsDue(const GameState& state) {
    return state.clocks[ClockId::bonus].timeDifference >= kDay;
}

// The day that can be claimed now, if any. A ladder that has been climbed starts over.
inline std::optional<std::size_t> beginBonusDay(GameState& state) {
    state.dailyBonusAvailable = bonusIsDue(state);
    if (!state.dailyBonusAvailable) return std::nullopt;
    auto& claimed = state.claimedBonusDay;
    if (std::ranges::find(claimed, false) == claimed.end()) claimed.fill(false);
    return std::ranges::find(claimed, false) - claimed.begin();
}

}  // namespace reelfront
