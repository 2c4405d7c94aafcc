// What the reel can land on, where each outcome stands on the strip, and what it pays.
#pragma once

#include <array>
#include <cstdint>

#include "ui/sounds.h"

namespace reelfront {

// In the order of the draw.
enum class ReelOutcome {
    attack,
    cash100,
    threeSpins,
    cash100k,
    defend,
    cash500,
    steal,
    cash1000,
    dud,
    cash50k
};

template <>
inline constexpr auto kWords<ReelOutcome> = wordList("attack", "$100", "3 spins", "$100,000", "defend",
                                                     "$500", "steal", "$1000", "$250", "$50,000");

// "defend" is not on the strip: drawing it costs a lap and a new draw. "attack" is on it twice.
inline constexpr std::array kStrip{ReelOutcome::attack,   ReelOutcome::cash100,  ReelOutcome::threeSpins,
                                   ReelOutcome::cash100k, ReelOutcome::attack,   ReelOutcome::cash500,
                                   ReelOutcome::steal,    ReelOutcome::cash1000, ReelOutcome::dud,
                                   ReelOutcome::cash50k};

enum class ShowerSize { medium, little, lot };

struct ReelSymbol {
    std::string_view art;
    std::string_view caption;  // the sum stands in where there is none
    // For "attack" and "steal": the consolation for a player who lacks the unit.
    std::int32_t cash = 0;
    ShowerSize shower = ShowerSize::medium;
    Sound sound = Sound::coinsmed;
};

inline constexpr EnumArray<ReelOutcome, ReelSymbol> kReelSymbols{{{
    {"reel/attack", "Attack!", 10'000},
    {"reel/cash1", {}, 100, ShowerSize::little, Sound::coinslo},
    {"reel/spins", "3 spins"},
    {"reel/cash5", {}, 100'000, ShowerSize::lot, Sound::coinshi},
    {},
    {"reel/cash2", {}, 500, ShowerSize::little, Sound::coinslo},
    {"reel/steal", "Steal!", 2'500},
    {"reel/cash3", {}, 1'000, ShowerSize::little, Sound::coinslo},
    {"reel/dud", "Dud"},
    {"reel/cash4", {}, 50'000, ShowerSize::lot, Sound::coinshi},
}}};

inline constexpr int kSpinsWon = 3;

}  // namespace reelfront
