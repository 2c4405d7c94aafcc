// What never changes about the 47 territories: their names and looks, and what each starts the game with.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/kinds.h"

namespace reelfront {

enum class Climate { grass, sand, snow };

struct TerritoryInfo {
    std::string_view name;
    std::string_view flag;  // the name of its art
    Climate climate;
    std::int32_t conquestCash;
    std::int32_t shield;
    KindSet buildings;
};

const TerritoryInfo& infoOf(Territory territory);

EnumArray<Territory, std::int32_t> conquestAmounts();

}  // namespace reelfront
