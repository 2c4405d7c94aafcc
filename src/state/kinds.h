// Facts about the kinds of building and unit, and sets of them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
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

// The ways a building is lost.
enum class Loss : std::uint8_t {
    battle,  // an attack destroys it on an enemy base
    visit,   // its wreck is cleared away when the enemy base is next visited
    raid,    // a news raid takes it from the home base
};

class LossSet {
public:
    constexpr LossSet(std::initializer_list<Loss> losses) {
        for (const Loss loss : losses) bits_ |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(loss));
    }

    constexpr bool contains(Loss loss) const { return (bits_ >> static_cast<unsigned>(loss) & 1u) != 0; }

private:
    std::uint8_t bits_ = 0;
};

// What falls with what: a kind that lives in another goes with it, though not in every way that it is lost.
struct Dependence {
    Kind holder;
    Kind dependant;
    LossSet losses;
};

inline constexpr std::array kDependences{
    // The nuke is kept in its silo.
    Dependence{Kind::silo, Kind::nuke, {Loss::battle, Loss::visit, Loss::raid}},
    // A bombed airport takes the plane on its runway. At the next visit the plane's own wreck is cleared like
    // any other, and a raid takes the plane on its own.
    Dependence{Kind::airport, Kind::plane, {Loss::battle}},
    // The spy works from the tech center. Only the home base has one.
    Dependence{Kind::techcenter, Kind::thief, {Loss::raid}},
};

// What goes with `kind` when it is lost that way, if anything.
constexpr std::optional<Kind> fallsWith(Kind kind, Loss loss) {
    for (const Dependence& tie : kDependences) {
        if (tie.holder == kind && tie.losses.contains(loss)) return tie.dependant;
    }
    return std::nullopt;
}

// What a player calls it.
constexpr std::string_view displayName(Kind kind) {
    constexpr EnumArray<Kind, std::string_view> kNames{
        {"Guns", "Infantry", "Tanks", "Airport", "Plane", "Anti-air guns", "War factory", "Barracks",
         "Power plant", "Tech center", "Mine", "Missile silo", "Nuke", "Spy"}};
    return kNames[kind];
}

}  // namespace reelfront
