// The game's enumerations, and the words that stand for them in the save file and in frame labels.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace reelfront {

enum class Territory {
    // clang-format off
    greenland, alaska, canada, usa, mexico, nicaragua,
    colombia, guyana, peru, bolivia, brazil, argentina,
    mauritania, algeria, libya, egypt, nigeria, sudan, kenya, congo, angola, southafrica, madagascar,
    uk, france, spain, germany, italy, sweden, romania, russia1,
    russia2, russia3, turkey, me, ksa, uae, iran, kazakhstan, mongolia, india, china, japan, thailand, indonesia,
    australia, newzealand,
    // clang-format on
};

// What can stand on a base. Only the player has a thief.
enum class Kind {
    // clang-format off
    guns, infantry, tanks, airport, plane, aaguns, warfactory, barracks, powerplant, techcenter, mine, silo, nuke,
    thief,
    // clang-format on
};

enum class BuildingState { full, damaged, destroyed };
enum class TerritoryState { peace, war, conquered };
enum class MissionStatus { incomplete, complete, claimed };
enum class Mission { buyEverything, southAmerica, northAmerica, africa, europe, asia, world };
enum class ClockId { bonus, spins, mine, news };
enum class CurrentScreen { neither, commandroom, base };

template <class... Texts>
constexpr auto wordList(Texts... texts) {
    return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

// One word for each value of an enumeration, in its order.
template <class Enum>
inline constexpr auto kWords = wordList();

template <>
inline constexpr auto kWords<Territory> = wordList(
    "greenland", "alaska", "canada", "usa", "mexico", "nicaragua", "colombia", "guyana", "peru", "bolivia",
    "brazil", "argentina", "mauritania", "algeria", "libya", "egypt", "nigeria", "sudan", "kenya", "congo",
    "angola", "southafrica", "madagascar", "uk", "france", "spain", "germany", "italy", "sweden", "romania",
    "russia1", "russia2", "russia3", "turkey", "me", "ksa", "uae", "iran", "kazakhstan", "mongolia", "india",
    "china", "japan", "thailand", "indonesia", "australia", "newzealand");
template <>
inline constexpr auto kWords<Kind> = wordList("guns", "infantry", "tanks", "airport", "plane", "aaguns",
                                              "warfactory", "barracks", "powerplant", "techcenter", "mine",
                                              "silo", "nuke", "thief");
template <>
inline constexpr auto kWords<BuildingState> = wordList("full", "damaged", "destroyed");
template <>
inline constexpr auto kWords<TerritoryState> = wordList("peace", "war", "conquered");
template <>
inline constexpr auto kWords<MissionStatus> = wordList("incomplete", "complete", "claimed");
template <>
inline constexpr auto kWords<Mission> = wordList("boughtEverything", "conqueredSouthAmerica",
                                                 "conqueredNorthAmerica", "conqueredAfrica",
                                                 "conqueredEurope", "conqueredAsia", "conqueredWorld");
template <>
inline constexpr auto kWords<ClockId> = wordList("Bonus", "Spins", "Mine", "News");
template <>
inline constexpr auto kWords<CurrentScreen> = wordList("", "commandroom", "base");

template <class Enum>
constexpr std::size_t indexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

template <class Enum>
constexpr std::string_view wordFor(Enum value) {
    return kWords<Enum>[indexOf(value)];
}

template <class Enum>
constexpr std::optional<Enum> parseWord(std::string_view word) {
    for (std::size_t i = 0; i < kWords<Enum>.size(); ++i) {
        if (kWords<Enum>[i] == word) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

// The first `Count` values of an enumeration, by default all of them.
template <class Enum, std::size_t Count = kWords<Enum>.size()>
constexpr std::array<Enum, Count> valuesOf() {
    std::array<Enum, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<Enum>(i);
    return values;
}

inline constexpr auto kTerritories = valuesOf<Territory>();
inline constexpr auto kHomeKinds = valuesOf<Kind>();
// Those with a plot on a base: all but the thief.
inline constexpr auto kBaseKinds = valuesOf<Kind, indexOf(Kind::thief)>();
// Those that can be attacked: the nuke falls only with its silo.
inline constexpr auto kTargetKinds = valuesOf<Kind, indexOf(Kind::nuke)>();

// An array with one element for each value of an enumeration.
template <class Enum, class Value, std::size_t Count = kWords<Enum>.size()>
struct EnumArray {
    std::array<Value, Count> elements{};

    constexpr Value& operator[](Enum key) { return elements[indexOf(key)]; }
    constexpr const Value& operator[](Enum key) const { return elements[indexOf(key)]; }
    constexpr auto begin() { return elements.begin(); }
    constexpr auto end() { return elements.end(); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() const { return elements.end(); }
};

}  // namespace reelfront
