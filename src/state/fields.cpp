/*
 * Ties the names of the game's values to the addresses of their fields, so that one loop over a
 * list can load, save or change them. Field::get and Field::set visit the pointer they hold, and
 * its type picks the toStored or assign overload that converts the value. The lists point into the
 * GameState and RunState they were built from, so these must outlive the lists and stay where they
 * are in memory.
 */
#include "state/fields.h"

namespace reelfront {
namespace {

// Stands for an attack selection that has not been made.
constexpr std::string_view kNone = "none";

// Numbers, booleans and plain text end up here. The two overloads below are more specialised, so
// optionals and words go to them instead.
StoreValue toStored(auto value) {
    return value;
}

template <class T>
StoreValue toStored(const std::optional<T>& value) {
    if constexpr (std::is_enum_v<T>) {
        // An unset enum is written as the word "none", whereas any other unset optional is written
        // as no value at all.
        return std::string(value ? wordFor(*value) : kNone);
    } else {
        return value ? StoreValue(*value) : NoValue{};
    }
}

template <class Enum>
StoreValue toStored(const Word<Enum>& word) {
    return toStored(word.text());
}

template <class T>
std::optional<T> as(const StoreValue& value) {
    // Matches the exact type held and converts nothing: a stored 32-bit integer asked for as a
    // double gives nullopt.
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

// Each of these leaves the field unset, and returns false, unless the value suits it.

bool assign(double& field, const StoreValue& value) {
    // A number may be held as an integer or as a double, and as() accepts only the exact type, so
    // both are tried.
    std::optional<double> number = as<std::int32_t>(value);
    if (!number) number = as<double>(value);
    field = number.value_or(WallClock::kUnset);
    return number.has_value();
}

bool assign(std::int32_t& field, const StoreValue& value) {
    double number = 0;
    const bool suits = assign(number, value);
    // A stored double is accepted for an integer field, so 2.7 becomes 2. The conversion is
    // defined for every double, including the kUnset that an unsuitable value leaves in `number`.
    field = wrapToInt32(number);
    return suits;
}

bool assign(bool& field, const StoreValue& value) {
    field = as<bool>(value).value_or(false);
    return std::holds_alternative<bool>(value);
}

template <class T>
bool assign(std::optional<T>& field, const StoreValue& value) {
    if constexpr (std::is_enum_v<T>) {
        // The result tells only whether a string was stored, not whether parseWord knew it. So the
        // "none" that toStored writes for an unset field is not reported as a wrong type.
        field = parseWord<T>(as<std::string>(value).value_or(""));
        return std::holds_alternative<std::string>(value);
    } else {
        field = as<T>(value);
        return field.has_value();
    }
}

template <class Enum>
bool assign(Word<Enum>& field, const StoreValue& value) {
    const auto text = as<std::string>(value);
    field = text ? Word<Enum>::fromText(*text) : Word<Enum>();
    return text.has_value();
}

// Called with a single piece it still has a use: it makes the std::string that Field takes, which
// a string_view does not turn into by itself.
std::string join(const auto&... pieces) {
    std::string key;
    (key.append(pieces), ...);
    return key;
}

// Leaves out timeDifference, which is not saved: after a load, SavedGame has the clock measure
// itself or start again.
void listClock(std::vector<Field>& list, std::string_view name, WallClock& clock) {
    list.emplace_back(join("initialDate4", name), &clock.initialDate);
    list.emplace_back(join("initialDate4", name, "Timestamp"), &clock.initialTimestamp);
    list.emplace_back(join("newDate4", name), &clock.newDate);
    list.emplace_back(join("newDate4", name, "Timestamp"), &clock.newTimestamp);
    list.emplace_back(join("countdown4", name), &clock.countdown);
    list.emplace_back(join("neededTimePassed4", name), &clock.neededTimePassed);
}

void listBuildings(std::vector<Field>& list, std::string_view prefix, EnemyBase& base) {
    for (const Kind kind : kBaseKinds) {
        list.emplace_back(join(prefix, wordFor(kind), "Owned"), &base.buildings[kind].owned);
    }
    for (const Kind kind : kBaseKinds) {
        list.emplace_back(join(prefix, wordFor(kind)), &base.buildings[kind].condition);
    }
}

}  // namespace

StoreValue Field::get() const {
    return std::visit([](const auto* field) { return toStored(*field); }, place_);
}

bool Field::set(const StoreValue& value) const {
    const bool suits = std::visit([&](auto* field) { return assign(*field, value); }, place_);
    // A key the store lacks has just unset the field and still counts as success, so the load
    // reports only values of the wrong type.
    return suits || std::holds_alternative<NoValue>(value);
}

// The keys are the format of stored games: after a change to one, the load finds nothing under it
// and leaves that field unset. SavedGame::readFields spells the keys of the cash, the spins and
// the shields a second time, so those must change in both places. It also collects type faults in
// the order of this list.
std::vector<Field> saveList(GameState& state) {
    std::vector<Field> list;
    for (const ClockId id : valuesOf<ClockId>()) listClock(list, wordFor(id), state.clocks[id]);
    list.emplace_back("cash", &state.cash);
    list.emplace_back("spins", &state.spins);
    for (std::size_t day = 0; day < state.claimedBonusDay.size(); ++day) {
        // Keys count from 1 and the array from 0, so claimedBonusDay[0] is stored as
        // "claimedBonusDay1" and the last as "claimedBonusDay7".
        list.emplace_back(join("claimedBonusDay", std::to_string(day + 1)), &state.claimedBonusDay[day]);
    }
    list.emplace_back("dailyBonusAvailable", &state.dailyBonusAvailable);
    list.emplace_back("tutorialComplete", &state.tutorialComplete);
    list.emplace_back("tutorialStarted", &state.tutorialStarted);
    list.emplace_back("mineCashReady", &state.mineCashReady);
    for (const Mission id : valuesOf<Mission>()) list.emplace_back(join(wordFor(id)), &state.missions[id]);
    for (const Kind kind : kHomeKinds) list.emplace_back(join(wordFor(kind)), &state.home[kind].condition);
    for (const Kind kind : kHomeKinds)
        list.emplace_back(join(wordFor(kind), "Owned"), &state.home[kind].owned);
    list.emplace_back("soundOn", &state.soundOn);
    list.emplace_back("musicOn", &state.musicOn);
    list.emplace_back("MEXconquered", &state.practiceConquered);
    list.emplace_back("MEXshield", &state.practice.shield);

    auto& lands = state.territories;
    for (const Territory id : kTerritories) list.emplace_back(join(wordFor(id), "shield"), &lands[id].shield);
    listBuildings(list, "MEX", state.practice);
    for (const Territory id : kTerritories) listBuildings(list, wordFor(id), lands[id]);
    for (const Territory id : kTerritories) {
        list.emplace_back(join("collected", wordFor(id), "Cash"), &lands[id].cashCollected);
    }
    for (const Territory id : kTerritories) list.emplace_back(join(wordFor(id), "State"), &lands[id].state);
    return list;
}

// Needs the GameState as well, because the clocks with their timeDifference live there and not in
// the RunState.
std::vector<Field> unsavedFields(GameState& state, RunState& run) {
    std::vector<Field> list{
        {"spinning", &run.spinning},       {"choosingTerritory", &run.choosingTerritory},
        {"targeted", &run.targeted},       {"targetedCountry", &run.targetedCountry},
        {"justWon", &run.justWon},         {"currentScreen", &run.currentScreen},
        {"peaceActive", &run.peaceActive}, {"joinedTeam", &run.joinedTeam},
        {"claimedTeam", &run.claimedTeam}, {"loggedinNow", &run.loggedinNow},
        {"wasAttacked", &run.wasAttacked}, {"revolted", &run.revolted},
    };
    for (const ClockId id : valuesOf<ClockId>()) {
        list.emplace_back(join("timeDifference4", wordFor(id)), &state.clocks[id].timeDifference);
    }
    for (const Territory id : kTerritories)
        list.emplace_back(join(wordFor(id), "Cash"), &run.conquestCash[id]);
    return list;
}

}  // namespace reelfront
