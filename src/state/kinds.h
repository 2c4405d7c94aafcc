// Facts about the kinds of building and unit, and sets of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "state/vocabulary.h"

namespace reelfront {

class KindSet {
public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<Kind> kinds) {
        for (const Kind kind : kinds) insert(kind);
    }

    constexpr void insert(Kind kind) { bits_ |= 1u << indexOf(kind); }
    constexpr bool contains(Kind kind) const { return (bits_ >> indexOf(kind) & 1u) != 0; }

private:
    std::uint32_t bits_ = 0;
};

// Everything else is a unit.
inline constexpr KindSet kStructures{Kind::airport,    Kind::warfactory, Kind::barracks, Kind::powerplant,
                                     Kind::techcenter, Kind::mine,       Kind::silo};

inline constexpr KindSet kAttackUnits{Kind::infantry, Kind::tanks, Kind::plane, Kind::nuke};

// What a player calls it.
constexpr std::string_view displayName(Kind kind) {
    constexpr EnumArray<Kind, std::string_view> kNames{
        {"Guns", "Infantry", "Tanks", "Airport", "Plane", "Anti-air guns", "War factory", "Barracks",
         "Power plant", "Tech center", "Mine", "Missile silo", "Nuke", "Spy"}};
    return kNames[kind];
}

}  // namespace reelfront
