// The seven-day ladder of cash bonuses. Days are counted from 0 here.
#pragma once

#include <algorithm>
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

// Whether the next claim starts the ladder over, every day of it having been claimed.
inline bool ladderStartsOver(const GameState& state) {
    return bonusIsDue(state) &&
           std::ranges::find(state.claimedBonusDay, false) == state.claimedBonusDay.end();
}

// The day that beginBonusDay() would offer, without beginning it.
inline std::optional<std::size_t> dueBonusDay(const GameState& state) {
    if (!bonusIsDue(state)) return std::nullopt;
    if (ladderStartsOver(state)) return 0;
    return std::ranges::find(state.claimedBonusDay, false) - state.claimedBonusDay.begin();
}

// The day that can be claimed now, if any. A ladder that has been climbed starts over.
inline std::optional<std::size_t> beginBonusDay(GameState& state) {
    state.dailyBonusAvailable = bonusIsDue(state);
    if (ladderStartsOver(state)) state.claimedBonusDay.fill(false);
    return dueBonusDay(state);
}

}  // namespace reelfront
